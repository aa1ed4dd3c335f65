#include "length_units.h"

#include "core/converter_core.h"
#include "core/extended.h"

namespace tolvex {

namespace {

constexpr Display D6 = Rounded(6);
constexpr Display D7 = Rounded(7);

// Held in extended precision.
constexpr Extended kTenth = 0.1L;
constexpr Extended kHundredth = 0.01L;
constexpr Extended kThousandth = 0.001L;
constexpr Extended kHundredThousandth = 0.00001L;
constexpr Extended kSixth = 1.0L / 6.0L;
constexpr Extended kSeventySecond = 1.0L / 72.0L;
constexpr Extended kEleventh = 1.0L / 11.0L;
constexpr Extended kEightHundredEightieth = 1.0L / 880.0L;
constexpr Extended kSixThousandEightieth = 1.0L / 6080.0L;
constexpr Extended kFathomsPerCentimetre = 1.0L / 182.88L;

// The nautical mile of this window: 6080 feet, 1013 1/3 fathoms.
const QString kNauticalMileInFathoms = QStringLiteral("1013,33333");

}  // namespace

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

LinkNetwork LengthNetwork()
{
    // Kilometres, metres and inches read their text always, also when a neighbour
    // wrote it.
    const std::vector<Step> readAlways = {{Step::Check}, {Step::Read}, {Step::Links}};
    // Yards, statute and nautical miles convert only what the update started in.
    const std::vector<Step> activeOnly = {{Step::OnlyActive}, {Step::Check}, {Step::Read}, {Step::Links}};
    // Hectometre, decametre and myriametre: the flag is set whoever wrote the field;
    // only a field the update started in goes on, and hands it to its neighbour.
    const auto handOver = [](int busy) {
        return std::vector<Step>{{Step::Busy, busy}, {Step::OnlyActive}, {Step::Check}, {Step::Read}, {Step::Links}};
    };
    // Decimetre and the astronomical units: the same, but the flag is set only by a
    // field the update started in.
    const auto typedHandOver = [](int busy) {
        return std::vector<Step>{{Step::OnlyActive}, {Step::Busy, busy}, {Step::Check}, {Step::Read}, {Step::Links}};
    };
    return {
        .flags = LengthFlags,
        .handlers = {
            // Metric series.
            {1, {readAlways,
                 {
                     To(3, {100000}, D6).whenSourceActive(),
                     To(15, {kTenth}, D7).unless(MyriametreFlag),
                     // The astronomical units come from the myriametre value.
                     To(16, {6.684581e-8}, Plain).of(15).evenIntoActive().unless(AstronomicalUnitFlag),
                     To(17, {1.057021e-12}, Plain).of(15).evenIntoActive().unless(LightYearFlag),
                     To(19, {3.240735e-13}, Plain).of(15).evenIntoActive().unless(ParsecFlag),
                 }}},
            {2, {readAlways,
                 {
                     To(3, {100}, D6).whenSourceActive(),
                     To(12, {kHundredth}, D6).unless(HectometreFlag),
                     To(13, {kTenth}, D6).unless(DecametreFlag),
                     To(14, {10}, D6).unless(DecimetreFlag),
                 }}},
            {3, {{{Step::Busy, CentimetreFlag}, {Step::Check}, {Step::ReadIfTyped}, {Step::Links}},
                 {
                     To(2, {kHundredth}, D6),
                     To(1, {kHundredThousandth}, D7),
                     To(7, {kFathomsPerCentimetre}, D6).evenIntoActive().unless(FathomFlag),
                     To(11, {10}, D6).evenIntoActive().unless(MillimetreFlag),
                 }}},
            // Millimetres above the window's limit start again from one metre (the
            // guard); centimetres beyond what can be shown, from 100 cm.
            {11, {{{Step::Busy, MillimetreFlag},
                   {Step::Check},
                   {Step::ReadIfTyped},
                   {Step::Guard},
                   {Step::StopIf, CentimetreFlag},
                   {Step::Links}},
                  {To(3, {kTenth}, D6).evenIntoActive().guarded()}}},
            {12, {handOver(HectometreFlag), {To(2, {100}, D6).handingOver()}}},
            {13, {handOver(DecametreFlag), {To(2, {10}, D6).handingOver()}}},
            {14, {typedHandOver(DecimetreFlag), {To(2, {kTenth}, D6).handingOver()}}},
            {15, {handOver(MyriametreFlag), {To(1, {10}, D6).handingOver()}}},
            {16, {typedHandOver(AstronomicalUnitFlag), {To(15, {14959800.7713572472}, D6).handingOver()}}},
            {17, {typedHandOver(LightYearFlag), {To(15, {946054997961.251439}, D6).handingOver()}}},
            {19, {typedHandOver(ParsecFlag), {To(15, {3085719751846.41753}, D6).handingOver()}}},

            // Inch-pound units around the fathom.
            {4, {readAlways,
                 {
                     To(7, {kSeventySecond}, D6).whenSourceActive(),
                     To(18, {1000}, D6).evenIntoActive().unless(MilFlag),
                 }}},
            // Feet spread only what is typed into them, and not while the fathom
            // is ActiveEdit.
            {5, {{{Step::Check}, {Step::Read}, {Step::UnlessActiveIs, 7}, {Step::OnlyTyped}, {Step::Links}},
                 {To(7, {kSixth}, D6)}}},
            {6, {activeOnly, {To(7, {0.5}, D6)}}},
            // The fathom's flag is set before its last link, into the centimetres.
            {7, {{{Step::StopIf, FathomFlag},
                  {Step::Check},
                  {Step::ReadIfTyped},
                  {Step::Links, 0, 6},
                  {Step::Set, FathomFlag},
                  {Step::Links, 6}},
                 {
                     To(8, {kEleventh}, D6),
                     To(9, {kEightHundredEightieth}, D7),
                     To(10, {6, kSixThousandEightieth}, D7).textWhen(7, kNauticalMileInFathoms, QStringLiteral("1")),
                     To(6, {2}, D6),
                     To(5, {6}, D6).textWhen(10, QStringLiteral("1"), QStringLiteral("6080")),
                     To(4, {72}, D6).textWhen(10, QStringLiteral("1"), QStringLiteral("72960")),
                     To(3, {182.88}, D6).evenIntoActive().unless(CentimetreFlag),
                 }}},
            // The chain converts only what is typed into it.
            {8, {{{Step::OnlyActive}, {Step::Check}, {Step::Read}, {Step::OnlyTyped}, {Step::Links}},
                 {To(7, {11}, D6)}}},
            {9, {activeOnly, {To(7, {880}, D7)}}},
            {10, {activeOnly, {To(7, {6080, kSixth}, D7)}}},
            // Thousandths of an inch above the window's limit start again from one
            // metre (the guard).
            {18, {{{Step::OnlyActive}, {Step::Busy, MilFlag}, {Step::Check}, {Step::Read}, {Step::Guard}, {Step::Links}},
                  {To(4, {kThousandth}, D7).handingOver()}}},
        },
    };
}

}  // namespace tolvex
