/*
 * Builds the speed window from its unit table at 573 by 231.
 */
#include "Unidadvel.h"

#include "velocity_units.h"

namespace tolvex {

TFormVel::TFormVel(QWidget* owner) : StandardConverter(owner, VelocityUnits()) { SetClientSize(this, {573, 231}); }

}  // namespace tolvex
