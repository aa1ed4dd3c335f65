// The filtration speed window's table: litres per square metre and US gallons per
// square foot, each per hour, day and year, around the lmh base field.
#pragma once

#include "core/shared_handler_converter.h"

namespace tolvex {

SharedHandlerSetup FiltrationUnits();

}  // namespace tolvex
