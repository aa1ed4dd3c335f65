/*
 * Builds the setup of a 24-field flow window as a table of unit entries, each with its place in
 * the grid and its two conversions. Going to the base, litres per second, is one direct step from
 * the field's own number. Going out from the base is mostly chained: an entry multiplies the value
 * already stored for an earlier one, so the order of the list is part of the arithmetic. Only the
 * first few entries read the base itself.
 */
#include "flow_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// These three serve the way to the base, where a longer time unit means a smaller rate: 86400
// litres per day come back as 1 litre per second.
constexpr Extended kPerMinute = 1.0L / 60.0L;
constexpr Extended kPerHour = 1.0L / 3600.0L;
constexpr Extended kPerDay = 1.0L / 86400.0L;
// Cubic feet and US gallons per litre are held as doubles.
constexpr double kCubicFeetPerCubicCentimetre = 1.0 / 28316.846592;
// Both factors count from cubic centimetres, so they multiply field 21 and not the base. The cast
// to Extended in fields 9 and 13 widens the number but can't restore digits already rounded to
// double, and the fields chained from those two carry the same rounding.
constexpr double kGallonsPerCubicCentimetre = 1.0 / 3785.411784;
constexpr Extended kGallon = 3.785411784L;    // litres
// This is 42 * 3.785411784, which keeps the barrel's way to the base in step with its way out,
// where a barrel is the gallon value divided by 42.
constexpr Extended kBarrel = 158.987294928L;  // litres, 42 gallons
constexpr Extended kBarrelsPerGallon = 1.0L / 42.0L;

}  // namespace

