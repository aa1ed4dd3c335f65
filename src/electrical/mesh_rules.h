// Theoretical welded steel mesh: steel cross-section per metre in each direction
// and weight per square metre, from the bar spacings and the bar diameter.
// Plain C++.
#pragma once

#include <array>
#include <string>

namespace tolvex::electrical {

inline constexpr std::array<int, 5> MeshSpacings{10, 15, 20, 25, 30};    // cm
inline constexpr std::array<int, 7> MeshDiameters{4, 5, 6, 8, 10, 12, 16};  // mm
// Weight of one bar per metre (kg/m), by position in MeshDiameters.
inline constexpr std::array<double, 7> BarWeightTable{0.10, 0.15, 0.22, 0.40, 0.62, 0.89, 1.58};

struct MeshResult {
    double sectionA;  // cm²/m
    double sectionB;  // cm²/m
    double weight;    // kg/m²
};

// Spacings in cm of sides A and B; `diameterIndex` is a position in MeshDiameters.
// Each result is rounded to three decimals.
MeshResult ComputeMesh(double spacingA, double spacingB, int diameterIndex);

// A value with exactly three decimals and `separator` ("1.257", "10.533").
std::string FormatThreeDecimals(double value, char separator);

}  // namespace tolvex::electrical
