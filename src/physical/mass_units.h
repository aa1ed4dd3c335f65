// The mass window's table: 27 units of mass around the kilogram base field, shown
// unrounded, with a guard on the oxygen-scale atomic mass unit.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

StandardConverterSetup MassUnits();

}  // namespace tolvex
