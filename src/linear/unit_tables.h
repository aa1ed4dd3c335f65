// The unit fields of the length windows that are plain tables of unit fields
// (length, graphic units), listed by the menu command that opens each.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

std::vector<CommandUnits> LinearUnitTables();

}  // namespace tolvex
