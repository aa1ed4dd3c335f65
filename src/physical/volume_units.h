// The unit fields of the volume window, as data: what the window is built from,
// and what a list of the program's units reads without building the window.
#pragma once

#include "core/unit_placement.h"

#include <map>
#include <vector>

namespace tolvex {

// The volume window's frames, in tab order: the metric, cubic inch-pound and
// water-based units on the left, the British and US measures on the right.
std::vector<UnitFrame> VolumeFrames();
// Their fields, frame after frame.
std::vector<UnitPlacement> VolumeUnits();
// Said by assistive technology after the caption, by field number, where the same
// caption stands in more than one frame ("cuarto [qt]" British, US liquid, US dry).
std::map<int, QString> VolumeSpokenGroups();

}  // namespace tolvex
