// The unit fields of the physical converter windows by the menu command that opens
// each, read from their tables without building a window.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// One entry per window; each window's fields in table order.
std::vector<CommandUnits> PhysicalUnitTables();

}  // namespace tolvex
