/*
 * Builds the setup of a mass window around the kilogram, field 2. A helper turns one factor per
 * unit into both conversions, so a row of the table needs only its kilograms. The other units are
 * worked out from the base value directly, not from each other. Layout, tab order and frames refer
 * to units by number, so a new unit has to be entered in those lists too.
 */
#include "mass_units.h"

namespace tolvex {

namespace {

const QColor kGreen{0, 128, 0};

// One unit by its factor to kilograms; the factor from kilograms is its reciprocal,
// held as a constant of its own.
StandardUnit massUnit(int number, const char* caption, const QColor& colour, int column, int row, long double toKg)
{
    // Both factors are captured by value because the lambdas are used after this function has
    // returned. For the avoirdupois pound toKg is 0.45359237 and fromKg about 2.20462, so 10 kg
    // show as about 22.0462.
    const long double fromKg = 1.0L / toKg;
    return {.place = {.number = number, .caption = QString::fromUtf8(caption), .column = column, .row = row,
                      .colour = colour},
            .fromBase = [fromKg](const StoredValues& s) { return s.b() * fromKg; },
            .toBase = [toKg](double v) { return v * toKg; },
            .display = Plain,
            .baseDisplay = Plain};
}

}  // namespace

StandardConverterSetup MassUnits()
{
    const QColor navy = colours::navy;
    const QColor teal = colours::teal;
    StandardConverterSetup s;
    s.caption = QStringLiteral("Unidades de masa");
    // The base field first, then the others in the order the base handler writes them.
    s.units = {
        {.place = {.number = 2, .caption = QStringLiteral("kilogramo"), .column = 0, .row = 1},
         .toBase = [](double v) { return static_cast<long double>(v); },
         .display = Plain, .baseDisplay = Plain},
        massUnit(1, "tonelada", navy, 0, 0, 1000.0L),
        massUnit(3, "gramo", navy, 0, 2, 0.001L),
        massUnit(4, "unidad MKpS", navy, 0, 5, 9.80665L),
        massUnit(5, "uma - C12", kGreen, 0, 7, 1.66054e-27L),
        massUnit(6, "uma - O16", kGreen, 0, 8, 1.66001e-27L),
        massUnit(7, "uma - H1", kGreen, 0, 9, 1.67353e-27L),
        // The avogram is 1/N_A gram.
        massUnit(8, "avogramo", kGreen, 0, 10, 1.66036e-27L),
        massUnit(9, "tonelada larga", navy, 1, 0, 1016.0469088L),
        massUnit(10, "tonelada corta", navy, 1, 1, 907.18474L),
        massUnit(11, "gross cwt", navy, 1, 2, 50.80234544L),
        massUnit(12, "net cwt", navy, 1, 3, 45.359237L),
        // The program's slug of 14.5939 kg.
        massUnit(13, "slug", navy, 1, 4, 14.5939L),
        massUnit(24, "hyl", navy, 1, 5, 9.80665L),
        massUnit(14, "lb avoird.", navy, 1, 6, 0.45359237L),
        massUnit(15, "lb apot. o troy", navy, 1, 7, 0.3732417216L),
        massUnit(16, "oz apot. o troy", navy, 2, 0, 0.0311034768L),
        massUnit(17, "oz avoird.", navy, 2, 1, 0.028349523125L),
        massUnit(18, "dram apot.", navy, 2, 2, 0.0038879346L),
        massUnit(19, "dram avoird.", navy, 2, 3, 0.0017718451953125L),
        massUnit(20, "pennyweight", navy, 2, 4, 0.00155517384L),
        massUnit(21, "scruple apot.", navy, 2, 5, 0.0012959782L),
        massUnit(22, "carat troy", navy, 2, 6, 0.000205197L),
        massUnit(23, "grano", navy, 2, 7, 0.00006479891L),
        massUnit(25, "miligramo", navy, 0, 3, 0.000001L),
        massUnit(28, "wey", teal, 1, 9, 114.30527724L),
        massUnit(29, "truss", teal, 2, 9, 16.32932532L),
        massUnit(30, "stone", teal, 1, 10, 6.35029318L),
    };
    s.overflowGuard = false;
    s.captionsRightAligned = true;
    s.clientSize = QSize(730, 383);
    // Numbers 26 and 27 aren't used, and 0 belongs to no unit of the table. Field 25, the
    // milligram, comes last although it stands just below the gram.
    s.tabOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28, 29, 30, 0, 25};
    s.keyPressActivates = true;
    // Field 6 has the smallest kilogram factor of the table, so for a given mass it holds the
    // largest number: 1 kg is already about 6.02406e26 of it. A new unit with a smaller factor
    // would take over that role.
    s.guard = {.number = 6, .message = [](StandardConverter& w) {
        ShowOwnedBox(&w, QStringLiteral("Ohhhh!"),
                     QStringLiteral("No puedo procesar este numerito...\n¿probamos con otro?"), MessageIcon::Warning);
    }};
    // Each of the 28 units stands in exactly one frame. Within a frame the numbers follow the
    // places in the grid, which is why 24 comes between 13 and 14.
    s.frames = {
        {{1, 2, 3, 25}, FieldFrame::Box},
        {{4}, FieldFrame::Box},
        {{5, 6, 7, 8}, FieldFrame::Box},
        {{9, 10, 11, 12, 13, 24, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, FieldFrame::Box},
        {{28, 29, 30}, FieldFrame::Bracket},
    };
    return s;
}

}  // namespace tolvex
