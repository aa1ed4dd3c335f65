#include "pressure_units.h"

#include "core/converter_core.h"

namespace tolvex {

std::vector<UnitPlacement> PressureUnits()
{
    // Number, caption, column, row, colour. The atmosphere, the metric units and
    // the metre of water on the left; the inch, technical and pound units, and the
    // two old mercury columns, on the right.
    return {
        {1, "atmósfera física [atm]", 0, 0},
        {2, "bar", 0, 1},
        {3, "mili bar", 0, 2},
        {4, "pascal (pa)", 0, 3},
        {5, "hecto pascal (hpa)", 0, 4},
        {15, "kilo pascal (kpa)", 0, 5},
        {6, "milímetros de Hg (a 0 C)", 0, 6},
        {7, "metros de agua (a 4 C)", 0, 7},
        {8, "pulgadas de Hg (a 0 C)", 1, 0},
        {9, "pulgadas de agua (a 4 C)", 1, 1},
        {10, "atm métrica (kg/cm²)", 1, 2},
        {11, "libra/pulgada² (psi)", 1, 3},
        {12, "libra/pie²", 1, 4},
        {13, "milímetros de Hg (a 15 C)", 1, 5, colours::teal},
        {14, "pulgada de París de Hg (a 0 C)", 1, 6, colours::teal},
    };
}

}  // namespace tolvex
