// Unit fields in frames, as data: the windows whose fields stand in group boxes
// (volume, weight) list each frame with the fields inside it.
#pragma once

#include "core/unit_placement.h"

#include <QString>

#include <vector>

namespace tolvex {

// A group box in the window's unit grid, at `column`, `row` and `rowSpan` rows
// high, with the fields of `units` placed in its own grid.
struct UnitFrame {
    QString heading{};         // shown on the frame; may be empty
    QString accessibleName{};  // said for the frame; none when empty
    int column = 0;
    int row = 0;
    int rowSpan = 1;
    std::vector<UnitPlacement> units{};
};

// Every frame's fields, frame after frame: the window's table order.
inline std::vector<UnitPlacement> UnitsOf(const std::vector<UnitFrame>& frames)
{
    std::vector<UnitPlacement> units;
    for (const UnitFrame& frame : frames) units.insert(units.end(), frame.units.begin(), frame.units.end());
    return units;
}

}  // namespace tolvex
