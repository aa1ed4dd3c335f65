/*
 * Converts speeds by way of km/h, with two intermediate fields. The metre per second and light
 * speed are derived from the stored km/s (field 2), and the foot and mile per second from the
 * stored mph (field 6). Those two must therefore stand ahead of the fields that read them, while
 * toBase goes straight to km/h in each case.
 */
#include "velocity_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Kept as in the program's tables: light at 299792.5 km/s, Mach 1 at
// 1225.05588 km/h and the old knot of 1.853184 km/h.
constexpr Extended kLight = 299792.5L;
// The mach entry's fromBase literal is the reciprocal of this value, so the two must change
// together.
constexpr Extended kMach = 1225.05588L;
// Its reciprocal is likewise written out in the knot entry.
constexpr Extended kKnot = 1.853184L;
constexpr Extended kMile = 1.609344L;
// Serves kilometres and miles alike, since it only turns a per-hour rate into a per-second one.
constexpr Extended kPerHour = 1.0L / 3600.0L;
// Takes feet to miles: 1 ft/s is 1.609344 * 3600 / 5280 = 1.09728 km/h.
constexpr Extended kPerFoot = 1.0L / 5280.0L;

}  // namespace

StandardConverterSetup VelocityUnits()
{
    using V = const StoredValues&;
    // Typing 36 km/h stores 0.01 km/s, from which field 3 gets 10 m/s; typed back, 10 * 3.6 is 36
    // again. The light entry uses Plain both ways: 1 km/h is only about 9.3e-10 of light speed.
    return {
        .caption = QStringLiteral("Unidades de Velocidad"),
        .units = {
            {.place = {.number = 1, .caption = QStringLiteral("km/hora"), .column = 0, .row = 0}},
            {.place = {.number = 2, .caption = QStringLiteral("km/seg"), .column = 0, .row = 1},
             .fromBase = [](V s) { return s.b() * kPerHour; },
             .toBase = [](double v) { return v * 3600.0L; }},
            {.place = {.number = 3, .caption = QStringLiteral("m/seg"), .column = 0, .row = 2},
             .fromBase = [](V s) { return s.value(2) * 1000.0L; },
             .toBase = [](double v) { return v * 3.6L; }},
            {.place = {.number = 4, .caption = QStringLiteral("mach"), .column = 0, .row = 3},
             .fromBase = [](V s) { return s.b() * 0.000816289294493243926L; },
             .toBase = [](double v) { return v * kMach; }},
            {.place = {.number = 5, .caption = QStringLiteral("velocidad de la luz"), .column = 0, .row = 4},
             .fromBase = [](V s) { return s.value(2) * (1.0L / kLight); },
             .toBase = [](double v) { return v * kLight * 3600.0L; },
             .display = Plain, .baseDisplay = Plain},
            {.place = {.number = 6, .caption = QStringLiteral("milla/hora"), .column = 1, .row = 0},
             .fromBase = [](V s) { return s.b() * 0.621371192237333928L; },
             .toBase = [](double v) { return v * kMile; }},
            {.place = {.number = 7, .caption = QStringLiteral("pie/seg"), .column = 1, .row = 2},
             .fromBase = [](V s) { return kPerHour * s.value(6) * 5280.0L; },
             .toBase = [](double v) { return v * kMile * 3600.0L * kPerFoot; }},
            {.place = {.number = 8, .caption = QStringLiteral("nudo"), .column = 1, .row = 3},
             .fromBase = [](V s) { return s.b() * 0.53961182483768477985L; },
             .toBase = [](double v) { return v * kKnot; }},
            {.place = {.number = 9, .caption = QStringLiteral("milla/seg"), .column = 1, .row = 1},
             .fromBase = [](V s) { return kPerHour * s.value(6); },
             .toBase = [](double v) { return v * 3600.0L * kMile; }},
        },
    };
}

}  // namespace tolvex
