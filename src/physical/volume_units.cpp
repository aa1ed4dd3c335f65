#include "volume_units.h"

#include "core/converter_core.h"

namespace tolvex {

std::vector<UnitFrame> VolumeFrames()
{
    // Each frame's fields: number, caption, column, row (in the frame), colour.
    using colours::blue;
    using colours::navy;
    using colours::teal;
    return {
        {.column = 0,
         .row = 0,
         .units = {{1, "metro cúbico [m³]", 0, 0, navy},
                   {15, "decímetro cúbico [dm³]", 0, 1, navy},
                   {2, "centímetro cúbico [cm³]", 0, 2, navy},
                   {26, "hectolitro[hl]", 0, 3, blue},
                   {16, "litro [l]", 0, 4, blue}}},
        {.column = 0,
         .row = 1,
         .units = {{4, "pulgada cúbica [cu.in]", 0, 0, navy},
                   {25, "pie cuadrado-pulgada", 0, 1, navy},
                   {5, "pie cúbico [cu.ft]", 0, 2, navy},
                   {6, "yarda cúbica [cu.yd]", 0, 3, navy},
                   {22, "acre-pie", 0, 4, navy}}},
        {.column = 0,
         .row = 2,
         .units = {{3, "litro de agua a 4 °C [l]", 0, 0, teal},
                   {12, "tonelada de registro", 0, 1, teal},
                   {13, "tonelada marina", 0, 2, teal}}},
        {.heading = "G.B.",
         .column = 1,
         .row = 0,
         .units = {{9, "pinta [pt]", 0, 0, blue}, {8, "cuarto [qt]", 0, 1, blue}, {7, "galón imperial [gal]", 0, 2, blue}}},
        {.heading = "EE.UU.",
         .column = 1,
         .row = 1,
         .rowSpan = 2,
         .units = {{14, "barril (petróleo)", 0, 0, blue},
                   {11, "galón líquidos [gal]", 0, 1, blue},
                   {17, "cuarto [qt]", 0, 2, blue},
                   {18, "pinta [pt]", 0, 3, blue},
                   {19, "onza [fl oz]", 0, 4, blue},
                   {20, "dram [fl dr]", 0, 5, blue},
                   {21, "bushel [bu]", 0, 6, navy},
                   {10, "galón áridos [gal]", 0, 7, navy},
                   {24, "cuarto [qt]", 0, 8, navy},
                   {23, "pinta [pt]", 0, 9, navy}}},
    };
}

std::vector<UnitPlacement> VolumeUnits() { return UnitsOf(VolumeFrames()); }

std::map<int, QString> VolumeSpokenGroups()
{
    return {
        {9, "G.B."},           {8, "G.B."},           {17, "EE.UU. líquido"},
        {18, "EE.UU. líquido"}, {24, "EE.UU. seco"}, {23, "EE.UU. seco"},
    };
}

}  // namespace tolvex
