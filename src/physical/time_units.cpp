#include "time_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// A unit by its length in seconds; the factor from seconds is its reciprocal, held
// as a constant of its own.
StandardUnit timeUnit(int number, const char* caption, int column, int row, Extended seconds)
{
    const Extended perSecond = 1.0L / seconds;
    return {.place = {.number = number, .caption = QString::fromUtf8(caption), .column = column, .row = row},
            .fromBase = [perSecond](const StoredValues& s) { return s.b() * perSecond; },
            .toBase = [seconds](double v) { return v * seconds; },
            .display = Plain,
            .baseDisplay = Plain};
}

// A unit smaller than the second, by how many of it make a second.
StandardUnit fractionUnit(int number, const char* caption, int column, int row, Extended perSecond,
                          Extended seconds)
{
    StandardUnit u = timeUnit(number, caption, column, row, 1.0L);
    u.fromBase = [perSecond](const StoredValues& s) { return s.b() * perSecond; };
    u.toBase = [seconds](double v) { return v * seconds; };
    return u;
}

}  // namespace

StandardConverterSetup TimeUnits()
{
    StandardConverterSetup s;
    s.caption = QStringLiteral("Unidades de tiempo");
    // The base field first, then the others in the order the base handler writes
    // them. The middle and right columns leave a gap after their third row.
    s.units = {
        timeUnit(1, "segundo", 0, 0, 1.0L),
        timeUnit(16, "unidad atómica", 1, 7, 2.41888e-17L),
        timeUnit(2, "minuto", 0, 1, 60.0L),
        timeUnit(3, "hora", 0, 2, 3600.0L),
        timeUnit(4, "día", 0, 3, 86400.0L),
        timeUnit(5, "semana", 0, 4, 604800.0L),
        timeUnit(6, "mes", 0, 5, 2592000.0L),
        // The year of 365 days and 1.97 s; the decade and the century follow it.
        timeUnit(7, "año", 0, 6, 31536001.97L),
        timeUnit(8, "década", 0, 7, 315360019.7L),
        timeUnit(9, "siglo", 0, 8, 3153600197.0L),
        fractionUnit(10, "milisegundo", 1, 0, 1000.0L, 0.001L),
        fractionUnit(11, "microsegundo", 1, 1, 1000000.0L, 0.000001L),
        fractionUnit(12, "nanosegundo", 1, 2, 1000000000.0L, 0.000000001L),
        timeUnit(13, "blink", 1, 4, 0.864L),
        fractionUnit(14, "shake", 1, 5, 100000000.0L, 0.00000001L),
        timeUnit(15, "wink", 1, 6, 3.33333e-10L),
        timeUnit(17, "elemental", 1, 8, 9.3996e-24L),
        timeUnit(18, "mes sideral", 2, 0, 2360590.0L),
        timeUnit(19, "mes solar medio", 2, 1, 2628000.0L),
        timeUnit(20, "mes lunar", 2, 2, 2551440.0L),
        timeUnit(21, "año sideral", 2, 4, 31558100.0L),
        timeUnit(22, "año solar medio", 2, 5, 31557600.0L),
        // The Besselian year, a little longer than the tropical year.
        timeUnit(23, "año Bessel astr.", 2, 6, 31556925.97L),
        timeUnit(24, "año calendario", 2, 7, 31536000.0L),
        timeUnit(25, "año tropical", 2, 8, 31556900.0L),
    };
    s.overflowGuard = false;
    s.captionsRightAligned = true;
    s.clientSize = QSize(742, 361);
    s.keyPressActivates = true;
    s.clearKeepsParseFailed = true;
    s.guard = {.number = 16, .message = [](StandardConverter& w) {
        ShowOwnedBox(&w, QStringLiteral("Ohhh..."), w.activeEdit()->text() + QStringLiteral(" es todo un numerito!"),
                     MessageIcon::Information);
    }};
    return s;
}

}  // namespace tolvex
