/*
 * Computes the steel sections and weight of a mesh, and writes such values as text with a chosen
 * decimal mark.
 */
#include "electrical/mesh_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <charconv>

namespace tolvex::electrical {

namespace {
constexpr double kPi = 3.141592653589793;
}

// An index outside the tables makes at() throw std::out_of_range. A 4 mm bar every 10 cm gives 4 *
// 4 * 10 * 0.0025 * π = 1.257 cm²/m.
MeshResult ComputeMesh(double spacingA, double spacingB, int diameterIndex)
{
    const Extended d = MeshDiameters.at(static_cast<size_t>(diameterIndex));
    const Extended w = BarWeightTable.at(static_cast<size_t>(diameterIndex));
    // (100 / spacing) bars per metre of d² π / 400 cm² each.
    const double a = static_cast<double>(d * (d * (100.0L / spacingA) * 0.0025) * kPi);
    const double b = static_cast<double>(d * (d * (100.0L / spacingB)) * 0.0025 * kPi);
    const double weight = static_cast<double>((100.0L / spacingA + 100.0L / spacingB) * w);
    return {RoundToDecimals(a, 3), RoundToDecimals(b, 3), RoundToDecimals(weight, 3)};
}

std::string FormatThreeDecimals(double value, char separator)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string text(buffer, r.ptr);
    if (const size_t point = text.find('.'); point != std::string::npos) text[point] = separator;
    // A tiny negative such as -0.0001 prints as "-0,000"; the sign is dropped after the separator
    // is in place.
    if (text == "-0" + std::string(1, separator) + "000") text.erase(0, 1);
    return text;
}

}  // namespace tolvex::electrical
