/*
 * Gathers the unit fields of the physical converters that work round a base field, keyed by menu
 * command. Surface, volume, weight and pressure, which are registered as linked tools, have no
 * entry here.
 */
#include "unit_tables.h"

#include "data_units.h"
#include "density_units.h"
#include "energy_units.h"
#include "filtration_units.h"
#include "flow_units.h"
#include "illumination_units.h"
#include "mass_units.h"
#include "power_units.h"
#include "temperature_units.h"
#include "time_units.h"
#include "velocity_units.h"

namespace tolvex {

// Builds each converter's setup afresh and keeps just what Placements takes from it. The rows
// follow the registration order, and a converter added there needs a row here too.
std::vector<CommandUnits> PhysicalUnitTables()
{
    // The command names are those of register.cpp.
    return {
        {QStringLiteral("Velocidad1"), Placements(VelocityUnits())},
        {QStringLiteral("Unidades1"), Placements(TemperatureUnits())},
        {QStringLiteral("Masa1"), Placements(MassUnits())},
        {QStringLiteral("Densidad1"), Placements(DensityUnits())},
        {QStringLiteral("Energa1"), Placements(EnergyUnits())},
        {QStringLiteral("Tiempo1"), Placements(TimeUnits())},
        {QStringLiteral("Potencia"), Placements(PowerUnits())},
        {QStringLiteral("Caudal1"), Placements(FlowUnits())},
        {QStringLiteral("VelocidaddeFiltrado1"), Placements(FiltrationUnits())},
        {QStringLiteral("Iluminacin1"), Placements(IlluminationUnits())},
        {QStringLiteral("Datos1"), Placements(DataUnits())},
    };
}

}  // namespace tolvex
