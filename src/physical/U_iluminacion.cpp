/*
 * Runs the shared converter on the illumination table, and clears the unit fields after invalid
 * text.
 */
#include "U_iluminacion.h"

#include "illumination_units.h"

namespace tolvex {

TFIlum::TFIlum(QWidget* owner) : SharedHandlerConverter(owner, IlluminationUnits()) {}

void TFIlum::invalidText()
{
    SharedHandlerConverter::invalidText();
    ClearUnitFields();
}

}  // namespace tolvex
