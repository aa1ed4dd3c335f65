/*
 * Supplies the speed window with its table of units and leaves the conversion itself to
 * StandardConverter. A row holds two formulas, one from the km/h base to the unit and one back to
 * km/h; unit 1 is the base and has neither. The way out may go through another unit's value, while
 * the way back goes straight to km/h, so a changed factor has to be changed in both.
 */
#include "Unidadvel.h"

namespace tolvex {

namespace {

// Kept as in the program's tables: light at 299792.5 km/s, Mach 1 at
// 1225.05588 km/h and the old knot of 1.853184 km/h.
constexpr long double kLight = 299792.5L;
constexpr long double kMach = 1225.05588L;
constexpr long double kKnot = 1.853184L;
constexpr long double kMile = 1.609344L;
constexpr long double kPerHour = 1.0L / 3600.0L;
constexpr long double kPerFoot = 1.0L / 5280.0L;

// Units 3 and 5 start from the value of unit 2, and units 7 and 9 from that of unit 6, so those
// two must be worked out first. At 3600 km/h unit 2 gives 1 km/s and unit 3 then 1000 m/s.
StandardConverterSetup velocitySetup()
{
    using W = const StandardConverter&;
    const QColor navy = colours::navy;
    return {
        QStringLiteral("Unidades de Velocidad"),
        {
            {1, QStringLiteral("km/hora"), navy, 0, 0, nullptr, nullptr},
            {2, QStringLiteral("km/seg"), navy, 0, 1, [](W w) { return w.b() * kPerHour; },
             [](double v) { return v * 3600.0L; }},
            {3, QStringLiteral("m/seg"), navy, 0, 2, [](W w) { return w.value(2) * 1000.0L; },
             [](double v) { return v * 3.6L; }},
            {4, QStringLiteral("mach"), navy, 0, 3, [](W w) { return w.b() * 0.000816289294493243926L; },
             [](double v) { return v * kMach; }},
            {5, QStringLiteral("velocidad de la luz"), navy, 0, 4, [](W w) { return w.value(2) * (1.0L / kLight); },
             [](double v) { return v * kLight * 3600.0L; }, Plain, Plain},
            {6, QStringLiteral("milla/hora"), navy, 1, 0, [](W w) { return w.b() * 0.621371192237333928L; },
             [](double v) { return v * kMile; }},
            {7, QStringLiteral("pie/seg"), navy, 1, 2, [](W w) { return kPerHour * w.value(6) * 5280.0L; },
             [](double v) { return v * kMile * 3600.0L * kPerFoot; }},
            {8, QStringLiteral("nudo"), navy, 1, 3, [](W w) { return w.b() * 0.53961182483768477985L; },
             [](double v) { return v * kKnot; }},
            {9, QStringLiteral("milla/seg"), navy, 1, 1, [](W w) { return kPerHour * w.value(6); },
             [](double v) { return v * 3600.0L * kMile; }},
        },
        true,
    };
}

}  // namespace

TFormVel::TFormVel(QWidget* owner) : StandardConverter(owner, velocitySetup()) { SetClientSize(this, {573, 231}); }

}  // namespace tolvex
