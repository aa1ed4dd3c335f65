// Inches written as a whole number and a common fraction: reading whole numbers
// from field texts, snapping a length to the nearest step of 1/2 to 1/64 inch,
// reducing the fraction and carrying a full inch, and the millimetres of such a
// measure. Plain C++ with no toolkit types. Products run in extended precision
// and are narrowed to doubles where a value is kept.
#pragma once
#include "core/extended.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvex::linear {

inline constexpr Extended kMillimetresPerInch = 25.4L;
inline constexpr Extended kInchesPerMillimetre = 0.0393700787401574825L;

// A text that is an optional "+" or "-" followed by one or more decimal digits and
// nothing else, as a 64-bit integer. Empty or other texts give `fallback`; a text
// of that form whose value does not fit 64 bits gives no value.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text, std::int64_t fallback);
// The same text as a 32-bit integer; anything else, or a value beyond 32 bits,
// gives `fallback`.
std::int32_t ReadSmallWholeNumber(std::string_view text, std::int32_t fallback);

// floor(x), when it fits a signed 64-bit integer.
std::optional<std::int64_t> FloorToInt64(Extended x);

// floor(x * 10000 + 0.5) * 0.0001: the millimetres shown, to four decimals.
// Throws ArithmeticOverflow when the result leaves the double range.
double RoundToTenThousandths(Extended x);

// Halves numerator and denominator while the numerator is even and not 0.
void ReduceByHalves(std::int32_t& numerator, std::int32_t& denominator);

struct InchFraction {
    std::int64_t whole = 0;
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
    friend bool operator==(const InchFraction&, const InchFraction&) = default;
};

// (numerator / denominator + whole) * 25.4 to four decimals.
double FractionToMillimetres(const InchFraction& inches);

// Inches typed as a decimal number while the fraction is in use:
// floor(inches * 254000 + 0.5) * 0.0001.
double DecimalInchesToMillimetres(double inches);

// Decimal inches, the millimetres of the decimal mode: inches * 25.4, kept only up
// to the limit past which the window refuses the number (no value above it).
inline constexpr double kInchProductLimit = 1e300;
std::optional<double> DecimalModeMillimetres(double inches);

// Millimetres in decimal inches to five decimals.
double MillimetresToDecimalInches(double millimetres);

// Millimetres above this are refused and 25.4 mm converted instead.
inline constexpr double kMillimetreLimit = 1e20;

// The nearest measure of whole inches and steps of 1/step inch (step 2 to 64),
// the fraction reduced, a full inch carried into the whole inches. No value when
// the whole inches do not fit 64 bits.
std::optional<InchFraction> SnapToInchFraction(double millimetres, int step);

// The millimetres one step of 1/step inch below (direction -1, never below 0) or
// above (+1) the measure, to four decimals.
double StepInchMillimetres(const InchFraction& inches, int step, int direction);

}  // namespace tolvex::linear
