// The temperature window's table: five scales around the Celsius base field.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup TemperatureUnits();

}  // namespace tolvex
