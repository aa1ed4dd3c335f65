#include "number_rules.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace tolvex {

namespace {

FilterResult keep(char16_t key)
{
    FilterResult r;
    r.key = key;
    return r;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtold reads the decimal point of the process locale, which the toolkit sets
// from the user's environment; numbers here are always rebuilt with a point, so
// they are read with the "C" locale.
locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Powers of ten up to 10^18 are exact in the 64-bit mantissa.
constexpr int kMaxDecimals = 18;

constexpr std::array<long double, kMaxDecimals + 1> makePowers()
{
    std::array<long double, kMaxDecimals + 1> p{};
    long double v = 1.0L;
    for (auto& x : p) {
        x = v;
        v *= 10.0L;
    }
    return p;
}

constexpr auto kPowersOfTen = makePowers();

long double powerOfTen(int n)
{
    if (n < 0 || n > kMaxDecimals) throw std::out_of_range("número de decimales no admitido");
    return kPowersOfTen[static_cast<size_t>(n)];
}

// 10^-n as an extended-precision constant (correctly rounded).
long double inversePowerOfTen(int n) { return 1.0L / powerOfTen(n); }

// x * 10^n + 0.5 narrowed to a double, then floored; fails outside the double range.
double scaledFloor(double x, int n)
{
    const double sum = static_cast<double>(static_cast<long double>(x) * powerOfTen(n) + 0.5L);
    if (!std::isfinite(sum)) throw ArithmeticOverflow();
    return std::floor(sum);
}

}  // namespace

ArithmeticOverflow::ArithmeticOverflow()
    : std::runtime_error("El resultado excede la capacidad de cálculo (desbordamiento en coma flotante).")
{
}

double NarrowChecked(long double value)
{
    const double d = static_cast<double>(value);
    if (!std::isfinite(d)) throw ArithmeticOverflow();
    return d;
}

ConvertResult ConvertText(std::string_view t, char separator)
{
    const size_t n = t.size();
    size_t i = 0;
    while (i < n && t[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }

    std::string number(1, '0');  // rebuilt as "0<int>.<frac>e<exp>" for strtold
    bool readSomething = false;
    while (i < n && isDigit(t[i])) {
        number += t[i++];
        readSomething = true;
    }
    number += '.';
    if (i < n && t[i] == separator) {
        ++i;
        readSomething = true;
        while (i < n && isDigit(t[i])) number += t[i++];
    }
    if (!readSomething) return {ConvertStatus::NotANumber, 0.0};

    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            negativeExponent = t[i] == '-';
            ++i;
        }
        int exponent = 0;
        while (i < n && isDigit(t[i]) && exponent < 500) exponent = exponent * 10 + (t[i++] - '0');
        number += negativeExponent ? "e-" : "e";
        number += std::to_string(exponent);
    }

    while (i < n && t[i] == ' ') ++i;
    if (i != n) return {ConvertStatus::NotANumber, 0.0};

    errno = 0;
    long double value = strtold_l(number.c_str(), nullptr, cLocale());
    if (std::isinf(value) || std::isnan(value)) return {ConvertStatus::NotANumber, 0.0};
    if (negative) value = -value;

    const double narrowed = static_cast<double>(value);
    if (std::isinf(narrowed)) return {ConvertStatus::OutOfRange, 0.0};
    return {ConvertStatus::Ok, narrowed};
}

NumericTextState CheckNumericText(std::string_view text, char separator)
{
    if (text.empty()) return tsEmpty;
    if (text == "-") return tsIncomplete;
    if (text.back() == separator) return tsIncomplete;
    return tsComplete;
}

