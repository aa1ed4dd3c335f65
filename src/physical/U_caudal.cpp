/*
 * Describes a flow converter of 24 units around one base, the litre per second, and hands that
 * description to the shared converter class. Each unit other than the base has two functions: one
 * computes its value from the base or from units already computed, the other turns an entered
 * value straight back into litres per second. The forward functions form chains and depend on list
 * order, while the backward ones are independent of each other. A guard on the base value refuses
 * flows that are too large.
 */
#include "U_caudal.h"

namespace tolvex {

namespace {

// The time factors serve the way back to the base: 120 litres per minute times 1/60 is 2 litres
// per second.
constexpr long double kPerMinute = 1.0L / 60.0L;
constexpr long double kPerHour = 1.0L / 3600.0L;
constexpr long double kPerDay = 1.0L / 86400.0L;
// Cubic feet and US gallons per litre are held as doubles.
constexpr double kCubicFeetPerCubicCentimetre = 1.0 / 28316.846592;
// Applied to the value of unit 21, cubic centimetres per second. The cast to long double at the
// point of use does not restore digits lost in this double, so changing its type can alter the
// last digits of the gallon and barrel values.
constexpr double kGallonsPerCubicCentimetre = 1.0 / 3785.411784;
constexpr long double kGallon = 3.785411784L;    // litres
constexpr long double kBarrel = 158.987294928L;  // litres, 42 gallons
// Barrels are derived from gallons on the way out, while kBarrel converts them back directly; the
// two agree, as 42 * 3.785411784 is 158.987294928.
constexpr long double kBarrelsPerGallon = 1.0L / 42.0L;

// Flows above this many litres per second are refused.
constexpr double kLargestFlow = 1e200;

// In each unit the first number is the identifier that value() takes, and the next two give its
// column and row. Identifiers 21 to 24 stand before 9 because cubic feet and gallons are computed
// from 21. For 1 litre per second, unit 5 is 0.001, unit 21 is 1000 and unit 9 is about 0.0353.
// Moving a unit ahead of the one it reads would break the chain.
SharedHandlerSetup flowSetup()
{
    using W = const SharedHandlerConverter&;
    SharedHandlerSetup s;
    s.title = QStringLiteral("Caudal");
    s.clientSize = QSize(609, 435);
    // Unit 1 has null functions because its value is the base itself.
    s.base = 1;
    s.reading = SharedHandlerSetup::Reading::TypingField;
    s.baseWrite = SharedHandlerSetup::BaseWrite::UnlessTypingInBase;
    s.keyDown = SharedHandlerSetup::KeyDown::DeleteOnly;
    s.maxLength = 310;
    // Rows 4 and 8 begin a new volume unit in both columns: cubic metres and cubic centimetres in
    // column 0, gallons and barrels in column 1.
    s.gapsBeforeRows = {4, 8};
    // In the base handler's order; the chains take the value written just before.
    s.units = {
        {1, QStringLiteral("litro/segundo"), 0, 0, nullptr, nullptr},
        {2, QStringLiteral("litro/minuto"), 0, 1, [](W w) { return w.b() * 60.0L; },
         [](long double u) { return u * kPerMinute; }},
        {3, QStringLiteral("litro/hora"), 0, 2, [](W w) { return w.b() * 3600.0L; },
         [](long double u) { return u * kPerHour; }},
        {4, QStringLiteral("litro/día"), 0, 3, [](W w) { return w.b() * 86400.0L; },
         [](long double u) { return u * kPerDay; }},
        {5, QStringLiteral("metro³/segundo"), 0, 4, [](W w) { return w.b() * 0.001L; },
         [](long double u) { return u * 1000.0L; }},
        {6, QStringLiteral("metro³/minuto"), 0, 5, [](W w) { return w.value(5) * 60.0L; },
         [](long double u) { return u * 0.16666666666666666667L * 100.0L; }},
        {7, QStringLiteral("metro³/hora"), 0, 6, [](W w) { return w.value(6) * 60.0L; },
         [](long double u) { return u * 0.027777777777777777777L * 10.0L; }},
        {8, QStringLiteral("metro³/día"), 0, 7, [](W w) { return w.value(7) * 24.0L; },
         [](long double u) { return u * (1.0L / 864.0L) * 10.0L; }},
        {21, QStringLiteral("centímetro³/segundo"), 0, 8, [](W w) { return w.value(5) * 1000000.0L; },
         [](long double u) { return u * 0.001L; }},
        {22, QStringLiteral("centímetro³/minuto"), 0, 9, [](W w) { return w.value(21) * 60.0L; },
         [](long double u) { return u * (1.0L / 60000.0L); }},
        {23, QStringLiteral("centímetro³/hora"), 0, 10, [](W w) { return w.value(22) * 60.0L; },
         [](long double u) { return u * (1.0L / 3600000.0L); }},
        {24, QStringLiteral("centímetro³/día"), 0, 11, [](W w) { return w.value(23) * 24.0L; },
         [](long double u) { return u * (1.0L / 86400000.0L); }},
        {9, QStringLiteral("pie³/segundo"), 1, 0,
         [](W w) { return w.value(21) * static_cast<long double>(kCubicFeetPerCubicCentimetre); },
         [](long double u) { return u * 28.316846592L; }},
        {10, QStringLiteral("pie³/minuto"), 1, 1, [](W w) { return w.value(9) * 60.0L; },
         [](long double u) { return u * 0.4719474432L; }},
        {11, QStringLiteral("pie³/hora"), 1, 2, [](W w) { return w.value(10) * 60.0L; },
         [](long double u) { return u * 0.00786579072L; }},
        {12, QStringLiteral("pie³/día"), 1, 3, [](W w) { return w.value(11) * 24.0L; },
         [](long double u) { return u * 0.00032774128L; }},
        {13, QStringLiteral("galón/segundo"), 1, 4,
         [](W w) { return w.value(21) * static_cast<long double>(kGallonsPerCubicCentimetre); },
         [](long double u) { return u * kGallon; }},
        {14, QStringLiteral("galón/minuto (USGPM)"), 1, 5, [](W w) { return w.value(13) * 60.0L; },
         [](long double u) { return u * kGallon * kPerMinute; }},
        {15, QStringLiteral("galón/hora"), 1, 6, [](W w) { return w.value(14) * 60.0L; },
         [](long double u) { return u * kGallon * kPerHour; }},
        {16, QStringLiteral("galón/día"), 1, 7, [](W w) { return w.value(15) * 24.0L; },
         [](long double u) { return u * kGallon * kPerDay; }},
        {17, QStringLiteral("barril/segundo"), 1, 8, [](W w) { return w.value(13) * kBarrelsPerGallon; },
         [](long double u) { return u * kBarrel; }},
        {18, QStringLiteral("barril/minuto"), 1, 9, [](W w) { return w.value(17) * 60.0L; },
         [](long double u) { return u * kBarrel * kPerMinute; }},
        {19, QStringLiteral("barril/hora"), 1, 10, [](W w) { return w.value(18) * 60.0L; },
         [](long double u) { return u * kBarrel * kPerHour; }},
        {20, QStringLiteral("barril/día"), 1, 11, [](W w) { return w.value(19) * 24.0L; },
         [](long double u) { return u * kBarrel * kPerDay; }},
    };
    // Tabbing follows the identifiers, not the list, so 21 to 24 come last. The bound must match
    // the highest identifier, and the numbering must stay without gaps.
    for (int n = 1; n <= 24; ++n) s.tabOrder.push_back(n);
    return s;
}

}  // namespace

TFormCaudal::TFormCaudal(QWidget* owner) : SharedHandlerConverter(owner, flowSetup()) {}

// Decides whether a base value may be converted; for a refused one, the result of
// startAgainFromOne becomes the decision.
SharedHandlerConverter::Guard TFormCaudal::guardBase(long double litresPerSecond)
{
    // The limit itself passes, and so do negative flows of any size and NaN, which fails the
    // comparison. At the limit the largest result, cubic centimetres per day, is 8.64e207, well
    // within the range of a double.
    if (!(litresPerSecond > kLargestFlow)) return Guard::Pass;
    return startAgainFromOne(QStringLiteral("Probemos con un número más chico..."));
}

}  // namespace tolvex
