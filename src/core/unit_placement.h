// Where a unit field stands in its converter window (alone or in a frame of
// fields), and the unit fields of a window listed by the menu command that opens
// it: the data a window is made from, readable without building the window (the
// unit finder lists them).
#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace tolvex {

// A unit field: "Edit<number>" with its caption in `colour`, in grid column
// `column` (the caption in grid column 2*column, the field in 2*column + 1) and
// row `row`.
struct UnitPlacement {
    int number = 0;
    QString caption;
    int column = 0;
    int row = 0;
    QColor colour{0, 0, 128};
};

// A group box of unit fields in a window's unit grid, at `column`, `row` and
// `rowSpan` rows high, with the fields of `units` placed in its own grid.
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

// Where the unit fields of a window's table stand, in table order: the placement
// of each of its rows (any table whose rows carry a `place`).
template <class Table>
std::vector<UnitPlacement> Placements(const Table& table)
{
    std::vector<UnitPlacement> places;
    places.reserve(table.units.size());
    for (const auto& row : table.units) places.push_back(row.place);
    return places;
}

// The unit fields of the converter window opened by `command`, in the window's
// table order.
struct CommandUnits {
    QString command;
    std::vector<UnitPlacement> units;
};

}  // namespace tolvex
