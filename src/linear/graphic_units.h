// The unit fields of the graphic units window, as data: what the window is built
// from, and what a list of the program's units reads without building the window.
#pragma once

#include "core/unit_placement.h"
#include "linear/graphic_rules.h"

#include <vector>

namespace tolvex {

// The graphic units window's fields in table order, which is also their tab order.
std::vector<UnitPlacement> GraphicUnits();

// The unit of a field of the window (Edit1 and any other number: the twip).
linear::GraphicUnit GraphicUnitOfField(int number);

// The fields in the order the twip field writes them.
inline constexpr int kGraphicWriteOrder[] = {2, 3, 4, 5, 6, 7};

}  // namespace tolvex
