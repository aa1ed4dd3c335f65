// The velocity window's table: nine units of speed around the km/h base field.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup VelocityUnits();

}  // namespace tolvex
