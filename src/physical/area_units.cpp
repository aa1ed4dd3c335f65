#include "area_units.h"

#include "core/converter_core.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Every value of this window is shown to 7 decimals, dividing by 10^7.
constexpr Display D7 = RoundedDividing(7);

// Held in extended precision.
constexpr Extended kHundredth = 0.01L;
constexpr Extended kTenThousandth = 0.0001L;
constexpr Extended kThousandth = 0.001L;
constexpr Extended kPerSquareMile = 1.0L / 2.589988110336L;
constexpr Extended kPerAcre = 1.0L / 0.40468564224L;
constexpr Extended kPerSquareInch = 1.0L / 6.4516L;
constexpr Extended kPerSquareFoot = 1.0L / 929.0304L;
constexpr Extended kPerSquareYard = 1.0L / 8361.2736L;
constexpr Extended kPerMarjal = 1.0L / 528.0L;

}  // namespace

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

LinkNetwork AreaNetwork()
{
    // A hub runs once per update; it reads its text only when the user is typing in
    // it, otherwise its stored value is the unrounded one its writer left. A leaf
    // converts only what is typed into it; written by a hub it does nothing.
    const auto hub = [](int busy) {
        return std::vector<Step>{
            {Step::Busy, busy}, {Step::Check}, {Step::ReadIfTyped}, {Step::Links}, {Step::Set, busy}};
    };
    const std::vector<Step> leaf = {{Step::OnlyTyped}, {Step::Check}, {Step::Read}, {Step::Links}};
    return {
        .flags = AreaFlags,
        .handlers = {
            // Hubs.
            {1, {hub(SquareKilometreFlag),
                 {
                     To(2, {100}, D7).unless(HectareFlag),
                     To(9, {kPerSquareMile}, D7),
                 }}},
            {2, {hub(HectareFlag),
                 {
                     To(1, {kHundredth}, D7).unless(SquareKilometreFlag),
                     To(3, {10000}, D7).unless(SquareMetreFlag),
                     To(8, {kPerAcre}, D7),
                     To(12, {100}, D7),
                 }}},
            {3, {hub(SquareMetreFlag),
                 {
                     To(2, {kTenThousandth}, D7).unless(HectareFlag),
                     // Beyond what can be shown, the window starts again from 100 m².
                     To(4, {10000}, D7).unless(SquareCentimetreFlag).guarded(),
                     CopyTo(10),
                     To(11, {kThousandth}, D7),
                     To(13, {kPerMarjal}, D7),
                 }}},
            {4, {hub(SquareCentimetreFlag),
                 {
                     To(3, {kTenThousandth}, D7).unless(SquareMetreFlag),
                     To(5, {kPerSquareInch}, D7).unless(SquareInchFlag),
                 }}},
            // Square feet and yards come from the square-centimetre value: the one
            // just written, or the one typed when Edit4 is ActiveEdit.
            {5, {hub(SquareInchFlag),
                 {
                     To(4, {6.4516}, D7).unless(SquareCentimetreFlag),
                     To(6, {kPerSquareFoot}, D7).of(4),
                     To(7, {kPerSquareYard}, D7).of(4),
                 }}},

            // Leaves, each into its hub.
            {6, {leaf, {To(5, {144}, D7).unless(SquareInchFlag)}}},
            {7, {leaf, {To(5, {1296}, D7).unless(SquareInchFlag)}}},
            {8, {leaf, {To(2, {0.40468564224}, D7).unless(HectareFlag)}}},
            {9, {leaf,
                 {
                     To(1, {2.589988110336}, D7).unless(SquareKilometreFlag),
                     To(8, {640}, D7),
                 }}},
            {10, {leaf, {CopyTo(3).unless(SquareMetreFlag)}}},
            {11, {leaf, {To(3, {1000}, D7)}}},
            {12, {leaf, {To(2, {kHundredth}, D7).unless(HectareFlag)}}},
            {13, {leaf, {To(3, {528}, D7)}}},
        },
    };
}

}  // namespace tolvex
