/*
 * Builds the setup of a 26-field power window around the watt. As in a flow of work per time, most
 * units come in hour, minute and second forms that share one energy constant and differ by factors
 * of 60. The way to the base is one direct product from the field's own number, while the way out
 * is partly chained through values stored for earlier entries. Those entries have to stay above
 * the ones that read them.
 */
#include "power_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Reciprocals are held as constants of their own, in extended precision.
constexpr Extended kPerMinute = 1.0L / 60.0L;
// Also turns an energy per hour into watts: the constants below are energies in joules, which are
// watts when spent in one second.
constexpr Extended kPerHour = 1.0L / 3600.0L;
constexpr Extended kGravity = 9.80665L;                 // kgf·m/s in watts
constexpr Extended kPerGravity = 1.0L / kGravity;
// The metric horsepower doesn't use this figure. It is 75 * 9.80665, or 735.49875 watts.
constexpr Extended kHorsepower = 745.701L;              // the program's horsepower, in watts
constexpr Extended kPerHorsepower = 1.0L / kHorsepower;
// The 4500 is 75 kgf·m per second times 60, because field 11 reads field 8, which is per minute.
// With 735.49875 watts, field 4 holds 2647795.5, field 7 holds 270000, field 8 holds 4500 and
// field 11 comes to 1.
constexpr Extended kPerMetricHorsepowerInKgfm = 1.0L / 4500.0L;
// The pound-foot fields have no constant of their own: their toBase multiplies this one by 12,
// giving 1.35582 watts for one pound-foot per second.
constexpr Extended kPoundInch = 0.112985L;              // lbf·in/s in watts
constexpr Extended kPerPoundInch = 1.0L / kPoundInch;
constexpr Extended kPerTwelve = 1.0L / 12.0L;
constexpr Extended kAtmCm3 = 0.101325L;                 // atm·cm³/s in watts
// One unit of field 18 is 0.101325 / 3600, about 2.81458e-5 watts. The opposite factor is declared
// in the header, and the two must be changed together.
constexpr Extended kAtmCm3PerHourInWatts = kAtmCm3 / 3600.0L;
// The reciprocal of 0.101325, written out. Only field 20 uses it. Fields 18 and 19 start from the
// hourly factor in the header, which is 3600 times as large, so all three must agree.
constexpr Extended kAtmCm3PerSecondPerWatt = 9.86923266716014L;
constexpr Extended kKilocalorie = 4185.5L;              // kcal/s in watts
// Field 21 multiplies this by 3600, so 1 watt is about 0.860112 kcal per hour. Fields 22 and 23
// then divide that stored value by 60 in turn.
constexpr Extended kPerKilocalorie = 1.0L / kKilocalorie;
constexpr Extended kBtu = 1055.06L;                     // BTU/s in watts
// The three BTU fields each start from the base with this factor and aren't chained, so 1 watt
// gives about 3.41213 per hour whatever the other fields hold.
constexpr Extended kPerBtu = 1.0L / kBtu;

}  // namespace

