// The pressure window as data: its unit fields, what the window is built from and
// what a list of the program's units reads, and its network of links, which the
// window installs and which tells what the window shows without building it.
#pragma once

#include "core/link_table.h"
#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The pressure window's fields in table order, which is also their tab order.
std::vector<UnitPlacement> PressureUnits();

// The flags of the pressure network: the pascal hub's busy flag (the base field's
// is the window's Propagating, PropagatingFlag).
enum PressureFlag { PascalHubFlag, PressureFlags };

// How deep the pascal hub may run inside itself.
inline constexpr int PascalHubDepth = 8;

// The physical atmosphere Edit1 writes every other field but the hectopascal and
// kilopascal, which only the pascal hub Edit4 writes; every other field converts
// into the base field. The base field's guard and the way each field reads what is
// typed are the window's.
LinkNetwork PressureNetwork();

}  // namespace tolvex
