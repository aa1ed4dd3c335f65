/*
 * Builds the setup of a six-field window for liquid passing through an area over time. Field 1, in
 * litres per square metre and hour, is the base: toBase brings another unit's value to it, and
 * fromBase works each of the other five out from it. The rate constants come in reciprocal pairs,
 * so both directions are plain multiplications.
 */
#include "filtration_units.h"

namespace tolvex {

namespace {

constexpr long double kHoursPerYear = 8766.0L;  // 365.25 days
constexpr long double kPerDayHours = 1.0L / 24.0L;
// A rate per year is smaller than the same figure per hour, so the way to the base takes the
// reciprocal: 8766 lma make 1 lmh.
constexpr long double kPerYearHours = 1.0L / kHoursPerYear;
// One US gallon per square foot in litres per square metre, as the program has it,
// and its reciprocal, held on its own.
constexpr long double kGallonPerSquareFoot = 40.74585320172653L;
constexpr long double kPerGallonPerSquareFoot = 0.024542374779812606493L;

}  // namespace

SharedHandlerSetup FiltrationUnits()
{
    using V = const StoredValues&;
    SharedHandlerSetup setup;
    setup.title = QStringLiteral(" Velocidad de Filtrado (Filtration Speed)");
    setup.clientSize = QSize(620, 184);
    setup.base = 1;
    // Each fromBase starts from the base value and not from another field, so no entry depends on
    // its place in the list. With 10 lmh, gfd is 10 * 24 * 0.0245424, about 5.89.
    setup.units = {
        {.place = {.number = 1, .caption = QStringLiteral("lmh (litro/(metro² hora))"), .column = 0, .row = 0}},
        {.place = {.number = 2, .caption = QStringLiteral("lmd (litro/(metro² día))"), .column = 0, .row = 1},
         .fromBase = [](V s) { return s.b() * 24.0L; },
         .toBase = [](long double u) { return u * kPerDayHours; }},
        {.place = {.number = 3, .caption = QStringLiteral("lma (litro/(metro² año))"), .column = 0, .row = 2},
         .fromBase = [](V s) { return s.b() * kHoursPerYear; },
         .toBase = [](long double u) { return u * kPerYearHours; }},
        {.place = {.number = 4, .caption = QStringLiteral("gfh (gallon/(square foot hour))"), .column = 1, .row = 0},
         .fromBase = [](V s) { return s.b() * kPerGallonPerSquareFoot; },
         .toBase = [](long double u) { return u * kGallonPerSquareFoot; }},
        {.place = {.number = 5, .caption = QStringLiteral("gfd (gallon/(square foot day))"), .column = 1, .row = 1},
         .fromBase = [](V s) { return s.b() * 24.0L * kPerGallonPerSquareFoot; },
         .toBase = [](long double u) { return u * kPerDayHours * kGallonPerSquareFoot; }},
        {.place = {.number = 6, .caption = QStringLiteral("gfy (gallon/(square foot year))"), .column = 1, .row = 2},
         .fromBase = [](V s) { return s.b() * kHoursPerYear * kPerGallonPerSquareFoot; },
         .toBase = [](long double u) { return u * kPerYearHours * kGallonPerSquareFoot; }},
    };
    setup.tabOrder = {1, 2, 3, 4, 5, 6};
    setup.startsEmpty = true;
    return setup;
}

}  // namespace tolvex
