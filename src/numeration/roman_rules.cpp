/*
 * Converts between 64-bit integers and Roman numerals in which ")" multiplies what precedes it by
 * 1000. Field text is checked by a round trip: a lenient parser adds up the letters, the sum is
 * written back as a numeral, and the text is accepted when the two match exactly. The writer
 * therefore defines which spelling is proper, and a change to it also changes what the field
 * accepts.
 */
#include "roman_rules.h"

#include <limits>

namespace tolvex::numeration {

// The descending order matters: with 5 placed before 9, the number 9 would come out as "VIV".
const std::array<RomanSymbol, 13> RomanSymbolTable = {{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

void AppendGreedy(std::string& out, std::int64_t n)
{
    for (const RomanSymbol& pair : RomanSymbolTable) {
        while (n >= pair.value) {
            out += pair.symbol;
            n -= pair.value;
        }
    }
}

void AppendRoman(std::string& out, std::int64_t n)
{
    // The recursion writes the thousands as a numeral of their own: 4002 gives "IV)II", and
    // 4000000 gives "IV))" because its 4000 thousands are split again.
    if (n >= 4000) {
        const std::int64_t thousands = n / 1000;
        AppendRoman(out, thousands);
        out += kThousandsMark;
        n -= thousands * 1000;
    }
    AppendGreedy(out, n);
}

// Adds `amount` to the running value unless it would pass the 64-bit range.
bool CheckedAdd(std::int64_t& value, std::int64_t amount)
{
    // Comparing against the remaining room avoids signed overflow in the test itself; the amounts
    // passed are between 1 and 1000.
    if (value > kInt64Max - amount)
        return false;
    value += amount;
    return true;
}

}  // namespace

std::string ArabicToRoman(std::int64_t n)
{
    std::string out;
    if (n > 0)
        AppendRoman(out, n);
    return out;
}

RomanParse ParseRoman(std::string_view text)
{
    RomanParse result;
    std::int64_t& value = result.value;
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < length; ++i) {
        // The '\0' after the last letter matches no pair. When a pair does match, the extra ++i
        // consumes its second letter.
        const char next = i + 1 < length ? text[i + 1] : '\0';
        std::int64_t amount = 0;
        switch (text[i]) {
        case kThousandsMark:
            // The mark scales the whole sum so far: "IV)II" goes 4, 4000, 4002. A leading mark
            // leaves 0.
            if (value > kInt64Max / 1000) {
                result.overflow = true;
                return result;
            }
            value *= 1000;
            continue;
        case 'M':
            amount = 1000;
            break;
        case 'C':
            if (next == 'M') {
                amount = 900;
                ++i;
            } else if (next == 'D') {
                amount = 400;
                ++i;
            } else {
                amount = 100;
            }
            break;
        case 'D':
            amount = 500;
            break;
        case 'X':
            if (next == 'C') {
                amount = 90;
                ++i;
            } else if (next == 'L') {
                amount = 40;
                ++i;
            } else {
                amount = 10;
            }
            break;
        case 'L':
            amount = 50;
            break;
        case 'I':
            if (next == 'X') {
                amount = 9;
                ++i;
            } else if (next == 'V') {
                amount = 4;
                ++i;
            } else {
                amount = 1;
            }
            break;
        case 'V':
            amount = 5;
            break;
        default:
            continue;
        }
        if (!CheckedAdd(value, amount)) {
            result.overflow = true;
            return result;
        }
    }
    return result;
}

RomanReading ReadRomanField(std::string_view text)
{
    if (text.empty())
        return {RomanOutcome::ClearArabic, 0};
    static constexpr std::string_view kEndings = "MCDXLVI)";
    if (kEndings.find(text.back()) == std::string_view::npos)
        return {RomanOutcome::ClearArabic, 0};

    const RomanParse parse = ParseRoman(text);
    if (parse.overflow)
        return {RomanOutcome::NotRoman, 0};
    // "IIII" adds up to 4, whose numeral is "IV", so it is refused; "I)" is refused too, since
    // 1000 is written "M". A lone ")" adds up to 0, which has no numeral, and gives the processing
    // error.
    const std::string canonical = ArabicToRoman(parse.value);
    if (canonical == text)
        return {RomanOutcome::ShowValue, parse.value};
    if (canonical.empty())
        return {RomanOutcome::ProcessingError, 0};
    return {RomanOutcome::NotRoman, 0};
}

std::string NotRomanMessage(std::string_view text)
{
    std::string message(text);
    message += " no es un número romano \n(o excede la capacidad de cálculo).";
    return message;
}

}  // namespace tolvex::numeration
