#include "area_units.h"

#include "core/converter_core.h"

namespace tolvex {

std::vector<UnitPlacement> AreaUnits()
{
    // Number, caption, column, row, colour. The metric units and the marjal on
    // the left, the inch-pound units and the dunam on the right.
    return {
        {1, "kilómetro cuadrado [km²]", 0, 0},
        {2, "hectárea [ha]", 0, 1},
        {12, "área [a]", 0, 2},
        {10, "centiárea [ca]", 0, 3},
        {3, "metro cuadrado [m²]", 0, 4},
        {4, "centímetro cuadrado [cm²]", 0, 5},
        {13, "marjal", 0, 6, colours::teal},
        {5, "pulgada cuadrada [sq.in]", 1, 0},
        {6, "pie cuadrado [sq.ft]", 1, 1},
        {7, "yarda cuadrada [sq.yd]", 1, 2},
        {8, "acre [A]", 1, 3},
        {9, "milla cuadrada [sq.Mi]", 1, 4},
        {11, "dunam y stremma", 1, 5, colours::teal},
    };
}

}  // namespace tolvex