// The chains run 2 to 3, 4 to 7, 8 and 9, 8 to 11, 4 to 12, 13 and 14, 12 to 15, 16 and 17, and 21
// to 22 and 23. Joules per hour, field 4, thus feed the whole kgf·m and pound families, and a
// change to its factor reaches all of them. Field 6 has no fromBase: a joule per second is a watt,
// so it is marked to copy the base field's text. Fields 18, 19 and 20 read only the base, so their
// unusual order in the list doesn't alter their values.
SharedHandlerSetup PowerUnits()
{
    using V = const StoredValues&;
    SharedHandlerSetup setup;
    setup.title = QStringLiteral("Unidades de potencia");
    setup.clientSize = QSize(733, 369);
    setup.base = 1;
    // Cuts the nine rows into blocks of three, so that an hour, minute and second group stays
    // together. The second column leaves row 2 empty to line its pound-inch fields up with the
    // joule ones.
    setup.gapsBeforeRows = {3, 6};
    // Written by the base handler in this order: atm·cm³/hour first, for its guard.
    setup.units = {
        {.place = {.number = 1, .caption = QStringLiteral("watt"), .column = 0, .row = 0}},
        {.place = {.number = 18, .caption = QStringLiteral("atm.cm³/hora"), .column = 2, .row = 0},
         .fromBase = [](V s) { return s.b() * kAtmCm3PerHourPerWatt; },
         .toBase = [](Extended u) { return u * kAtmCm3PerHourInWatts; }},
        {.place = {.number = 2, .caption = QStringLiteral("kwatt"), .column = 0, .row = 1},
         .fromBase = [](V s) { return s.b() * 0.001L; },
         .toBase = [](Extended u) { return u * 1000.0L; }},
        {.place = {.number = 3, .caption = QStringLiteral("Mwatt"), .column = 0, .row = 2},
         .fromBase = [](V s) { return s.value(2) * 0.001L; },
         .toBase = [](Extended u) { return u * 1000000.0L; }},
        {.place = {.number = 4, .caption = QStringLiteral("Joule/hora"), .column = 0, .row = 3},
         .fromBase = [](V s) { return s.b() * 3600.0L; },
         .toBase = [](Extended u) { return u * kPerHour; }},
        {.place = {.number = 5, .caption = QStringLiteral("Joule/min"), .column = 0, .row = 4},
         .fromBase = [](V s) { return s.b() * 60.0L; },
         .toBase = [](Extended u) { return u * kPerMinute; }},
        {.place = {.number = 6, .caption = QStringLiteral("Joule/seg"), .column = 0, .row = 5},
         .toBase = [](Extended u) { return u; },
         .copiesBaseText = true},
        {.place = {.number = 7, .caption = QStringLiteral("kg.m/hora"), .column = 0, .row = 6},
         .fromBase = [](V s) { return s.value(4) * kPerGravity; },
         .toBase = [](Extended u) { return u * kGravity * kPerHour; }},
        {.place = {.number = 8, .caption = QStringLiteral("kg.m/min"), .column = 0, .row = 7},
         .fromBase = [](V s) { return s.value(7) * kPerMinute; },
         .toBase = [](Extended u) { return u * kGravity * kPerMinute; }},
        {.place = {.number = 9, .caption = QStringLiteral("kg.m/seg"), .column = 0, .row = 8},
         .fromBase = [](V s) { return s.value(8) * kPerMinute; },
         .toBase = [](Extended u) { return u * kGravity; }},
        {.place = {.number = 10, .caption = QStringLiteral("HP"), .column = 1, .row = 0},
         .fromBase = [](V s) { return s.b() * kPerHorsepower; },
         .toBase = [](Extended u) { return u * kHorsepower; }},
        {.place = {.number = 11, .caption = QStringLiteral("HP (métrico)"), .column = 1, .row = 1},
         .fromBase = [](V s) { return s.value(8) * kPerMetricHorsepowerInKgfm; },
         .toBase = [](Extended u) { return u * 75.0L * kGravity; }},
        {.place = {.number = 12, .caption = QStringLiteral("libra.pulg/hora"), .column = 1, .row = 3},
         .fromBase = [](V s) { return s.value(4) * kPerPoundInch; },
         .toBase = [](Extended u) { return u * kPoundInch * kPerHour; }},
        {.place = {.number = 13, .caption = QStringLiteral("libra.pulg/min"), .column = 1, .row = 4},
         .fromBase = [](V s) { return s.value(12) * kPerMinute; },
         .toBase = [](Extended u) { return u * kPoundInch * kPerMinute; }},
        {.place = {.number = 14, .caption = QStringLiteral("libra.pulg/seg"), .column = 1, .row = 5},
         .fromBase = [](V s) { return s.value(13) * kPerMinute; },
         .toBase = [](Extended u) { return u * kPoundInch; }},
        {.place = {.number = 15, .caption = QStringLiteral("libra.pie/hora"), .column = 1, .row = 6},
         .fromBase = [](V s) { return s.value(12) * kPerTwelve; },
         .toBase = [](Extended u) { return u * kPoundInch * kPerHour * 12.0L; }},
        {.place = {.number = 16, .caption = QStringLiteral("libra.pie/min"), .column = 1, .row = 7},
         .fromBase = [](V s) { return s.value(15) * kPerMinute; },
         .toBase = [](Extended u) { return u * kPoundInch * kPerMinute * 12.0L; }},
        {.place = {.number = 17, .caption = QStringLiteral("libra.pie/seg"), .column = 1, .row = 8},
         .fromBase = [](V s) { return s.value(16) * kPerMinute; },
         .toBase = [](Extended u) { return u * kPoundInch * 12.0L; }},
        {.place = {.number = 20, .caption = QStringLiteral("atm.cm³/seg"), .column = 2, .row = 2},
         .fromBase = [](V s) { return s.b() * kAtmCm3PerSecondPerWatt; },
         .toBase = [](Extended u) { return u * kAtmCm3; }},
        {.place = {.number = 19, .caption = QStringLiteral("atm.cm³/min"), .column = 2, .row = 1},
         .fromBase = [](V s) { return s.b() * kAtmCm3PerHourPerWatt * kPerMinute; },
         .toBase = [](Extended u) { return u * kAtmCm3 * kPerMinute; }},
        {.place = {.number = 21, .caption = QStringLiteral("kcal/hora"), .column = 2, .row = 3},
         .fromBase = [](V s) { return s.b() * kPerKilocalorie * 3600.0L; },
         .toBase = [](Extended u) { return u * kKilocalorie * kPerHour; }},
        {.place = {.number = 22, .caption = QStringLiteral("kcal/min"), .column = 2, .row = 4},
         .fromBase = [](V s) { return s.value(21) * kPerMinute; },
         .toBase = [](Extended u) { return u * kKilocalorie * kPerMinute; }},
        {.place = {.number = 23, .caption = QStringLiteral("kcal/seg"), .column = 2, .row = 5},
         .fromBase = [](V s) { return s.value(22) * kPerMinute; },
         .toBase = [](Extended u) { return u * kKilocalorie; }},
        {.place = {.number = 24, .caption = QStringLiteral("BTU/hora"), .column = 2, .row = 6},
         .fromBase = [](V s) { return s.b() * kPerBtu * 3600.0L; },
         .toBase = [](Extended u) { return u * kBtu * kPerHour; }},
        {.place = {.number = 25, .caption = QStringLiteral("BTU/min"), .column = 2, .row = 7},
         .fromBase = [](V s) { return s.b() * kPerBtu * 60.0L; },
         .toBase = [](Extended u) { return u * kBtu * kPerMinute; }},
        {.place = {.number = 26, .caption = QStringLiteral("BTU/seg"), .column = 2, .row = 8},
         .fromBase = [](V s) { return s.b() * kPerBtu; },
         .toBase = [](Extended u) { return u * kBtu; }},
    };
    // Numeric order here is also the order on screen: 1 to 9 go down the first column, 10 to 17
    // the second and 18 to 26 the third. It differs from the list above, where 18 stands second
    // and 20 comes before 19.
    for (int n = 1; n <= 26; ++n) setup.tabOrder.push_back(n);
    return setup;
}

}  // namespace tolvex
