/*
 * Builds the setup of a ten-field illuminance window around lumens per square metre. The other
 * nine fields are worked out from the base value alone, so their order in the list doesn't affect
 * the results. Several fields are the same quantity under another name and share one factor, so a
 * change to one of them has to be made to its twins as well.
 */
#include "illumination_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

constexpr Extended kFoot = 0.3048L;             // metres
// Applied twice because the area is squared: 1 lumen per square foot is 1 / 0.3048 / 0.3048, about
// 10.7639 lumens per square metre.
constexpr Extended kPerFoot = 1.0L / kFoot;     // held as a constant of its own
constexpr Extended kPerSquareCentimetre = 0.0001L;

}  // namespace

SharedHandlerSetup IlluminationUnits()
{
    using V = const StoredValues&;
    SharedHandlerSetup setup;
    setup.title = QStringLiteral(" Tolvex - Iluminación");
    setup.clientSize = QSize(496, 247);
    setup.base = 1;
    setup.reading = SharedHandlerSetup::Reading::ChangedFieldByTabPosition;
    // Sets rows 0 to 2 apart from rows 3 to 5. In the right column this parts the two square-foot
    // units from flama, which is worth about 43.0556 of the base.
    setup.gapsBeforeRows = {3};
    // A flame is four foot-candles.
    setup.units = {
        {.place = {.number = 1, .caption = QStringLiteral("lumen/m²"), .column = 0, .row = 0}},
        {.place = {.number = 2, .caption = QStringLiteral("bujía-m"), .column = 0, .row = 1},
         .fromBase = [](V s) { return static_cast<Extended>(s.b()); },
         .toBase = [](Extended u) { return u; }},
        {.place = {.number = 3, .caption = QStringLiteral("lux"), .column = 0, .row = 2},
         .fromBase = [](V s) { return static_cast<Extended>(s.b()); },
         .toBase = [](Extended u) { return u; }},
        {.place = {.number = 4, .caption = QStringLiteral("lumen/cm²"), .column = 0, .row = 3},
         .fromBase = [](V s) { return s.b() * kPerSquareCentimetre; },
         .toBase = [](Extended u) { return u * 10000.0L; }},
        {.place = {.number = 5, .caption = QStringLiteral("bujía-cm"), .column = 0, .row = 4},
         .fromBase = [](V s) { return s.b() * kPerSquareCentimetre; },
         .toBase = [](Extended u) { return u * 10000.0L; }},
        {.place = {.number = 6, .caption = QStringLiteral("lumen/pie²"), .column = 1, .row = 0},
         .fromBase = [](V s) { return s.b() * kFoot * kFoot; },
         .toBase = [](Extended u) { return u * kPerFoot * kPerFoot; }},
        {.place = {.number = 7, .caption = QStringLiteral("bujía-pie"), .column = 1, .row = 1},
         .fromBase = [](V s) { return s.b() * kFoot * kFoot; },
         .toBase = [](Extended u) { return u * kPerFoot * kPerFoot; }},
        {.place = {.number = 8, .caption = QStringLiteral("flama"), .column = 1, .row = 3},
         .fromBase = [](V s) { return s.b() * kFoot * kFoot * 0.25L; },
         .toBase = [](Extended u) { return u * 4.0L * kPerFoot * kPerFoot; }},
        {.place = {.number = 9, .caption = QStringLiteral("fotio"), .column = 0, .row = 5},
         .fromBase = [](V s) { return s.b() * kPerSquareCentimetre; },
         .toBase = [](Extended u) { return u * 10000.0L; }},
        {.place = {.number = 10, .caption = QStringLiteral("nox"), .column = 1, .row = 4},
         .fromBase = [](V s) { return s.b() * 1000.0L; },
         .toBase = [](Extended u) { return u * 0.001L; }},
    };
    // Goes down the left column and then the right one. Field 9 stands at the foot of the left
    // column, so it comes sixth, and fields 6, 7 and 8 each move one position on. The reading mode
    // set above refers to tab positions, so a position here must not be taken for a field number.
    setup.tabOrder = {1, 2, 3, 4, 5, 9, 6, 7, 8, 10};
    return setup;
}

}  // namespace tolvex
