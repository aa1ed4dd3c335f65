#include "weight_units.h"

#include "core/converter_core.h"

namespace tolvex {

std::vector<UnitFrame> WeightFrames()
{
    // Each frame's fields: number, caption, column, row (in the frame), colour.
    using colours::blue;
    return {
        {.accessibleName = "unidades de fuerza",
         .column = 0,
         .row = 0,
         .units = {{14, "decanewton [daN]", 0, 0, blue}, {17, "Newton [N]", 0, 1, blue}, {18, "dina [dyn]", 0, 2, blue}}},
        {.accessibleName = "unidades métricas",
         .column = 0,
         .row = 1,
         .units = {{1, "tonelada [t]", 0, 0},
                   {2, "kilogramo [kg]", 0, 1},
                   {3, "gramo [g]", 0, 2},
                   {13, "miligramo [mg]", 0, 3}}},
        {.accessibleName = "unidades troy y avoirdupois",
         .column = 1,
         .row = 0,
         .rowSpan = 2,
         .units = {{6, "onza troy", 0, 0},
                   {7, "libra troy", 0, 1},
                   {4, "grano [gr]", 0, 2},
                   {5, "onza [oz]", 0, 3},
                   {8, "libra av.[lb]", 0, 4},
                   {9, "arroba", 0, 5},
                   {10, "quintal", 0, 6},
                   {11, "tonelada corta [short ton]", 0, 7},
                   {12, "tonelada larga [long ton]", 0, 8}}},
    };
}

std::vector<UnitPlacement> WeightUnits() { return UnitsOf(WeightFrames()); }

}  // namespace tolvex
