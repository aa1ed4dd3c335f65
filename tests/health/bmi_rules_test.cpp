/*
 * Pins the BMI arithmetic and the class bounds with two tables of worked rows, without a window.
 * The index is rounded before it is classified, so the second table uses two-decimal values.
 */
#include "health/bmi_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvex::health {
namespace {

TEST(ComputeBmi, DividesTwiceAndRoundsToTwoDecimals)
{
    struct Row {
        double weightKg;
        double heightCm;
        double bmi;
    };
    // 70 / 1.75 / 1.75 = 22.857 gives 22.86. A negative height cancels out over the two divisions,
    // so the sign follows the weight.
    const Row rows[] = {
        {70, 175, 22.86},
        {50, 180, 15.43},
        {120, 170, 41.52},
        {24.996, 100, 25},  // rounds up onto a bound
        {24.994, 100, 24.99},
        {-70, 175, -22.86},  // no range check
        {70, -175, 22.86},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.weightKg) + " kg, " + std::to_string(row.heightCm) + " cm");
        // Doubles are compared exactly, so rounding must give the very value the literal stands
        // for.
        EXPECT_EQ(ComputeBmi(row.weightKg, HeightInMetres(row.heightCm)), row.bmi);
    }
}

TEST(ClassifyBmi, BoundsBelongToTheHigherClass)
{
    struct Row {
        double bmi;
        const char* name;
    };
    // Each bound is tried from both sides, 0.01 apart: 18.49 is still underweight, 18.5 is normal.
    // The lowest class has no floor, so it takes -22.86 too.
    const Row rows[] = {
        {-22.86, "Infrapeso - delgadez severa"},
        {15.43, "Infrapeso - delgadez severa"},
        {15.99, "Infrapeso - delgadez severa"},
        {16, "Infrapeso - delgadez moderada"},
        {16.99, "Infrapeso - delgadez moderada"},
        {17, "Infrapeso - delgadez leve"},
        {18.49, "Infrapeso - delgadez leve"},
        {18.5, "Peso normal"},
        {22.86, "Peso normal"},
        {24.99, "Peso normal"},
        {25, "Sobrepeso - pre-obesidad"},
        {29.99, "Sobrepeso - pre-obesidad"},
        {30, "Sobrepeso - Obesidad grado I"},
        {34.99, "Sobrepeso - Obesidad grado I"},
        {35, "Sobrepeso - Obesidad grado II"},
        {39.99, "Sobrepeso - Obesidad grado II"},
        {40, "Sobrepeso - Obesidad grado III"},
        {41.52, "Sobrepeso - Obesidad grado III"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.bmi));
        EXPECT_EQ(ClassifyBmi(row.bmi), row.name);
    }
}

}  // namespace
}  // namespace tolvex::health
