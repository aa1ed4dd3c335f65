// The volume window as data: its unit fields, what the window is built from and
// what a list of the program's units reads, and its network of links, which the
// window installs and which tells what the window shows without building it.
#pragma once

#include "core/link_table.h"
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

// The flags of the volume network: the busy flags of its five hubs.
enum VolumeFlag { CubicCentimetreFlag, WaterLitreFlag, CubicInchFlag, CubicFootFlag, ImperialGallonFlag, VolumeFlags };

// Five hubs (cm³, litre of water at 4 °C, cubic inch, cubic foot, imperial gallon)
// join the others, each field linked to a few neighbours. The cubic-centimetre hub's
// guard (Step::Guard) is the window's.
LinkNetwork VolumeNetwork();

}  // namespace tolvex
