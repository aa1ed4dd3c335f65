#include "Unidad_filtrado.h"

#include "filtration_units.h"

namespace tolvex {

namespace {

// Fluxes above this many lmh are refused.
constexpr double kLargestFlux = 1e200;

}  // namespace

// The fields are narrower than in the other windows, beside their long captions
// (they start empty, as the table says).
TForm_filtrado::TForm_filtrado(QWidget* owner) : SharedHandlerConverter(owner, FiltrationUnits())
{
    for (NumericEdit* f : unitFields()) f->setFixedWidth(100);
}

SharedHandlerConverter::Guard TForm_filtrado::guardBase(long double lmh)
{
    // Exactly 1e200 passes, and so does NaN, because the test is a negated "greater than".
    // Negative fluxes of any size pass as well.
    if (!(lmh > kLargestFlux)) return Guard::Pass;
    return startAgainFromOne(QStringLiteral("Realmente necesita este número...?"));
}

}  // namespace tolvex
