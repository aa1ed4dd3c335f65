#include "energy_units.h"

namespace tolvex {

namespace {

const QColor kGreen{0, 128, 0};

struct EnergyRow {
    int number;
    const char* caption;
    int column;
    int row;
    long double toJoule;  // the factor from joules is its reciprocal, held on its own
    QColor colour = colours::navy;
    const char* hint = "";
};

StandardUnit energyUnit(const EnergyRow& r)
{
    const long double toJoule = r.toJoule;
    const long double fromJoule = 1.0L / toJoule;
    return {.place = {.number = r.number, .caption = QString::fromUtf8(r.caption), .column = r.column, .row = r.row,
                      .colour = r.colour},
            .fromBase = [fromJoule](const StoredValues& s) { return s.b() * fromJoule; },
            .toBase = [toJoule](double v) { return v * toJoule; },
            .display = Plain,
            .baseDisplay = Plain,
            .hint = QString::fromUtf8(r.hint)};
}

// A unit that is the joule under another name: it shows the joule's value.
StandardUnit sameAsJoule(int number, const char* caption, int column, int row)
{
    StandardUnit u = energyUnit({number, caption, column, row, 1.0L});
    u.toBase = [](double v) { return static_cast<long double>(v); };
    return u;
}

// The metric horsepower-hour from joules, through the program's own constants as
// written, so that the last digit shown is the program's: 1/3600 of an hour, then
// 0.0133333333333333 (1/75: a metric horsepower is 75 kgf·m/s), then
// 0.101971621297793 kgf·m per joule (1/9.80665), multiplied left to right.
constexpr long double kPerHour = 1.0L / 3600.0L;
constexpr long double kPerHorsepower = 0.0133333333333333L;
constexpr long double kPerKilogramForce = 0.101971621297793L;

}  // namespace

StandardConverterSetup EnergyUnits()
{
    const QColor black = colours::black;
    StandardConverterSetup s;
    s.caption = QStringLiteral("Unidades de energía - trabajo - cant. de calor");
    // The base field first, then the others in the order the base handler writes them.
    s.units = {
        energyUnit({1, "Joule", 0, 0, 1.0L}),
        sameAsJoule(2, "Coulomb.Volt", 0, 1),
        energyUnit({3, "ergio", 0, 2, 0.0000001L}),
        energyUnit({4, "kwatt.hora", 0, 3, 3600000.0L}),
        energyUnit({5, "Watt.hora", 0, 4, 3600.0L}),
        // The program's electronvolt of 1.60218e-19 J.
        energyUnit({6, "electrón.Volt", 0, 6, 1.60218e-19L}),
        energyUnit({7, "Mega eV", 0, 7, 1.60218e-13L}),
        energyUnit({8, "Rydberg", 0, 8, 2.17987e-18L}),
        sameAsJoule(9, "Newton.metro", 1, 0),
        energyUnit({10, "kg.m", 1, 1, 9.80665L}),
        energyUnit({11, "HP.hora", 1, 2, 2684523.6L}),
        energyUnit({29, "HP.hora (métr)", 1, 3, 1.0L}),
        energyUnit({12, "libra.pie", 1, 4, 1.35582L}),
        energyUnit({13, "libra.pulgada", 1, 5, 0.112985L}),
        energyUnit({14, "atm.cm³", 1, 6, 0.101325L}),
        energyUnit({15, "atm.pie³", 1, 7, 2869.2L}),
        energyUnit({16, "caloría (15 C)", 2, 0, 4.1855L}),
        energyUnit({17, "kilocal (15 C)", 2, 1, 4185.5L}),
        energyUnit({18, "BTU (ISO)", 2, 2, 1055.06L}),
        energyUnit({19, "therm (EEG)", 2, 3, 1.05506e8L}),
        // The program's US therm of 1.0548e8 J.
        energyUnit({20, "therm (US)", 2, 4, 1.0548e8L}),
        energyUnit({21, "Celsius", 2, 5, 1899.18L}),
        energyUnit({22, "bboe", 1, 8, 6.12e9L, black, "barril de petróleo equivalente"}),
        energyUnit({23, "toe", 1, 9, 4.187e10L, black, "tonelada de petróleo equivalente"}),
        energyUnit({24, "tce", 2, 6, 2.929e10L, black, "tonelada de carbón equivalente"}),
        // The program's ton of TNT of 4.18e9 J.
        energyUnit({25, "ton TNT equiv.", 2, 7, 4.18e9L, black}),
        // 4.35975e-18 J is the hartree, the atomic unit of energy.
        energyUnit({26, "hartree", 0, 5, 4.35975e-18L}),
        energyUnit({27, "gramo masa", 0, 9, 8.987e13L, kGreen, "según E=mC^2"}),
        // A quad is 1E15 BTU: ten thousand million EEC therms.
        energyUnit({28, "quad", 1, 10, 1.05506e18L, black, "cuadrillón (1E15 BTU)"}),
    };
    for (StandardUnit& u : s.units) {
        if (u.place.number == 29) {
            // The metric horsepower-hour: 3600 s of 75 kgf·m/s of 9.80665 J.
            u.fromBase = [](const StoredValues& v) { return v.b() * kPerHour * kPerHorsepower * kPerKilogramForce; };
            u.toBase = [](double v) { return v * 3600.0L * 75.0L * 9.80665L; };
        } else if (u.place.number == 28) {
            u.fromBase = [](const StoredValues& v) { return v.value(19) * 1e-10L; };
        }
    }
    s.overflowGuard = false;
    s.captionsRightAligned = true;
    s.clientSize = QSize(735, 400);
    s.keyDownOnlyForDelete = true;
    s.keyPressActivates = true;
    s.clearKeepsParseFailed = true;
    return s;
}

}  // namespace tolvex
