#include "density_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Every value of this window, the base included, is shown to 7 decimals, dividing by 10^7.
constexpr Display D7 = RoundedDividing(7);

// A unit with its two factors, each held as a constant of its own.
StandardUnit densityUnit(int number, const char* caption, int column, int row, Extended fromBase,
                         Extended toBase)
{
    return {.place = {.number = number, .caption = QString::fromUtf8(caption), .column = column, .row = row},
            .fromBase = [fromBase](const StoredValues& s) { return s.b() * fromBase; },
            .toBase = [toBase](double v) { return v * toBase; },
            .display = D7,
            .baseDisplay = D7};
}

}  // namespace

StandardConverterSetup DensityUnits()
{
    StandardConverterSetup s;
    s.caption = QStringLiteral("Unidades de densidad");
    // The base field first, then the others in the order the base handler writes them.
    s.units = {
        densityUnit(1, "kilogramo/metro³", 0, 0, 1.0L, 1.0L),
        densityUnit(12, "libra/yarda³", 1, 4, 1.6855549355559L, 0.593276421257783L),
        densityUnit(2, "kilogramo/litro", 0, 1, 0.001L, 1000.0L),
        densityUnit(3, "gramo/centímetro³", 0, 2, 0.001L, 1000.0L),
        densityUnit(4, "gramo/litro", 0, 3, 1.0L, 1.0L),
        densityUnit(5, "slug/pulgada³", 0, 4, 0.00000112287078848012L, 890574.4189441134L),
        densityUnit(6, "slug/pie³", 0, 5, 0.00194032072249364L, 515.3787146667323L),
        densityUnit(7, "slug/yarda³", 0, 6, 0.0523886595073284L, 19.08810054321231L),
        densityUnit(8, "libra/galón (EE.UU. líq)", 1, 0, 0.00834540445201933L, 119.82642731689663L),
        densityUnit(9, "libra/galón (G.B. líq)", 1, 1, 0.0100224068735548L, 99.7764322099725L),
        densityUnit(10, "libra/pulgada³", 1, 2, 0.0000361272920000837L, 27679.90471020312L),
        densityUnit(11, "libra/pie³", 1, 3, 0.0624279605761446L, 16.018463373960138L),
        densityUnit(13, "onza/pulgada³", 1, 6, 0.000578036672001339L, 1729.994044387695L),
        densityUnit(14, "onza/pie³", 1, 7, 0.998847369218314L, 1.0011539608725086L),
        densityUnit(15, "onza/galón (EE.UU. líq)", 1, 5, 0.0L, 7.48915170730606L),
    };
    // An ounce per US gallon is sixteen times the pound per US gallon just written
    // (or typed).
    s.units.back().fromBase = [](const StoredValues& v) { return v.value(8) * 16.0L; };
    s.overflowGuard = false;
    s.captionsRightAligned = true;
    s.clientSize = QSize(597, 335);
    s.tabOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15};
    s.keyDownOnlyForDelete = true;
    s.keyPressActivates = true;
    s.clearKeepsParseFailed = true;
    s.guard = {.number = 12, .message = [](StandardConverter& w) {
        ShowOwnedBox(&w, QStringLiteral("Ohhh..."), w.activeEdit()->text() + QStringLiteral(" es todo un numerito!"),
                     MessageIcon::Information);
    }};
    return s;
}

}  // namespace tolvex
