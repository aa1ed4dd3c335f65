// The energy window's table: 29 units of energy, work and quantity of heat around
// the joule, shown unrounded.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup EnergyUnits();

}  // namespace tolvex
