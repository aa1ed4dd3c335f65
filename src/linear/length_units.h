// The unit fields of the length window, as data: what the window is built from,
// and what a list of the program's units reads without building the window.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The length window's fields in table order, which is also their tab order.
std::vector<UnitPlacement> LengthUnits();

}  // namespace tolvex
