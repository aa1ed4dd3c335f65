#include "U_caudal.h"

#include "flow_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Flows above this many litres per second are refused.
constexpr double kLargestFlow = 1e200;

}  // namespace

TFormCaudal::TFormCaudal(QWidget* owner) : SharedHandlerConverter(owner, FlowUnits())
{
    for (NumericEdit* f : unitFields()) f->setMaxLength(310);
}

SharedHandlerConverter::Guard TFormCaudal::guardBase(Extended litresPerSecond)
{
    if (!(litresPerSecond > kLargestFlow)) return Guard::Pass;
    return startAgainFromOne(QStringLiteral("Probemos con un número más chico..."));
}

}  // namespace tolvex
