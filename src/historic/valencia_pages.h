// The tab pages of the old Valencian measures window: a page for each of the first
// five groups, titled with the group's name, then one page that holds the wine and
// oil groups side by side, each in a frame titled with its name.
#pragma once

#include "valencia_rules.h"

#include <cstddef>
#include <vector>

namespace tolvex::valencia {

inline constexpr std::size_t kFirstLiquidGroup = 5;  // "Vino", then "Aceite"
inline constexpr const char* kLiquidsPage = "Líquidos";

// The page and frame titles that show group number `index` of Groups(), outermost first.
inline std::vector<const char*> PlacesOfGroup(std::size_t index)
{
    const char* name = Groups().at(index).name;
    if (index < kFirstLiquidGroup) return {name};
    return {kLiquidsPage, name};
}

}  // namespace tolvex::valencia
