// The illumination window's table: ten units of illuminance around the lumen per
// square metre base field.
#pragma once

#include "core/shared_handler_converter.h"

namespace tolvex {

SharedHandlerSetup IlluminationUnits();

}  // namespace tolvex
