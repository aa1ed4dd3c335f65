/*
 * Gathers the length and graphic unit tables into one list, built anew on each call.
 */
#include "unit_tables.h"

#include "graphic_units.h"
#include "length_units.h"

namespace tolvex {

std::vector<CommandUnits> LinearUnitTables()
{
    return {
        {QStringLiteral("Longitud1"), LengthUnits()},
        {QStringLiteral("Grficas1"), GraphicUnits()},
    };
}

}  // namespace tolvex
