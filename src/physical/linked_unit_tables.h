// The unit fields of the physical windows built on the link network (area,
// volume, weight and pressure), listed by the menu command that opens each.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

std::vector<CommandUnits> LinkedUnitTables();

}  // namespace tolvex
