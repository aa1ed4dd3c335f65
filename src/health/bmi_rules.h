#pragma once

#include <array>
#include <string_view>

namespace tolvex::health {

struct BmiClass {
    double lowerBound;  // the class starts here (inclusive); the first one has none
    std::string_view name;
};

// The adult weight classes, lowest first. A bound belongs to the higher class.
extern const std::array<BmiClass, 8> BmiClassTable;

// Name of the class whose range holds the (already rounded) index.
std::string_view ClassifyBmi(double bmi);

// The height typed in centimetres, in metres.
double HeightInMetres(double centimetres);

// weight / height / height (the division done twice), rounded to two
// decimals as floor(x * 100 + 0.5) / 100: the quotients and the product in
// extended precision, the index narrowed to a double before it is rounded,
// and the sum narrowed to a double before the floor. The height must not be
// 0. Throws ArithmeticOverflow when the index leaves the double range.
double ComputeBmi(double weightKg, double heightMetres);

}  // namespace tolvex::health
