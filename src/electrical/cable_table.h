// American Wire Gauge sizes and IEC 60228 conductor sections, and which sizes of
// one table approximately match those of the other. Plain C++.
#pragma once

#include <array>
#include <vector>

namespace tolvex::electrical {

// One row of either table. Rows are numbered 1 to 24 (AWG, top to bottom) and 25
// to 39 (IEC, largest section first); `panel` is the number of the row's panel.
struct CableRow {
    int number;
    int panel;
    int height;          // pixels, so that matching rows stand roughly level
    const char* first;   // AWG: the gauge; IEC: the section
    const char* second;  // AWG: the section in mm²; IEC: the maximum current
};
extern const std::array<CableRow, 24> AwgRows;
extern const std::array<CableRow, 15> IecRows;

inline constexpr int kFirstAwgRow = 1;
inline constexpr int kLastAwgRow = 24;
inline constexpr int kFirstIecRow = 25;
inline constexpr int kLastIecRow = 39;

// The rows of the other table that row `number` matches, top to bottom; empty
// for a number that is no row. The relation is symmetric.
std::vector<int> CableMatches(int number);

}  // namespace tolvex::electrical
