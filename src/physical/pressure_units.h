// The unit fields of the pressure window, as data: what the window is built from,
// and what a list of the program's units reads without building the window.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The pressure window's fields in table order, which is also their tab order.
std::vector<UnitPlacement> PressureUnits();

}  // namespace tolvex