SharedHandlerSetup FlowUnits()
{
    using V = const StoredValues&;
    SharedHandlerSetup setup;
    setup.title = QStringLiteral("Caudal");
    setup.clientSize = QSize(609, 435);
    // Must name the entry that has neither conversion, since the litre per second is the value the
    // others are counted from.
    setup.base = 1;
    // Splits the twelve rows into blocks of four, one volume to a block with its second, minute,
    // hour and day: litre, cubic metre and cubic centimetre on the left, cubic foot, gallon and
    // barrel on the right.
    setup.gapsBeforeRows = {4, 8};
    // In the base handler's order; the chains take the value written just before.
    setup.units = {
        {.place = {.number = 1, .caption = QStringLiteral("litro/segundo"), .column = 0, .row = 0}},
        {.place = {.number = 2, .caption = QStringLiteral("litro/minuto"), .column = 0, .row = 1},
         .fromBase = [](V s) { return s.b() * 60.0L; },
         .toBase = [](Extended u) { return u * kPerMinute; }},
        {.place = {.number = 3, .caption = QStringLiteral("litro/hora"), .column = 0, .row = 2},
         .fromBase = [](V s) { return s.b() * 3600.0L; },
         .toBase = [](Extended u) { return u * kPerHour; }},
        {.place = {.number = 4, .caption = QStringLiteral("litro/día"), .column = 0, .row = 3},
         .fromBase = [](V s) { return s.b() * 86400.0L; },
         .toBase = [](Extended u) { return u * kPerDay; }},
        {.place = {.number = 5, .caption = QStringLiteral("metro³/segundo"), .column = 0, .row = 4},
         .fromBase = [](V s) { return s.b() * 0.001L; },
         .toBase = [](Extended u) { return u * 1000.0L; }},
        {.place = {.number = 6, .caption = QStringLiteral("metro³/minuto"), .column = 0, .row = 5},
         .fromBase = [](V s) { return s.value(5) * 60.0L; },
         .toBase = [](Extended u) { return u * 0.16666666666666666667L * 100.0L; }},
        {.place = {.number = 7, .caption = QStringLiteral("metro³/hora"), .column = 0, .row = 6},
         .fromBase = [](V s) { return s.value(6) * 60.0L; },
         .toBase = [](Extended u) { return u * 0.027777777777777777777L * 10.0L; }},
        {.place = {.number = 8, .caption = QStringLiteral("metro³/día"), .column = 0, .row = 7},
         .fromBase = [](V s) { return s.value(7) * 24.0L; },
         .toBase = [](Extended u) { return u * (1.0L / 864.0L) * 10.0L; }},
        {.place = {.number = 21, .caption = QStringLiteral("centímetro³/segundo"), .column = 0, .row = 8},
         .fromBase = [](V s) { return s.value(5) * 1000000.0L; },
         .toBase = [](Extended u) { return u * 0.001L; }},
        {.place = {.number = 22, .caption = QStringLiteral("centímetro³/minuto"), .column = 0, .row = 9},
         .fromBase = [](V s) { return s.value(21) * 60.0L; },
         .toBase = [](Extended u) { return u * (1.0L / 60000.0L); }},
        {.place = {.number = 23, .caption = QStringLiteral("centímetro³/hora"), .column = 0, .row = 10},
         .fromBase = [](V s) { return s.value(22) * 60.0L; },
         .toBase = [](Extended u) { return u * (1.0L / 3600000.0L); }},
        {.place = {.number = 24, .caption = QStringLiteral("centímetro³/día"), .column = 0, .row = 11},
         .fromBase = [](V s) { return s.value(23) * 24.0L; },
         .toBase = [](Extended u) { return u * (1.0L / 86400000.0L); }},
        {.place = {.number = 9, .caption = QStringLiteral("pie³/segundo"), .column = 1, .row = 0},
         .fromBase = [](V s) { return s.value(21) * static_cast<Extended>(kCubicFeetPerCubicCentimetre); },
         .toBase = [](Extended u) { return u * 28.316846592L; }},
        {.place = {.number = 10, .caption = QStringLiteral("pie³/minuto"), .column = 1, .row = 1},
         .fromBase = [](V s) { return s.value(9) * 60.0L; },
         .toBase = [](Extended u) { return u * 0.4719474432L; }},
        {.place = {.number = 11, .caption = QStringLiteral("pie³/hora"), .column = 1, .row = 2},
         .fromBase = [](V s) { return s.value(10) * 60.0L; },
         .toBase = [](Extended u) { return u * 0.00786579072L; }},
        {.place = {.number = 12, .caption = QStringLiteral("pie³/día"), .column = 1, .row = 3},
         .fromBase = [](V s) { return s.value(11) * 24.0L; },
         .toBase = [](Extended u) { return u * 0.00032774128L; }},
        {.place = {.number = 13, .caption = QStringLiteral("galón/segundo"), .column = 1, .row = 4},
         .fromBase = [](V s) { return s.value(21) * static_cast<Extended>(kGallonsPerCubicCentimetre); },
         .toBase = [](Extended u) { return u * kGallon; }},
        {.place = {.number = 14, .caption = QStringLiteral("galón/minuto (USGPM)"), .column = 1, .row = 5},
         .fromBase = [](V s) { return s.value(13) * 60.0L; },
         .toBase = [](Extended u) { return u * kGallon * kPerMinute; }},
        {.place = {.number = 15, .caption = QStringLiteral("galón/hora"), .column = 1, .row = 6},
         .fromBase = [](V s) { return s.value(14) * 60.0L; },
         .toBase = [](Extended u) { return u * kGallon * kPerHour; }},
        {.place = {.number = 16, .caption = QStringLiteral("galón/día"), .column = 1, .row = 7},
         .fromBase = [](V s) { return s.value(15) * 24.0L; },
         .toBase = [](Extended u) { return u * kGallon * kPerDay; }},
        {.place = {.number = 17, .caption = QStringLiteral("barril/segundo"), .column = 1, .row = 8},
         .fromBase = [](V s) { return s.value(13) * kBarrelsPerGallon; },
         .toBase = [](Extended u) { return u * kBarrel; }},
        {.place = {.number = 18, .caption = QStringLiteral("barril/minuto"), .column = 1, .row = 9},
         .fromBase = [](V s) { return s.value(17) * 60.0L; },
         .toBase = [](Extended u) { return u * kBarrel * kPerMinute; }},
        {.place = {.number = 19, .caption = QStringLiteral("barril/hora"), .column = 1, .row = 10},
         .fromBase = [](V s) { return s.value(18) * 60.0L; },
         .toBase = [](Extended u) { return u * kBarrel * kPerHour; }},
        {.place = {.number = 20, .caption = QStringLiteral("barril/día"), .column = 1, .row = 11},
         .fromBase = [](V s) { return s.value(19) * 24.0L; },
         .toBase = [](Extended u) { return u * kBarrel * kPerDay; }},
    };
    // Tab order follows the field numbers, not the list above. The cubic centimetre fields, 21 to
    // 24, therefore come last, after the right column, although they stand at the foot of the left
    // one and are listed before field 9.
    for (int n = 1; n <= 24; ++n) setup.tabOrder.push_back(n);
    return setup;
}

}  // namespace tolvex
