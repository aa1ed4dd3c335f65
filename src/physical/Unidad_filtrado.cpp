/*
 * Sets up a filtration speed window in which field 1, in lmh, is the hub for the other time and
 * area units. Each of those has one function from the base and one back to it, built from a time
 * factor, an area factor or both. The window also refuses a base value that is too large and
 * starts again from one.
 */
#include "Unidad_filtrado.h"

namespace tolvex {

namespace {

constexpr long double kHoursPerYear = 8766.0L;  // 365.25 days
constexpr long double kPerDayHours = 1.0L / 24.0L;
constexpr long double kPerYearHours = 1.0L / kHoursPerYear;
// One US gallon per square foot in litres per square metre, as the program has it,
// and its reciprocal, held on its own.
constexpr long double kGallonPerSquareFoot = 40.74585320172653L;
// Goes from lmh to gfh: 100 lmh shows about 2.4542 gfh. It is a separate literal, so a change to
// the gallon constant above must be made here too, or a value would not survive the round trip.
constexpr long double kPerGallonPerSquareFoot = 0.024542374779812606493L;

// Fluxes above this many lmh are refused.
constexpr double kLargestFlux = 1e200;

// Time and area factors are simply multiplied in the gallon rows: 10 gfd is 10 / 24 * 40.745853 =
// 16.9774 lmh.
SharedHandlerSetup filtrationSetup()
{
    using W = const SharedHandlerConverter&;
    SharedHandlerSetup s;
    s.title = QStringLiteral(" Velocidad de Filtrado (Filtration Speed)");
    s.clientSize = QSize(620, 184);
    s.base = 1;
    s.reading = SharedHandlerSetup::Reading::TypingField;
    s.baseWrite = SharedHandlerSetup::BaseWrite::UnlessTypingInBase;
    s.keyDown = SharedHandlerSetup::KeyDown::DeleteOnly;
    s.startEmpty = true;
    s.fieldWidth = 100;
    s.units = {
        {1, QStringLiteral("lmh (litro/(metro² hora))"), 0, 0, nullptr, nullptr},
        {2, QStringLiteral("lmd (litro/(metro² día))"), 0, 1, [](W w) { return w.b() * 24.0L; },
         [](long double u) { return u * kPerDayHours; }},
        {3, QStringLiteral("lma (litro/(metro² año))"), 0, 2, [](W w) { return w.b() * kHoursPerYear; },
         [](long double u) { return u * kPerYearHours; }},
        {4, QStringLiteral("gfh (gallon/(square foot hour))"), 1, 0,
         [](W w) { return w.b() * kPerGallonPerSquareFoot; },
         [](long double u) { return u * kGallonPerSquareFoot; }},
        {5, QStringLiteral("gfd (gallon/(square foot day))"), 1, 1,
         [](W w) { return w.b() * 24.0L * kPerGallonPerSquareFoot; },
         [](long double u) { return u * kPerDayHours * kGallonPerSquareFoot; }},
        {6, QStringLiteral("gfy (gallon/(square foot year))"), 1, 2,
         [](W w) { return w.b() * kHoursPerYear * kPerGallonPerSquareFoot; },
         [](long double u) { return u * kPerYearHours * kGallonPerSquareFoot; }},
    };
    s.tabOrder = {1, 2, 3, 4, 5, 6};
    return s;
}

}  // namespace

TForm_filtrado::TForm_filtrado(QWidget* owner) : SharedHandlerConverter(owner, filtrationSetup()) {}

SharedHandlerConverter::Guard TForm_filtrado::guardBase(long double lmh)
{
    // Exactly 1e200 passes, and so does NaN, because the test is a negated "greater than".
    // Negative fluxes of any size pass as well.
    if (!(lmh > kLargestFlux)) return Guard::Pass;
    return startAgainFromOne(QStringLiteral("Realmente necesita este número...?"));
}

}  // namespace tolvex
