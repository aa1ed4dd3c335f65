// The further names the unit finder knows some converter units by: the symbols
// and Spanish names a person types for them that their captions do not show
// ("mph", "°F", "libra"). Data beside the catalogue, by command and field.
#pragma once

#include "core/unit_search.h"

#include <vector>

namespace tolvex {

// Adds the further names to the entries of the fields they belong to.
void AddFinderAliases(std::vector<CatalogueEntry>& entries);

}  // namespace tolvex
