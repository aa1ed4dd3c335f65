/*
 * Builds the table of an illuminance window and hands it to the shared converter. Field 1 holds
 * lumens per square metre; every other field has a pair of functions, one computing it from the
 * base through w.b() and one turning a typed number back into the base, so two other units convert
 * by way of field 1. The class itself adds a clearing step for text that is not a number.
 */
#include "U_iluminacion.h"

namespace tolvex {

namespace {

// Applied twice for an area: one lumen/pie² gives 1 / 0.3048² = 10.7639 lumen/m², and one flama
// four times that, 43.0556.
constexpr long double kFoot = 0.3048L;             // metres
constexpr long double kPerFoot = 1.0L / kFoot;     // held as a constant of its own
constexpr long double kPerSquareCentimetre = 0.0001L;

SharedHandlerSetup illuminationSetup()
{
    using W = const SharedHandlerConverter&;
    SharedHandlerSetup s;
    s.title = QStringLiteral(" Tolvex - Iluminación");
    s.clientSize = QSize(496, 247);
    s.base = 1;
    s.reading = SharedHandlerSetup::Reading::ChangedFieldByTabPosition;
    s.keyDown = SharedHandlerSetup::KeyDown::DeleteOnly;
    s.gapsBeforeRows = {3};
    // A flame is four foot-candles.
    s.units = {
        {1, QStringLiteral("lumen/m²"), 0, 0, nullptr, nullptr},
        {2, QStringLiteral("bujía-m"), 0, 1, [](W w) { return static_cast<long double>(w.b()); },
         [](long double u) { return u; }},
        {3, QStringLiteral("lux"), 0, 2, [](W w) { return static_cast<long double>(w.b()); },
         [](long double u) { return u; }},
        {4, QStringLiteral("lumen/cm²"), 0, 3, [](W w) { return w.b() * kPerSquareCentimetre; },
         [](long double u) { return u * 10000.0L; }},
        {5, QStringLiteral("bujía-cm"), 0, 4, [](W w) { return w.b() * kPerSquareCentimetre; },
         [](long double u) { return u * 10000.0L; }},
        {6, QStringLiteral("lumen/pie²"), 1, 0, [](W w) { return w.b() * kFoot * kFoot; },
         [](long double u) { return u * kPerFoot * kPerFoot; }},
        {7, QStringLiteral("bujía-pie"), 1, 1, [](W w) { return w.b() * kFoot * kFoot; },
         [](long double u) { return u * kPerFoot * kPerFoot; }},
        {8, QStringLiteral("flama"), 1, 3, [](W w) { return w.b() * kFoot * kFoot * 0.25L; },
         [](long double u) { return u * 4.0L * kPerFoot * kPerFoot; }},
        {9, QStringLiteral("fotio"), 0, 5, [](W w) { return w.b() * kPerSquareCentimetre; },
         [](long double u) { return u * 10000.0L; }},
        {10, QStringLiteral("nox"), 1, 4, [](W w) { return w.b() * 1000.0L; },
         [](long double u) { return u * 0.001L; }},
    };
    // Runs down the first column and then the second, which puts 9 (column 0, row 5) ahead of 6.
    s.tabOrder = {1, 2, 3, 4, 5, 9, 6, 7, 8, 10};
    return s;
}

}  // namespace

TFIlum::TFIlum(QWidget* owner) : SharedHandlerConverter(owner, illuminationSetup()) {}

void TFIlum::invalidText()
{
    // The shared report runs first, while the fields still hold their text; clearing earlier would
    // wipe the rejected entry before it is reported.
    SharedHandlerConverter::invalidText();
    ClearUnitFields();
}

}  // namespace tolvex
