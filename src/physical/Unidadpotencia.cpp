#include "Unidadpotencia.h"

#include "power_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// The atm·cm³/hour field refuses values above this.
constexpr double kLargestAtmCm3PerHour = 1e300;

}  // namespace

TFormPotencia::TFormPotencia(QWidget* owner) : SharedHandlerConverter(owner, PowerUnits()) {}

// Every key going down makes its field the one the update starts in.
bool TFormPotencia::keyDownActivates(const QKeyEvent*) const { return true; }

// The shared handler leaves the base field alone while the update started there or
// the base handler is writing.
bool TFormPotencia::writesBase() const { return activeEdit() != baseField() && !propagating(); }

SharedHandlerConverter::Guard TFormPotencia::guardBase(Extended watts)
{
    // Tested on the atm·cm³/hour value before it is stored, so that every value
    // beyond the limit gets this answer, however large.
    if (activeEdit() == field(18) || !(watts * kAtmCm3PerHourPerWatt > kLargestAtmCm3PerHour)) return Guard::Pass;
    ShowOwnedBox(this, QStringLiteral("Vaya!"), QStringLiteral("Demasiada potencia... guapo"), MessageIcon::Warning);
    ClearUnitFields();
    return Guard::Stop;
}

}  // namespace tolvex
