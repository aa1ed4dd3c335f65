// The area window as data: its unit fields, what the window is built from and what
// a list of the program's units reads, and its network of links, which the window
// installs and which tells what the window shows without building it.
#pragma once

#include "core/link_table.h"
#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The area window's fields in table order, which is also their tab order.
std::vector<UnitPlacement> AreaUnits();

// The flags of the area network: the busy flags of its five hubs.
enum AreaFlag { SquareKilometreFlag, HectareFlag, SquareMetreFlag, SquareCentimetreFlag, SquareInchFlag, AreaFlags };

// A chain of hubs, km² – ha – m² – cm² – sq in, each writing its neighbours in the
// chain and a few leaves; each leaf converts only what is typed into it, into its hub.
LinkNetwork AreaNetwork();

}  // namespace tolvex
