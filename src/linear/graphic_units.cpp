/*
 * Lays out the graphic window's fields and maps field numbers to units. The numbers tie the two
 * functions together: one changed in the table must change in the switch too, or its field is read
 * as twips.
 */
#include "graphic_units.h"

namespace tolvex {

std::vector<UnitPlacement> GraphicUnits()
{
    // Number, caption, column, row. The slider stands below the right column.
    return {
        {1, "twip", 0, 0},
        {7, "pixel", 0, 1},
        {2, "punto", 0, 2},
        {3, "carácter", 0, 3},
        {6, "pulgada", 0, 4},
        {4, "milímetro", 1, 0},
        {5, "centímetro", 1, 1},
    };
}

linear::GraphicUnit GraphicUnitOfField(int number)
{
    using linear::GraphicUnit;
    switch (number) {
    case 2: return GraphicUnit::Point;
    case 3: return GraphicUnit::Character;
    case 4: return GraphicUnit::Millimetre;
    case 5: return GraphicUnit::Centimetre;
    case 6: return GraphicUnit::Inch;
    case 7: return GraphicUnit::Pixel;
    default: return GraphicUnit::Twip;
    }
}

}  // namespace tolvex
