// The power window's table: 26 units of power around the watt base field.
#pragma once

#include "core/shared_handler_converter.h"
#include "core/extended.h"

namespace tolvex {

// atm·cm³/hour in one watt: the factor of the field the window guards.
constexpr Extended kAtmCm3PerHourPerWatt = 35529.237601776460785L;

SharedHandlerSetup PowerUnits();

}  // namespace tolvex
