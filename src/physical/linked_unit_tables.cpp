/*
 * Returns a new list on each call, pairing a command name with the placements its unit function
 * builds at that moment.
 */
#include "linked_unit_tables.h"

#include "area_units.h"
#include "pressure_units.h"
#include "volume_units.h"
#include "weight_units.h"

namespace tolvex {

std::vector<CommandUnits> LinkedUnitTables()
{
    return {
        {QStringLiteral("Superficie1"), AreaUnits()},
        {QStringLiteral("Volumenycapacidad1"), VolumeUnits()},
        {QStringLiteral("Peso1"), WeightUnits()},
        {QStringLiteral("P1"), PressureUnits()},
    };
}

}  // namespace tolvex
