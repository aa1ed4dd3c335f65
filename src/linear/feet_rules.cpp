#include "feet_rules.h"

#include "fraction_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <cmath>
#include <limits>

namespace tolvex::linear {

namespace {

constexpr Extended kHundredThousandth = 0.00001L;
// Absorbs the representation error of a length just below a whole foot.
constexpr Extended kWholeFootSlack = 0.000000001L;
// Keeps a measure the step buttons start from clear of the step below.
constexpr Extended kStepSlack = 0.00001L;

Extended fractionOf(std::int32_t numerator, std::int32_t denominator)
{
    return numerator / static_cast<Extended>(denominator != 0 ? denominator : 1);
}

}  // namespace

Extended CentimetresPer(MetricUnit unit)
{
    switch (unit) {
    case MetricUnit::Metre: return 100;
    case MetricUnit::Millimetre: return 0.1L;
    case MetricUnit::Centimetre: break;
    }
    return 1;
}

Extended PerCentimetre(MetricUnit unit)
{
    switch (unit) {
    case MetricUnit::Metre: return 0.01L;
    case MetricUnit::Millimetre: return 10;
    case MetricUnit::Centimetre: break;
    }
    return 1;
}

Extended RescaleFactor(MetricUnit from, MetricUnit to)
{
    if (from == to) return 1;
    if (from == MetricUnit::Metre) return to == MetricUnit::Centimetre ? 100 : 1000;
    if (from == MetricUnit::Centimetre) return to == MetricUnit::Millimetre ? 10 : 0.01L;
    return to == MetricUnit::Metre ? 0.001L : 0.1L;
}

double Rescale(double value, MetricUnit from, MetricUnit to) { return NarrowChecked(value * RescaleFactor(from, to)); }

double FeetInchesToMetric(double feet, double inches, std::int32_t numerator, std::int32_t denominator,
                          MetricUnit unit)
{
    const double centimetres = NarrowChecked(feet * kCentimetresPerFoot + inches * kCentimetresPerInch +
                                             fractionOf(numerator, denominator) * kCentimetresPerInch);
    return RoundToTenThousandths(centimetres * PerCentimetre(unit));
}

double CentimetresToDecimalFeet(double centimetres)
{
    return NarrowChecked(std::floor(centimetres * kFeetPerCentimetre * 100000 + 0.5L) * kHundredThousandth);
}

double FeetOf(double centimetres) { return NarrowChecked(centimetres * kFeetPerCentimetre + kWholeFootSlack); }

std::optional<FeetAndInches> WholeInchesOf(double centimetres)
{
    const double feet = FeetOf(centimetres);
    const std::optional<std::int64_t> wholeFeet = FloorToInt64(feet);
    if (!wholeFeet) return std::nullopt;
    const std::optional<std::int64_t> inches = FloorToInt64((feet - static_cast<Extended>(*wholeFeet)) * 12);
    if (!inches) return std::nullopt;
    return FeetAndInches{std::floor(feet), *inches, 0, 1};
}

std::optional<FeetAndInches> SnapToFeetFraction(double centimetres, int step)
{
    const double feet = FeetOf(centimetres);
    const std::optional<std::int64_t> wholeFeet = FloorToInt64(feet);
    if (!wholeFeet) return std::nullopt;
    FeetAndInches result;
    result.feet = std::floor(feet);
    result.inches = static_cast<std::int64_t>(std::floor((feet - static_cast<Extended>(result.feet)) * 12));

    // The part of an inch left over, and the nearest whole number of steps in it.
    const double rest = static_cast<double>(centimetres * kInchesPerCentimetre - result.feet * 12.0L -
                                            static_cast<Extended>(result.inches));
    const Extended steps = std::floor(step * static_cast<Extended>(rest) + 0.5L);
    if (!(steps >= std::numeric_limits<std::int32_t>::min() && steps <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    // Far from zero the feet, a double, hold the length only to many inches, and the
    // rest then lies outside one inch: move those whole inches into the inches and
    // twelve inches into the feet, so that the fraction stays between 0 and 1.
    if (steps < 0 || steps > step) {
        const Extended carry = std::floor(steps / step);
        const Extended inches = static_cast<Extended>(result.inches) + carry;
        const Extended feetCarry = std::floor(inches / 12);
        result.inches = static_cast<std::int64_t>(inches - feetCarry * 12);
        result.feet = static_cast<double>(result.feet + feetCarry);
        result.numerator = static_cast<std::int32_t>(steps - carry * step);
    } else {
        result.numerator = static_cast<std::int32_t>(steps);
    }
    result.denominator = step;
    ReduceByHalves(result.numerator, result.denominator);
    if (result.numerator == 0) result.denominator = 1;

    if (result.numerator == 1 && result.denominator == 1) {
        // The rest came to a whole inch, and perhaps to a whole foot.
        result.numerator = 0;
        if (++result.inches == 12) {
            result.inches = 0;
            result.feet += 1;
        }
    }
    return result;
}

double StepCentimetres(const FeetAndInches& measure, int precision, int direction)
{
    const double here = NarrowChecked(
        (fractionOf(measure.numerator, measure.denominator) + static_cast<Extended>(measure.inches)) *
            kCentimetresPerInch +
        measure.feet * kCentimetresPerFoot + kStepSlack);
    double centimetres = NarrowChecked(here + direction * (kCentimetresPerInch / (precision != 0 ? precision : 1)));
    if (direction < 0 && centimetres < 0) centimetres = 0;
    return centimetres;
}

}  // namespace tolvex::linear
