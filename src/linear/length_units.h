// The length window as data: its unit fields, what the window is built from and
// what a list of the program's units reads, and its network of links, which the
// window installs and which tells what the window shows without building it.
#pragma once

#include "core/link_table.h"
#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The length window's fields in table order, which is also their tab order.
std::vector<UnitPlacement> LengthUnits();

// The flags of the length network, one per field that runs at most once per update.
enum LengthFlag {
    CentimetreFlag,
    FathomFlag,
    MillimetreFlag,
    AstronomicalUnitFlag,
    LightYearFlag,
    ParsecFlag,
    MilFlag,
    MyriametreFlag,
    HectometreFlag,
    DecametreFlag,
    DecimetreFlag,
    LengthFlags
};

// The centimetre joins the metric series, the fathom the inch-pound units; fields
// that are typed into hand the update on to a neighbour by making it ActiveEdit.
// The guards of the millimetre and mil fields are the window's.
LinkNetwork LengthNetwork();

}  // namespace tolvex
