// The time window's table: 25 units of time around the second, shown unrounded,
// with a guard on the atomic unit of time.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup TimeUnits();

}  // namespace tolvex
