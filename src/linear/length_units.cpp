#include "length_units.h"

#include "core/converter_core.h"

namespace tolvex {

std::vector<UnitPlacement> LengthUnits()
{
    // Number, caption, column, row, colour. The metric series down the left
    // column with the astronomical units below it, the inch-pound units on the
    // right.
    using colours::teal;
    return {
        {15, "miriámetro [Ma]", 0, 0},
        {1, "kilómetro [km]", 0, 1},
        {12, "hectómetro [hm]", 0, 2},
        {13, "decámetro [dam]", 0, 3},
        {2, "metro [m]", 0, 4},
        {14, "decímetro [dm]", 0, 5},
        {3, "centímetro [cm]", 0, 6},
        {11, "milímetro [mm]", 0, 7},
        {16, "unidad astronómica [ua]", 0, 8, teal},
        {17, "año luz", 0, 9, teal},
        {19, "parsec [pc]", 0, 10, teal},
        {18, "milésima de pulg. [mil]", 1, 0},
        {4, "pulgada [inch (\"), in]", 1, 1},
        {5, "pie [foot ('), ft]", 1, 2},
        {6, "yarda [yard, yd]", 1, 3},
        {7, "braza [fathom]", 1, 4},
        {8, "cadena [chain, ch]", 1, 5},
        {9, "milla estatuto [Mi]", 1, 6},
        {10, "nudo [milla marina]", 1, 7},
    };
}

}  // namespace tolvex
