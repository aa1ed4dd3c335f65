/*
 * Converts between resistance text, colour bands and the letter code. ValueToBands reads the text
 * through ReadResistance, sorts out zero and oversized values, then prints the number in
 * scientific form and takes the band digits and the multiplier from that print. BandsValue goes
 * the other way, from bands to ohms, and ResistorCode builds the letter code from a number alone.
 * The functions keep no state; the caller passes in the decimal separator.
 */
#include "electrical/resistor_rules.h"

#include "core/number_rules.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tolvex::electrical {

const std::array<BandColour, 12> BandColours{{
    {192, 192, 192, "plata"},
    {255, 239, 156, "oro"},
    {0, 0, 0, "negro"},
    {128, 0, 0, "marrón"},
    {255, 0, 0, "rojo"},
    {255, 128, 0, "naranja"},
    {255, 255, 0, "amarillo"},
    {0, 128, 0, "verde"},
    {0, 0, 255, "azul"},
    {255, 128, 255, "violeta"},
    {128, 128, 128, "gris"},
    {255, 255, 255, "blanco"},
}};

// The second field is a position in BandColours, not a digit: 1 % is brown, position 3. The value
// 20 appears twice, once without a band and once with black.
const std::array<ToleranceItem, kToleranceItems> ToleranceItems{{
    {"20", -1},
    {"20", 2},
    {"10", 0},
    {"5", 1},
    {"2", 4},
    {"1", 3},
    {"0.5", 7},
    {"0.25", 8},
    {"0.1", 9},
    {"0.05", 10},
}};

// Multiplier item i stands for 10^(i - 2): tens 4, units 7 and item 4 give 47 * 10^2 = 4700.
double BandsValue(const Bands& bands)
{
    const double n = bands.hundreds * 100 + bands.tens * 10 + bands.units;
    return n * std::pow(10.0, bands.multiplier - 2);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

double ReadResistance(std::string_view text, char separator)
{
    text = trimmed(text);
    // The longest leading number, copied in the "." form that from_chars reads.
    std::string number;
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == separator)) {
        size_t j = i + 1;
        std::string fraction;
        while (j < text.size() && isDigit(text[j])) fraction += text[j++];
        if (digits || !fraction.empty()) {
            // ".5" becomes "0.5" and "5." becomes "5.0"; a lone point has no digit on either side
            // and is not taken as a number.
            if (!digits) number += '0';
            number += '.';
            number += fraction.empty() ? std::string("0") : fraction;
            digits = true;
            i = j;
        }
    }
    if (!digits) return 0;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            exponent += text[j++];
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) exponent += text[j++];
            number += exponent;
        } else {
            // An "e" without digits after it is not part of the number: "4e-" reads as 4.
            negativeExponent = false;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars leaves value untouched when the number is out of range, so the result is set
    // here: 1e400 gives infinity, 1e-400 gives 0.
    if (error == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

ValueToBandsResult ValueToBands(std::string_view text, bool fourBands, char separator)
{
    ValueToBandsResult result;
    text = trimmed(text);
    // A text that starts with "-" is a negative number, or the start of one.
    if (!text.empty() && text.front() == '-') return result;
    const double value = text.empty() ? 0.0 : ReadResistance(text, separator);
    result.value = value;
    if (value < 0) return result;
    if (value == 0) {
        result.outcome = ValueOutcome::Reset;
        return result;
    }
    // This also stops infinity, whose print has no exponent to find below.
    if (value > kLargestResistance) {
        result.outcome = ValueOutcome::TooLarge;
        return result;
    }
    // One digit before the point: three significant digits with five bands, two
    // with four, rounded as printed.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                       fourBands ? 1 : 2);
    const std::string_view form(buffer, static_cast<size_t>(printed.ptr - buffer));
    const size_t e = form.find('e');
    const int d1 = form[0] - '0';
    const int d2 = form[2] - '0';
    const int d3 = fourBands ? 0 : form[3] - '0';
    int exponent = 0;
    // Skips "e+" or just "e", because from_chars reads a minus sign but no plus: "e+03" gives 3,
    // "e-02" gives -2.
    std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);

    Bands bands;
    if (exponent == -2) {
        // 0.04 prints as 4.00e-02 with five bands and fits the lowest multiplier, 10^-2, as a
        // units digit alone.
        bands = {0, 0, d1, 0};
    } else if (!fourBands && (value > 99 || d3 != 0)) {
        // 4700 prints as 4.70e+03 and becomes 470 * 10^1, which is item 3, equal to the exponent.
        bands = {d1, d2, d3, exponent};
    } else {
        // Two digits need one power more: 47 prints as 4.70e+01 and becomes 47 * 10^0, item 2.
        bands = {0, d1, d2, exponent + 1};
    }
    // The multiplier selector has no item for this value.
    if (bands.multiplier < 0 || bands.multiplier >= kMultiplierItems) return result;
    result.outcome = ValueOutcome::Set;
    result.bands = bands;
    return result;
}

std::optional<std::string> ResistorCode(double value)
{
    // The test is negated so that NaN is refused too.
    if (!(value >= 0.01)) return std::nullopt;
    std::string letter = "R";
    double divisor = 1;
    if (value >= 1e9) {
        letter = "G";
        divisor = 1e9;
    } else if (value >= 1e6) {
        letter = "M";
        divisor = 1e6;
    } else if (value >= 1e3) {
        letter = "K";
        divisor = 1e3;
    }
    const double q = value / divisor;
    double whole = std::trunc(q);
    double hundredths = std::floor((q - whole) * 100 + 0.5);
    // 1.999 rounds to 100 hundredths, which carry into the whole part and give 2R.
    if (hundredths >= 100) {
        whole += 1;
        hundredths -= 100;
    }
    // Integers only: the decimal separator never shows.
    std::string decimals = FormatNumber(hundredths, '.');
    if (decimals == "0") decimals.clear();
    // The zero keeps 0.04 (0R04) apart from 0.4 (0R4).
    if (hundredths != 0 && hundredths < 10) letter += '0';
    if (hundredths != 0 && !decimals.empty() && decimals.back() == '0') decimals.pop_back();
    return FormatNumber(whole, '.') + letter + decimals;
}

}  // namespace tolvex::electrical
