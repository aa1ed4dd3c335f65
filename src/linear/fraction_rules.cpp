/*
 * Reads whole numbers from text and converts between millimetres and inches, either decimal or as
 * whole inches with a binary fraction. Products are worked out in extended precision and narrowed
 * to double through NarrowChecked. Rounding is done by adding a half and taking the floor, so ties
 * go upwards for negative values too. The floor, rounding and halving helpers also serve the feet
 * calculations.
 */
#include "fraction_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <cmath>
#include <limits>

namespace tolvex::linear {

namespace {

constexpr Extended kTenThousandth = 0.0001L;
constexpr Extended kHundredThousandth = 0.00001L;
// Absorbs the representation error of a length just below a whole inch.
constexpr Extended kWholeInchSlack = 0.0000001L;

// Accepts one optional sign and then at least one digit, with no blanks; "" and "-" fail.
// wholeNumberValue relies on this check, since it reads the first character and the digits
// untested.
bool isWholeNumberText(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (pos == text.size()) return false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return false;
    }
    return true;
}

// The value of a whole-number text, when it fits 64 bits.
std::optional<std::int64_t> wholeNumberValue(std::string_view text)
{
    bool negative = false;
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    // The magnitude is gathered unsigned, so that the most negative value fits too.
    const std::uint64_t limit = negative ? std::uint64_t{std::numeric_limits<std::int64_t>::max()} + 1
                                         : std::uint64_t{std::numeric_limits<std::int64_t>::max()};
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const auto digit = static_cast<std::uint64_t>(text[pos] - '0');
        // Tested before multiplying, so the magnitude cannot wrap. With the positive limit,
        // 922337203685477580 may still take a 7 but not an 8; the negative limit is one higher and
        // allows the 8.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // This magnitude, 2^63, has no positive 64-bit counterpart to negate, so it is returned
    // directly.
    if (magnitude == limit) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(magnitude);
}

}  // namespace

// The fallback is only for text that is not a whole number; a number too large for 64 bits gives
// no value instead.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text, std::int64_t fallback)
{
    if (!isWholeNumberText(text)) return fallback;
    return wholeNumberValue(text);
}

// Unlike ReadWholeNumber, a number out of range gives the fallback as well.
std::int32_t ReadSmallWholeNumber(std::string_view text, std::int32_t fallback)
{
    if (!isWholeNumberText(text)) return fallback;
    const std::optional<std::int64_t> v = wholeNumberValue(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(*v);
}

std::optional<std::int64_t> FloorToInt64(Extended x)
{
    const Extended f = std::floor(x);
    // -2^63 and 2^63 are exact in extended precision.
    constexpr Extended lowest = -9223372036854775808.0L;
    // Written as a negated test so that NaN is refused too; converting a value outside the range
    // would be undefined.
    if (!(f >= lowest && f < -lowest)) return std::nullopt;
    return static_cast<std::int64_t>(f);
}

double RoundToTenThousandths(Extended x)
{
    return NarrowChecked(std::floor(x * 10000 + 0.5L) * kTenThousandth);
}

// Turns 24/64 into 12/32, 6/16 and then 3/8. The denominator must be a power of two no smaller
// than the numerator, or halving it would lose a remainder. Zero is left alone, as it would stay
// even for ever.
void ReduceByHalves(std::int32_t& numerator, std::int32_t& denominator)
{
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
}

double FractionToMillimetres(const InchFraction& inches)
{
    const Extended denominator = inches.denominator != 0 ? inches.denominator : 1;
    const double millimetres =
        NarrowChecked((inches.numerator / denominator + static_cast<Extended>(inches.whole)) * kMillimetresPerInch);
    return RoundToTenThousandths(millimetres);
}

// The factor is 25.4 * 10000, so the floor works directly on ten-thousandths: 1.5 inches give
// 381000 and then 38.1.
double DecimalInchesToMillimetres(double inches)
{
    return NarrowChecked(std::floor(inches * 254000.0L + 0.5L) * kTenThousandth);
}

std::optional<double> DecimalModeMillimetres(double inches)
{
    const Extended millimetres = inches * kMillimetresPerInch;
    if (millimetres > kInchProductLimit) return std::nullopt;
    return RoundToTenThousandths(millimetres);
}

double MillimetresToDecimalInches(double millimetres)
{
    return NarrowChecked(std::floor(millimetres * kInchesPerMillimetre * 100000 + 0.5L) * kHundredThousandth);
}

// The step has to be a power of two for the reduction to hold. For 34.9 mm in sixteenths, the
// whole part is 1 and the rest 9.5 mm; half a step is 0.79375 mm, so 5.98 steps round to 6, and
// 6/16 reduces to 3/8.
std::optional<InchFraction> SnapToInchFraction(double millimetres, int step)
{
    std::optional<std::int64_t> whole = FloorToInt64(millimetres * kInchesPerMillimetre + kWholeInchSlack);
    if (!whole) return std::nullopt;

    // Half a step, and what is left over the whole inches, in millimetres.
    const double half = static_cast<double>(kMillimetresPerInch / step * 0.5L);
    const double rest = static_cast<double>(millimetres - static_cast<Extended>(*whole) * kMillimetresPerInch);

    InchFraction result{*whole, 0, 1};
    // A rest below half a step keeps the 0/1 set above. The slack can make the rest slightly
    // negative; that case enters the branch and normally rounds to zero steps.
    if (!(rest >= 0 && rest < half)) {
        // The nearest whole number of steps.
        const Extended steps = std::floor(rest * 0.5L / half + 0.5L);
        if (!(steps >= std::numeric_limits<std::int32_t>::min() && steps <= std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        // Far from zero the whole inches taken from the reciprocal of 25.4 can be off by
        // whole inches, and the rest then lies outside one inch: move those inches into
        // the whole inches, so that the fraction stays between 0 and 1.
        const Extended carry = std::floor(steps / step);
        // With steps -3 and step 16 the carry is -1, giving 13/16 and one whole inch less. Steps
        // equal to step are not moved here: they reduce to 1/1 and are carried further down.
        if (steps < 0 || steps > step) {
            const Extended moved = static_cast<Extended>(*whole) + carry;
            if (!(moved >= -9223372036854775808.0L && moved < 9223372036854775808.0L)) return std::nullopt;
            result.whole = static_cast<std::int64_t>(moved);
            result.numerator = static_cast<std::int32_t>(steps - carry * step);
        } else {
            result.numerator = static_cast<std::int32_t>(steps);
        }
        // ReduceByHalves does not touch a zero numerator, so its denominator is set to 1 here.
        result.denominator = result.numerator != 0 ? step : 1;
        ReduceByHalves(result.numerator, result.denominator);
    }
    if (result.numerator == 1 && result.denominator == 1) {
        // The rest came to a whole inch.
        if (result.whole == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
        // 50.7 mm in sixteenths arrives here as 1 and 16/16, and leaves as 2 and 0/1. The check
        // before it keeps the increment from overflowing.
        result.numerator = 0;
        ++result.whole;
    }
    return result;
}

double StepInchMillimetres(const InchFraction& inches, int step, int direction)
{
    const Extended denominator = inches.denominator != 0 ? inches.denominator : 1;
    const double here =
        NarrowChecked((inches.numerator / denominator + static_cast<Extended>(inches.whole)) * kMillimetresPerInch);
    double millimetres = NarrowChecked(here + direction * (kMillimetresPerInch / step));
    if (direction < 0 && millimetres < 0) millimetres = 0;
    return RoundToTenThousandths(millimetres);
}

}  // namespace tolvex::linear
