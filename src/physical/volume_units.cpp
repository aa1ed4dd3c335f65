/*
 * Describes volume conversion as a graph of linked fields instead of a star round one base. A
 * typed amount is multiplied along a link into a hub, the hub writes its neighbours, and their own
 * handlers pass the amount on. Field numbers tie the parts together: the frames place a field, the
 * spoken groups qualify its caption and the network converts it, so a number must mean the same
 * unit in all three.
 */
#include "volume_units.h"

#include "core/converter_core.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Used by one link alone, from the cubic metre to the litre of water.
constexpr Display D5 = Rounded(5);
constexpr Display D6 = Rounded(6);
constexpr Display D7 = Rounded(7);
// Used for the acre-foot alone, the largest unit here: 1 cm³ is about 8.1e-10 of it.
constexpr Display D9 = Rounded(9);

// The litre of water at 4 °C is 1.000028 dm³; the US gallon 3.785411784 dm³; the US
// dry pint 33.6003125 cubic inches; the cubic inch 16.387064 cm³.
constexpr Extended kWaterLitresPerCubicMetre = 1.0L / 0.001000028L;
constexpr Extended kWaterLitresPerCubicCentimetre = 1.0L / 1000.028L;
// Lets US liquid measures enter the water litre hub: a quart is 0.25 * 3.785411784 / 1.000028,
// about 0.946326 of its litres.
constexpr Extended kWaterLitresPerLitre = 1.0L / 1.000028L;
constexpr Extended kCubicInchesPerCubicCentimetre = 1.0L / 16.387064L;
// A square foot covered one inch deep holds 144 cubic inches.
constexpr Extended kSquareFootInchesPerCubicCentimetre = 1.0L / (144.0L * 16.387064L);
// The divisor is 43560 cubic feet in cubic centimetres; the link from field 22 repeats it as a
// plain number.
constexpr Extended kAcreFeetPerCubicCentimetre = 1.0L / 1233481837.54752L;
// The barrel is 42 US gallons of 3785.411784 cm³.
constexpr Extended kBarrelsPerCubicCentimetre = 1.0L / 158987.294928L;
constexpr Extended kImperialGallonsPerWaterLitre = 1.0L / 4.54596L;
constexpr Extended kUsGallonsPerLitre = 1.0L / 3.785411784L;
constexpr Extended kCubicFeetPerCubicInch = 1.0L / 1728.0L;
// A yard is 36 inches, and 36 cubed is 46656.
constexpr Extended kCubicYardsPerCubicInch = 1.0L / 46656.0L;
// The other dry measures are multiples of this pint: 2 to the quart, 8 to the gallon and 64 to the
// bushel.
constexpr Extended kDryPintsPerCubicInch = 1.0L / 33.6003125L;
constexpr Extended kUsGallonsPerCubicInch = 1.0L / 231.0L;

}  // namespace

