// Feet, inches and a fraction of an inch against metres, centimetres or
// millimetres: the metric value of a measure, truncation to whole inches, snapping
// to the nearest step of 1/2 to 1/64 inch with the carries into inches and feet,
// the step buttons and the change of metric unit. Plain C++ with no toolkit types.
#pragma once
#include "core/extended.h"

#include <cstdint>
#include <optional>

namespace tolvex::linear {

enum class MetricUnit { Metre = 1, Centimetre = 2, Millimetre = 3 };

inline constexpr Extended kCentimetresPerFoot = 30.48L;
inline constexpr Extended kCentimetresPerInch = 2.54L;
inline constexpr Extended kFeetPerCentimetre = 1.0L / 30.48L;
inline constexpr Extended kInchesPerCentimetre = 1.0L / 2.54L;

// Centimetres in one unit (100, 1, 0.1) and units in one centimetre (0.01, 1, 10).
Extended CentimetresPer(MetricUnit unit);
Extended PerCentimetre(MetricUnit unit);
// The factor from one unit to another: 100, 1000, 10, 0.01, 0.001, 0.1 or 1.
Extended RescaleFactor(MetricUnit from, MetricUnit to);
// A value in `from` written in `to`, unrounded. Throws ArithmeticOverflow beyond
// the double range.
double Rescale(double value, MetricUnit from, MetricUnit to);

// feet * 30.48 + inches * 2.54 + (numerator / denominator) * 2.54 centimetres, in
// `unit`, to four decimals.
double FeetInchesToMetric(double feet, double inches, std::int32_t numerator, std::int32_t denominator,
                          MetricUnit unit);

// Centimetres in decimal feet to five decimals.
double CentimetresToDecimalFeet(double centimetres);

// The feet of a length, a hair over, so that a length just below a whole foot by
// representation error counts as the whole foot.
double FeetOf(double centimetres);

struct FeetAndInches {
    double feet = 0;
    std::int64_t inches = 0;
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
    friend bool operator==(const FeetAndInches&, const FeetAndInches&) = default;
};

// Whole feet and the inches left over, truncated. No value when the feet do not
// fit 64 bits.
std::optional<FeetAndInches> WholeInchesOf(double centimetres);

// Feet, whole inches and the nearest step of 1/step inch (step 2 to 64), reduced,
// a full inch carried into the inches and twelve inches into the feet. No value
// when the feet do not fit 64 bits.
std::optional<FeetAndInches> SnapToFeetFraction(double centimetres, int step);

// The centimetres one step of 1/precision inch below (direction -1, never below 0)
// or above (+1) the measure; precision 1 steps whole inches.
double StepCentimetres(const FeetAndInches& measure, int precision, int direction);

}  // namespace tolvex::linear
