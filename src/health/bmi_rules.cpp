/*
 * Calculates a body mass index to two decimals and names its class from a table of lower bounds.
 * ComputeBmi needs metres, which HeightInMetres provides.
 */
#include "bmi_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <cmath>

namespace tolvex::health {

const std::array<BmiClass, 8> BmiClassTable = {{
    {-HUGE_VAL, "Infrapeso - delgadez severa"},
    {16.0, "Infrapeso - delgadez moderada"},
    {17.0, "Infrapeso - delgadez leve"},
    {18.5, "Peso normal"},
    {25.0, "Sobrepeso - pre-obesidad"},
    {30.0, "Sobrepeso - Obesidad grado I"},
    {35.0, "Sobrepeso - Obesidad grado II"},
    {40.0, "Sobrepeso - Obesidad grado III"},
}};

std::string_view ClassifyBmi(double bmi)
{
    // Keeps the last row whose bound is reached, so the table must stay in ascending order. A
    // value of 27.3 passes 25.0 but not 30.0 and gives pre-obesidad; exactly 25.0 does too.
    std::string_view name = BmiClassTable.front().name;
    for (const BmiClass& row : BmiClassTable) {
        if (bmi >= row.lowerBound)
            name = row.name;
    }
    return name;
}

double HeightInMetres(double centimetres)
{
    return static_cast<double>(static_cast<Extended>(centimetres) * 0.01L);
}

double ComputeBmi(double weightKg, double heightMetres)
{
    const Extended height = heightMetres;
    return RoundToDecimalsDividing(NarrowChecked(weightKg / height / height), 2);
}

}  // namespace tolvex::health
