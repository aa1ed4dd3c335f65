// The weight window as data: its unit fields, what the window is built from and
// what a list of the program's units reads, and its network of links, which the
// window installs and which tells what the window shows without building it.
#pragma once

#include "core/link_table.h"
#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The weight window's frames, in tab order: force, metric, troy and avoirdupois.
std::vector<UnitFrame> WeightFrames();
// Their fields, frame after frame.
std::vector<UnitPlacement> WeightUnits();

// The flags of the weight network: the busy flags of its two hubs.
enum WeightFlag { GramFlag, PoundFlag, WeightFlags };

// Two hubs, the gram field and the avoirdupois pound field, write each other and
// every other field; those fields convert only what is typed into them. How each
// field reads what is typed, and the grain field's guard, are the window's.
LinkNetwork WeightNetwork();

}  // namespace tolvex
