#include "unit_tables.h"

#include "prefix_units.h"

namespace tolvex {

std::vector<CommandUnits> NumerationUnitTables()
{
    // The command names are those of register.cpp.
    return {
        {QStringLiteral("Prefijos1"), Placements(PrefixUnits())},
    };
}

}  // namespace tolvex
