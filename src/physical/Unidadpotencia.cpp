#include "Unidadpotencia.h"

namespace tolvex {

namespace {

// Reciprocals are held as constants of their own, in extended precision.
constexpr long double kPerMinute = 1.0L / 60.0L;
constexpr long double kPerHour = 1.0L / 3600.0L;
constexpr long double kGravity = 9.80665L;                 // kgf·m/s in watts
constexpr long double kPerGravity = 1.0L / kGravity;
constexpr long double kHorsepower = 745.701L;              // the program's horsepower, in watts
constexpr long double kPerHorsepower = 1.0L / kHorsepower;
constexpr long double kPerMetricHorsepowerInKgfm = 1.0L / 4500.0L;
constexpr long double kPoundInch = 0.112985L;              // lbf·in/s in watts
constexpr long double kPerPoundInch = 1.0L / kPoundInch;
constexpr long double kPerTwelve = 1.0L / 12.0L;
constexpr long double kAtmCm3 = 0.101325L;                 // atm·cm³/s in watts
constexpr long double kAtmCm3PerHourInWatts = kAtmCm3 / 3600.0L;
constexpr long double kAtmCm3PerHourPerWatt = 35529.237601776460785L;
constexpr long double kAtmCm3PerSecondPerWatt = 9.86923266716014L;
constexpr long double kKilocalorie = 4185.5L;              // kcal/s in watts
constexpr long double kPerKilocalorie = 1.0L / kKilocalorie;
constexpr long double kBtu = 1055.06L;                     // BTU/s in watts
constexpr long double kPerBtu = 1.0L / kBtu;

// The atm·cm³/hour field refuses values above this.
constexpr double kLargestAtmCm3PerHour = 1e300;

SharedHandlerSetup powerSetup()
{
    using W = const SharedHandlerConverter&;
    using Reading = SharedHandlerSetup::Reading;
    SharedHandlerSetup s;
    s.title = QStringLiteral("Unidades de potencia");
    s.clientSize = QSize(733, 369);
    s.base = 1;
    s.reading = Reading::TypingField;
    s.baseWrite = SharedHandlerSetup::BaseWrite::UnlessBaseActiveOrPropagating;
    s.keyDown = SharedHandlerSetup::KeyDown::EveryKey;
    s.gapsBeforeRows = {3, 6};
    // Written by the base handler in this order: atm·cm³/hour first, for its guard.
    s.units = {
        {1, QStringLiteral("watt"), 0, 0, nullptr, nullptr},
        {18, QStringLiteral("atm.cm³/hora"), 2, 0, [](W w) { return w.b() * kAtmCm3PerHourPerWatt; },
         [](long double u) { return u * kAtmCm3PerHourInWatts; }},
        {2, QStringLiteral("kwatt"), 0, 1, [](W w) { return w.b() * 0.001L; },
         [](long double u) { return u * 1000.0L; }},
        {3, QStringLiteral("Mwatt"), 0, 2, [](W w) { return w.value(2) * 0.001L; },
         [](long double u) { return u * 1000000.0L; }},
        {4, QStringLiteral("Joule/hora"), 0, 3, [](W w) { return w.b() * 3600.0L; },
         [](long double u) { return u * kPerHour; }},
        {5, QStringLiteral("Joule/min"), 0, 4, [](W w) { return w.b() * 60.0L; },
         [](long double u) { return u * kPerMinute; }},
        {6, QStringLiteral("Joule/seg"), 0, 5, nullptr, [](long double u) { return u; }, true},
        {7, QStringLiteral("kg.m/hora"), 0, 6, [](W w) { return w.value(4) * kPerGravity; },
         [](long double u) { return u * kGravity * kPerHour; }},
        {8, QStringLiteral("kg.m/min"), 0, 7, [](W w) { return w.value(7) * kPerMinute; },
         [](long double u) { return u * kGravity * kPerMinute; }},
        {9, QStringLiteral("kg.m/seg"), 0, 8, [](W w) { return w.value(8) * kPerMinute; },
         [](long double u) { return u * kGravity; }},
        {10, QStringLiteral("HP"), 1, 0, [](W w) { return w.b() * kPerHorsepower; },
         [](long double u) { return u * kHorsepower; }},
        {11, QStringLiteral("HP (métrico)"), 1, 1, [](W w) { return w.value(8) * kPerMetricHorsepowerInKgfm; },
         [](long double u) { return u * 75.0L * kGravity; }},
        {12, QStringLiteral("libra.pulg/hora"), 1, 3, [](W w) { return w.value(4) * kPerPoundInch; },
         [](long double u) { return u * kPoundInch * kPerHour; }},
        {13, QStringLiteral("libra.pulg/min"), 1, 4, [](W w) { return w.value(12) * kPerMinute; },
         [](long double u) { return u * kPoundInch * kPerMinute; }},
        {14, QStringLiteral("libra.pulg/seg"), 1, 5, [](W w) { return w.value(13) * kPerMinute; },
         [](long double u) { return u * kPoundInch; }},
        {15, QStringLiteral("libra.pie/hora"), 1, 6, [](W w) { return w.value(12) * kPerTwelve; },
         [](long double u) { return u * kPoundInch * kPerHour * 12.0L; }},
        {16, QStringLiteral("libra.pie/min"), 1, 7, [](W w) { return w.value(15) * kPerMinute; },
         [](long double u) { return u * kPoundInch * kPerMinute * 12.0L; }},
        {17, QStringLiteral("libra.pie/seg"), 1, 8, [](W w) { return w.value(16) * kPerMinute; },
         [](long double u) { return u * kPoundInch * 12.0L; }},
        {20, QStringLiteral("atm.cm³/seg"), 2, 2, [](W w) { return w.b() * kAtmCm3PerSecondPerWatt; },
         [](long double u) { return u * kAtmCm3; }},
        {19, QStringLiteral("atm.cm³/min"), 2, 1,
         [](W w) { return w.b() * kAtmCm3PerHourPerWatt * kPerMinute; },
         [](long double u) { return u * kAtmCm3 * kPerMinute; }},
        {21, QStringLiteral("kcal/hora"), 2, 3, [](W w) { return w.b() * kPerKilocalorie * 3600.0L; },
         [](long double u) { return u * kKilocalorie * kPerHour; }},
        {22, QStringLiteral("kcal/min"), 2, 4, [](W w) { return w.value(21) * kPerMinute; },
         [](long double u) { return u * kKilocalorie * kPerMinute; }},
        {23, QStringLiteral("kcal/seg"), 2, 5, [](W w) { return w.value(22) * kPerMinute; },
         [](long double u) { return u * kKilocalorie; }},
        {24, QStringLiteral("BTU/hora"), 2, 6, [](W w) { return w.b() * kPerBtu * 3600.0L; },
         [](long double u) { return u * kBtu * kPerHour; }},
        {25, QStringLiteral("BTU/min"), 2, 7, [](W w) { return w.b() * kPerBtu * 60.0L; },
         [](long double u) { return u * kBtu * kPerMinute; }},
        {26, QStringLiteral("BTU/seg"), 2, 8, [](W w) { return w.b() * kPerBtu; },
         [](long double u) { return u * kBtu; }},
    };
    for (int n = 1; n <= 26; ++n) s.tabOrder.push_back(n);
    return s;
}

}  // namespace

TFormPotencia::TFormPotencia(QWidget* owner) : SharedHandlerConverter(owner, powerSetup()) {}

SharedHandlerConverter::Guard TFormPotencia::guardBase(long double watts)
{
    // Tested on the atm·cm³/hour value before it is stored, so that every value
    // beyond the limit gets this answer, however large.
    if (activeEdit() == field(18) || !(watts * kAtmCm3PerHourPerWatt > kLargestAtmCm3PerHour)) return Guard::Pass;
    ShowOwnedBox(this, QStringLiteral("Vaya!"), QStringLiteral("Demasiada potencia... guapo"), MessageIcon::Warning);
    ClearUnitFields();
    return Guard::Stop;
}

}  // namespace tolvex
