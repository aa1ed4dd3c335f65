// The density window's table: 15 units of mass per volume around the kilogram per
// cubic metre, every value shown to 7 decimals, with a guard on the pound per cubic yard.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup DensityUnits();

}  // namespace tolvex
