// The unit fields of the weight window, as data: what the window is built from,
// and what a list of the program's units reads without building the window.
#pragma once

#include "core/unit_placement.h"

#include <vector>

namespace tolvex {

// The weight window's frames, in tab order: force, metric, troy and avoirdupois.
std::vector<UnitFrame> WeightFrames();
// Their fields, frame after frame.
std::vector<UnitPlacement> WeightUnits();

}  // namespace tolvex