// Numbers 1 to 26 each appear once, and each has a handler in VolumeNetwork. A new field needs
// both.
std::vector<UnitFrame> VolumeFrames()
{
    // Each frame's fields: number, caption, column, row (in the frame), colour.
    using colours::blue;
    using colours::navy;
    using colours::teal;
    // The three frames on the left carry no heading, so VolumePlaces in register.cpp gives their
    // units no place name.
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

// VolumePlaces lays these over the frame headings, which is what separates quarts 17 and 24, both
// under "EE.UU.".
std::map<int, QString> VolumeSpokenGroups()
{
    // The gallons need no entry because their captions already differ.
    return {
        {9, "G.B."},           {8, "G.B."},           {17, "EE.UU. líquido"},
        {18, "EE.UU. líquido"}, {24, "EE.UU. seco"}, {23, "EE.UU. seco"},
    };
}

// One dry quart typed into field 24 puts 67.200625 into the cubic inch hub. That hub writes
// 0.03125 bushel and about 1101.22 cm³, and the cubic centimetre hub carries the amount on to the
// metric fields and the litre of water.
LinkNetwork VolumeNetwork()
{
    // A hub runs at most once per update; its flag stays set until the next key.
    // The cubic metre converts only what is typed into it; written by the network,
    // not even an empty text does anything. Every other field spreads whatever is
    // written into it, reading its text only while the user types in it.
    const auto hub = [](int busy) {
        // The flag is taken before the links run, so an amount coming back round, as from 4 to 5
        // and back to 4, finds its hub already busy.
        return std::vector<Step>{{Step::Busy, busy}, {Step::Check}, {Step::ReadIfTyped}, {Step::Links}};
    };
    // These fields need no flag of their own: each has a single link, and it leads to a hub, whose
    // flag ends the round trip.
    const std::vector<Step> field = {{Step::Check}, {Step::ReadIfTyped}, {Step::Links}};
    // The factors of one link multiply together, and the two directions are stated separately, so
    // a changed unit needs both edited. Where unless appears, it names the target hub's own flag.
    // The cubic metre is reached only through the water litre: 1000000 cm³ become about 999.972
    // litres there, and times 0.001000028 that is 1 m³. Those two factors must stay matched.
    return {
        .flags = VolumeFlags,
        .handlers = {
            // Hubs.
            {1, {{{Step::OnlyTyped}, {Step::Check}, {Step::Read}, {Step::Links}},
                 {To(3, {kWaterLitresPerCubicMetre}, D5).unless(WaterLitreFlag)}}},
            // Above CubicCentimetreLimit nothing is spread (the guard).
            {2, {{{Step::Busy, CubicCentimetreFlag}, {Step::Check}, {Step::ReadIfTyped}, {Step::Guard}, {Step::Links}},
                 {
                     To(3, {kWaterLitresPerCubicCentimetre}, D6).unless(WaterLitreFlag),
                     To(26, {0.00001}, D6),
                     To(4, {kCubicInchesPerCubicCentimetre}, D6),
                     To(25, {kSquareFootInchesPerCubicCentimetre}, D6),
                     To(15, {0.001}, D6),
                     To(16, {0.001}, D6),
                     To(22, {kAcreFeetPerCubicCentimetre}, D9),
                     To(14, {kBarrelsPerCubicCentimetre}, D6),
                 }}},
            {3, {hub(WaterLitreFlag),
                 {
                     To(1, {0.001000028}, D7),
                     To(2, {1000.028}, D6).unless(CubicCentimetreFlag),
                     To(7, {kImperialGallonsPerWaterLitre}, D6),
                     To(17, {4, 1.000028, kUsGallonsPerLitre}, D6),
                     To(18, {8, 1.000028, kUsGallonsPerLitre}, D6),
                     To(19, {128, 1.000028, kUsGallonsPerLitre}, D6),
                     To(20, {1024, 1.000028, kUsGallonsPerLitre}, D6),
                 }}},
            {4, {hub(CubicInchFlag),
                 {
                     To(2, {16.387064}, D6),
                     To(5, {kCubicFeetPerCubicInch}, D6).unless(CubicFootFlag),
                     To(6, {kCubicYardsPerCubicInch}, D6),
                     To(21, {kDryPintsPerCubicInch, 0.015625}, D6),
                     To(10, {kDryPintsPerCubicInch, 0.125}, D6),
                     To(11, {kUsGallonsPerCubicInch}, D6),
                     To(23, {kDryPintsPerCubicInch}, D6),
                     To(24, {kDryPintsPerCubicInch, 0.5}, D6),
                 }}},
            {5, {hub(CubicFootFlag),
                 {
                     To(4, {1728}, D6).unless(CubicInchFlag),
                     To(12, {0.01}, D7),
                     To(13, {0.025}, D7),
                 }}},
            {7, {hub(ImperialGallonFlag),
                 {
                     To(3, {4.54596}, D6),
                     To(8, {4}, D6),
                     To(9, {8}, D6),
                 }}},

            // The other fields, each with its one link.
            {6, {field, {To(4, {46656}, D6)}}},
            {8, {field, {To(7, {0.25}, D6)}}},
            {9, {field, {To(7, {0.125}, D6)}}},
            {10, {field, {To(4, {33.6003125, 8}, D6)}}},
            {11, {field, {To(4, {231}, D6)}}},
            {12, {field, {To(5, {100}, D6).unless(CubicFootFlag)}}},
            {13, {field, {To(5, {40}, D6).unless(CubicFootFlag)}}},
            {14, {field, {To(2, {158987.294928}, D6).unless(CubicCentimetreFlag)}}},
            {15, {field, {To(2, {1000}, D6)}}},
            {16, {field, {To(2, {1000}, D6)}}},
            {17, {field, {To(3, {0.25, kWaterLitresPerLitre, 3.785411784}, D6)}}},
            {18, {field, {To(3, {0.125, kWaterLitresPerLitre, 3.785411784}, D6)}}},
            {19, {field, {To(3, {0.0078125, kWaterLitresPerLitre, 3.785411784}, D6)}}},
            {20, {field, {To(3, {0.0009765625, kWaterLitresPerLitre, 3.785411784}, D6)}}},
            {21, {field, {To(4, {33.6003125, 64}, D6)}}},
            {22, {field, {To(2, {1233481837.54752}, D6)}}},
            {23, {field, {To(4, {33.6003125}, D6)}}},
            {24, {field, {To(4, {33.6003125, 2}, D6)}}},
            {25, {field, {To(4, {144}, D6)}}},
            {26, {field, {To(2, {100000}, D6).unless(CubicCentimetreFlag)}}},
        },
    };
}

}  // namespace tolvex
