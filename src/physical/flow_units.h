// The flow rate window's table: six volumes per second, minute, hour and day
// around the litre per second base field.
#pragma once

#include "core/shared_handler_converter.h"

namespace tolvex {

SharedHandlerSetup FlowUnits();

}  // namespace tolvex
