// Where a unit field stands in its converter window, and the unit fields of a
// window listed by the menu command that opens it: the data a window is made from,
// readable without building the window (the unit finder lists them).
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

// The unit fields of the converter window opened by `command`, in the window's
// table order.
struct CommandUnits {
    QString command;
    std::vector<UnitPlacement> units;
};

}  // namespace tolvex
