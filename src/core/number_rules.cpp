#include "number_rules.h"
#include "core/extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tolvex {

namespace {

FilterResult keep(char16_t key)
{
    FilterResult r;
    r.key = key;
    return r;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten up to 10^18 are exact in the 64-bit mantissa.
constexpr int kMaxDecimals = 18;

constexpr std::array<Extended, kMaxDecimals + 1> makePowers()
{
    std::array<Extended, kMaxDecimals + 1> p{};
    Extended v = 1.0L;
    for (auto& x : p) {
        x = v;
        v *= 10.0L;
    }
    return p;
}

constexpr auto kPowersOfTen = makePowers();

Extended powerOfTen(int n)
{
    if (n < 0 || n > kMaxDecimals) throw std::out_of_range("número de decimales no admitido");
    return kPowersOfTen[static_cast<size_t>(n)];
}

// 10^-n as an extended-precision constant (correctly rounded).
Extended inversePowerOfTen(int n) { return 1.0L / powerOfTen(n); }

// x * 10^n + 0.5 narrowed to a double, then floored; fails outside the double range.
double scaledFloor(double x, int n)
{
    const double sum = static_cast<double>(static_cast<Extended>(x) * powerOfTen(n) + 0.5L);
    if (!std::isfinite(sum)) throw ArithmeticOverflow();
    return std::floor(sum);
}

// An unsigned integer of any size, in 32-bit limbs from the least significant:
// the exact arithmetic of the reader.
class BigUnsigned {
public:
    explicit BigUnsigned(uint32_t v = 0)
    {
        if (v != 0) limbs_.push_back(v);
    }

    // *this = *this * m + a
    void multiplyAdd(uint32_t m, uint32_t a)
    {
        uint64_t carry = a;
        for (uint32_t& limb : limbs_) {
            const uint64_t p = static_cast<uint64_t>(limb) * m + carry;
            limb = static_cast<uint32_t>(p);
            carry = p >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    }

    void multiplyByPowerOfFive(long long k)
    {
        constexpr uint32_t kFiveToThe13 = 1220703125;  // the largest power of five in 32 bits
        for (; k >= 13; k -= 13) multiplyAdd(kFiveToThe13, 0);
        uint32_t rest = 1;
        for (; k > 0; --k) rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(size_t bits)
    {
        if (limbs_.empty() || bits == 0) return;
        const size_t whole = bits / 32;
        const unsigned part = static_cast<unsigned>(bits % 32);
        if (part != 0) {
            uint32_t carry = 0;
            for (uint32_t& limb : limbs_) {
                const uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0u);
    }

    size_t bitLength() const
    {
        if (limbs_.empty()) return 0;
        return 32 * (limbs_.size() - 1) + static_cast<size_t>(std::bit_width(limbs_.back()));
    }

    friend int compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t k = a.limbs_.size(); k-- > 0;)
            if (a.limbs_[k] != b.limbs_[k]) return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
        return 0;
    }

    // *this -= b, where b <= *this
    void subtract(const BigUnsigned& b)
    {
        int64_t borrow = 0;
        for (size_t k = 0; k < limbs_.size(); ++k) {
            int64_t d = static_cast<int64_t>(limbs_[k]) - borrow - (k < b.limbs_.size() ? b.limbs_[k] : 0);
            borrow = d < 0 ? 1 : 0;
            if (d < 0) d += int64_t{1} << 32;
            limbs_[k] = static_cast<uint32_t>(d);
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    bool isZero() const { return limbs_.empty(); }

private:
    std::vector<uint32_t> limbs_;
};

BigUnsigned fromDigits(std::string_view digits)
{
    BigUnsigned v;
    size_t k = 0;
    while (k < digits.size()) {
        uint32_t chunk = 0, scale = 1;
        for (int j = 0; j < 9 && k < digits.size(); ++j, ++k) {
            chunk = chunk * 10 + static_cast<uint32_t>(digits[k] - '0');
            scale *= 10;
        }
        v.multiplyAdd(scale, chunk);
    }
    return v;
}

// Significant digits kept from a text. A double's rounding boundaries (the values
// halfway between two 64-bit readings) have at most 817 significant digits, and the
// top of the reading range 4933; a text with more digits reads as its first ones
// followed by a "1" when any left out is not zero, which lies strictly between the
// same two boundaries as the whole text.
constexpr size_t kKeptDigits = 4940;

// A number as read from a text: 0.<digits> x 10^point.
struct DecimalNumber {
    bool negative = false;
    std::string digits;  // the first one is not zero
    bool droppedNonZero = false;
    long long point = 0;

    void take(char c)
    {
        if (digits.size() < kKeptDigits) digits += c;
        else if (c != '0') droppedNonZero = true;
    }
};

// The largest value that reads as a number: halfway between the largest value of
// a 64-bit-mantissa extended type with a 15-bit exponent and the first power of
// two beyond it, (2^65 - 1) * 2^16319 (about 1.19E4932). Texts at or above it
// are no number; those between the double range and it are out of range.
bool atOrBeyondReadingRange(const DecimalNumber& d)
{
    // Only texts with 4933 digits before the point get here. The limit is a whole
    // number, so comparing the whole part of the number with it is enough.
    const size_t whole = static_cast<size_t>(d.point);
    std::string digits = d.digits.substr(0, std::min(whole, d.digits.size()));
    digits.append(whole - digits.size(), '0');
    BigUnsigned limit(0xffffffffu);
    limit.multiplyAdd(2, 1);  // 2^33 - 1
    limit.shiftLeft(32);
    limit.multiplyAdd(1, 0xffffffffu);  // 2^65 - 1
    limit.shiftLeft(16319);
    return compare(fromDigits(digits), limit) >= 0;
}

constexpr double kNegativeZero = -0.0;

// The double a number reads as: its exact value rounded to 64 significant bits
// (to nearest, ties to even), as an extended-precision reading gives it, and that
// rounded again to a double. The double rounding is deliberate: it is how numbers
// have always been read, and it keeps the digits shown the same on every platform.
ConvertResult ReadDecimal(DecimalNumber d)
{
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    const double zero = d.negative ? kNegativeZero : 0.0;
    if (d.digits.empty()) return {ConvertStatus::Ok, zero};
    if (d.droppedNonZero) d.digits += '1';

    // The value lies in [10^(point-1), 10^point).
    if (d.point > 4933) return {ConvertStatus::NotANumber, 0.0};
    if (d.point == 4933 && atOrBeyondReadingRange(d)) return {ConvertStatus::NotANumber, 0.0};
    if (d.point > 309) return {ConvertStatus::OutOfRange, 0.0};
    if (d.point < -323) return {ConvertStatus::Ok, zero};  // below 10^-324: under half the least double

    // value = numerator / denominator * 2^binaryExponent
    const long long q = d.point - static_cast<long long>(d.digits.size());
    BigUnsigned numerator = fromDigits(d.digits);
    BigUnsigned denominator(1);
    if (q >= 0) numerator.multiplyByPowerOfFive(q);
    else denominator.multiplyByPowerOfFive(-q);
    long long binaryExponent = q;

    // Scale so that the quotient lies in [2^63, 2^64).
    long long shift = 63 + static_cast<long long>(denominator.bitLength()) -
                      static_cast<long long>(numerator.bitLength());
    if (shift >= 0) numerator.shiftLeft(static_cast<size_t>(shift));
    else denominator.shiftLeft(static_cast<size_t>(-shift));
    {
        BigUnsigned low = denominator;
        low.shiftLeft(63);
        if (compare(numerator, low) < 0) {
            numerator.shiftLeft(1);
            ++shift;
        }
    }
    binaryExponent -= shift;

    uint64_t mantissa = 0;
    BigUnsigned& remainder = numerator;
    for (int bit = 63; bit >= 0; --bit) {
        BigUnsigned part = denominator;
        part.shiftLeft(static_cast<size_t>(bit));
        if (compare(remainder, part) >= 0) {
            remainder.subtract(part);
            mantissa |= uint64_t{1} << bit;
        }
    }
    // Rounded to 64 bits: the remainder against half the denominator.
    if (!remainder.isZero()) {
        remainder.shiftLeft(1);
        const int half = compare(remainder, denominator);
        if (half > 0 || (half == 0 && (mantissa & 1) != 0)) {
            if (++mantissa == 0) {
                mantissa = uint64_t{1} << 63;
                ++binaryExponent;
            }
        }
    }

    // value = mantissa * 2^binaryExponent, its leading bit at 2^top. Rounded again to
    // the bits a double keeps there: 53, or down to 2^-1074 below the normal range.
    const long long top = binaryExponent + 63;
    if (top > 1023) return {ConvertStatus::OutOfRange, 0.0};
    const long long kept = top >= -1022 ? 53 : top + 1075;
    if (kept < 0) return {ConvertStatus::Ok, zero};
    const int dropped = static_cast<int>(64 - kept);
    uint64_t rounded = dropped >= 64 ? 0 : mantissa >> dropped;
    const uint64_t rest = dropped >= 64 ? mantissa : mantissa & ((uint64_t{1} << dropped) - 1);
    const uint64_t halfway = uint64_t{1} << (dropped - 1);
    if (rest > halfway || (rest == halfway && (rounded & 1) != 0)) ++rounded;
    double value = std::ldexp(static_cast<double>(rounded), static_cast<int>(binaryExponent + dropped));
    if (std::isinf(value)) return {ConvertStatus::OutOfRange, 0.0};
    if (d.negative) value = -value;
    return {ConvertStatus::Ok, value};
}

}  // namespace

ArithmeticOverflow::ArithmeticOverflow()
    : std::runtime_error("El resultado excede la capacidad de cálculo (desbordamiento en coma flotante).")
{
}

double NarrowChecked(Extended value)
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

    DecimalNumber number;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        number.negative = t[i] == '-';
        ++i;
    }

    // The digits before and after the separator form one sequence; `point` counts
    // those before it, less the leading zeros, which are left out.
    bool readSomething = false;
    long long point = 0;
    const auto takeDigit = [&](char c, bool integerPart) {
        if (c == '0' && number.digits.empty()) {
            if (!integerPart) --point;
            return;
        }
        if (integerPart) ++point;
        number.take(c);
    };
    while (i < n && isDigit(t[i])) {
        takeDigit(t[i++], true);
        readSomething = true;
    }
    if (i < n && t[i] == separator) {
        ++i;
        readSomething = true;
        while (i < n && isDigit(t[i])) takeDigit(t[i++], false);
    }
    if (!readSomething) return {ConvertStatus::NotANumber, 0.0};

    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            negativeExponent = t[i] == '-';
            ++i;
        }
        // Digits stop being part of the exponent once it reaches 500; any left over
        // make the text no number.
        int exponent = 0;
        while (i < n && isDigit(t[i]) && exponent < 500) exponent = exponent * 10 + (t[i++] - '0');
        point += negativeExponent ? -exponent : exponent;
    }

    while (i < n && t[i] == ' ') ++i;
    if (i != n) return {ConvertStatus::NotANumber, 0.0};

    number.point = point;
    return ReadDecimal(number);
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
    return NarrowChecked(static_cast<Extended>(scaledFloor(x, n)) * inversePowerOfTen(n));
}

double RoundToDecimalsDividing(double x, int n)
{
    return NarrowChecked(static_cast<Extended>(scaledFloor(x, n)) / powerOfTen(n));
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
