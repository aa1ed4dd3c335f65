// The tab pages of the old Andalusian measures window: "Principales" with its two
// inner pages for the first five sets, then one page a set for the other six.
#pragma once

#include <vector>

namespace tolvex::andalucia {

struct PageTab {
    const char* sheet;  // object name of the page
    const char* title;
};

inline constexpr PageTab kPrincipalPage{"TabSheet1", "Principales"};
// The pages inside "Principales": sets 1 to 3, then sets 4 and 5.
inline constexpr PageTab kLengthWeightCapacityPage{"TabSheet9", "Longitud - Peso - Capacidad"};
inline constexpr PageTab kSurfaceVolumePage{"TabSheet8", "Superficie - Volumen"};

// The pages of one set each, in tab order after "Principales".
struct SetPage {
    int set;
    PageTab tab;
};
inline constexpr SetPage kSetPages[] = {
    {6, {"TabSheet2", "Longitud"}}, {7, {"TabSheet3", "Peso"}},    {8, {"TabSheet4", "Vinos y Licores"}},
    {9, {"TabSheet5", "Áridos"}},   {10, {"TabSheet6", "Aceite"}}, {11, {"TabSheet7", "Agrarias"}},
};

// The pages that show set `set` (1 to 11), outermost first.
inline std::vector<PageTab> PagesOfSet(int set)
{
    if (set >= 1 && set <= 3) return {kPrincipalPage, kLengthWeightCapacityPage};
    if (set == 4 || set == 5) return {kPrincipalPage, kSurfaceVolumePage};
    for (const SetPage& p : kSetPages)
        if (p.set == set) return {p.tab};
    return {};
}

}  // namespace tolvex::andalucia