FilterResult FilterNumericKey(char16_t key, const KeyTarget& field, char separator)
{
    if (key == kBackspace) return keep(key);
    if (key == u'.' || key == u',' || key == u'\'') key = static_cast<char16_t>(static_cast<unsigned char>(separator));
    else if (key == u'e') key = u'E';
    if (key == kCtrlC || key == kCtrlV || key == kCtrlX) return keep(key);

    const bool allowed = (key >= u'0' && key <= u'9') || key == u'-' || key == u'E' || key == u'.' || key == u',';
    if (!allowed) return keep(0);

    const std::string_view text = field.text;
    const int length = static_cast<int>(text.size());
    const bool wholeSelected = field.selectionStart == 0 && field.selectionLength >= length;
    std::string candidate = (wholeSelected || text.empty()) ? std::string() : std::string(text);
    const int caret = std::clamp(field.selectionStart, 0, static_cast<int>(candidate.size()));
    const char ch = static_cast<char>(key);

    if (key == u'-') {
        if (!candidate.empty()) {
            // After a final "E" the minus is the exponent's sign, but only where it
            // lands right after that "E" and leaves a number.
            if (text.back() == 'E' && field.selectionStart == length) {
                return keep(ConvertText(candidate + '-', separator).ok() ? key : 0);
            }
            if (text.front() == '-') return keep(0);
        }
        if (field.selectionStart != 0) return keep(0);
        // The sign goes in front of the text, in place of any part selected from its
        // start, and what follows it must still be read as a number ("5E3" with "5"
        // selected would become "-E3", a pasted " 12" would become "- 12").
        if (!candidate.empty()) {
            const std::string after = '-' + candidate.substr(static_cast<size_t>(field.selectionLength));
            if (!ConvertText(after, separator).ok()) return keep(0);
        }
        return keep(key);
    }

    candidate.insert(static_cast<size_t>(caret), 1, ch);
    ConvertStatus status = ConvertText(candidate, separator).status;
    if (status == ConvertStatus::Ok && !wholeSelected && field.selectionLength > 0 && !text.empty()) {
        // The candidate keeps a partial selection, but the field replaces it: the text
        // the field will really hold must be a number too (a digit typed over a
        // selected separator can push the number beyond the double range).
        candidate = std::string(text);
        const size_t at = static_cast<size_t>(caret);
        const size_t selected = std::min(static_cast<size_t>(field.selectionLength), candidate.size() - at);
        candidate.replace(at, selected, 1, ch);
        status = ConvertText(candidate, separator).status;
    }
    switch (status) {
    case ConvertStatus::Ok:
        return keep(key);
    case ConvertStatus::NotANumber:
        return keep(0);
    case ConvertStatus::OutOfRange:
        break;
    }
    FilterResult rejected;
    rejected.outOfRange = true;
    rejected.rejectedText = candidate.substr(0, 100);
    return rejected;
}

double RoundToDecimals(double x, int n)
{
    return NarrowChecked(static_cast<long double>(scaledFloor(x, n)) * inversePowerOfTen(n));
}

double RoundToDecimalsDividing(double x, int n)
{
    return NarrowChecked(static_cast<long double>(scaledFloor(x, n)) / powerOfTen(n));
}

std::string FormatNumber(double x, char separator)
{
    if (!std::isfinite(x)) throw ArithmeticOverflow();
    if (x == 0.0) return "0";

    // 18 significant digits first, then 15 with halves rounded away from zero.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(x));
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 17);
    int exponent = std::atoi(buffer + 20);  // after "d.ddddddddddddddddde"

    bool roundUp = digits[15] >= '5';
    digits.resize(15);
    // The largest doubles would round up to a text beyond the double range, which
    // could not be read back: they are cut to 15 digits instead.
    if (roundUp && exponent == 308 && digits >= "179769313486231") roundUp = false;
    if (roundUp) {
        int k = 14;
        while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
        if (k < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<size_t>(k)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            out += '0';
            out += separator;
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const size_t integerDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                out += digits;
                out.append(integerDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, integerDigits);
                out += separator;
                out.append(digits, integerDigits, std::string::npos);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        if (exponent < 0) out += '-';
        out += std::to_string(std::abs(exponent));
    }
    return out;
}

}  // namespace tolvex
