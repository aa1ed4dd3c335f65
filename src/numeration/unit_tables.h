// The unit fields of the numeration converter windows by the menu command that
// opens each, read from their tables without building a window.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

std::vector<CommandUnits> NumerationUnitTables();

}  // namespace tolvex
