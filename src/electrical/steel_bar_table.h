// Corrugated steel bars for reinforced concrete: per diameter, the weight per
// metre and the cross-section of 1 to 10 bars, as printed in the table (comma as
// the decimal mark). Plain C++.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tolvex::electrical {

inline constexpr int kSteelBarRows = 13;
inline constexpr int kMaxBars = 10;

struct SteelBarRow {
    const char* diameter;                  // mm
    const char* weight;                    // kg/m
    std::array<const char*, kMaxBars> sections;  // cm² for 1 to 10 bars
};
extern const std::array<SteelBarRow, kSteelBarRows> SteelBarTable;

// The text put on the clipboard for a cell's caption: its first "," becomes the
// decimal separator.
std::string SteelBarCopyText(std::string_view caption, char separator);

}  // namespace tolvex::electrical
