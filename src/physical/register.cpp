#include "register.h"

#include "core/tool_registry.h"

#include "Unidadsup.h"
#include "Unidadtemp.h"
#include "Unidadvel.h"
#include "Unidadvol.h"
#include "Unidadmasa.h"
#include "Unidaddensidad.h"
#include "Unidadenergia.h"
#include "Unidadtiempo.h"
#include "Unidadpotencia.h"
#include "U_caudal.h"
#include "Unidad_filtrado.h"
#include "U_iluminacion.h"
#include "Unidaddatos.h"
#include "Unidadpeso.h"
#include "Unidadpresion.h"

#include "area_units.h"
#include "data_units.h"
#include "density_units.h"
#include "energy_units.h"
#include "filtration_units.h"
#include "flow_units.h"
#include "illumination_units.h"
#include "mass_units.h"
#include "power_units.h"
#include "pressure_units.h"
#include "temperature_units.h"
#include "time_units.h"
#include "velocity_units.h"
#include "volume_units.h"
#include "weight_units.h"

namespace tolvex {

namespace {

// Where a volume field stands, when the window tells same-named units apart: its
// frame ("G.B.", "EE.UU.") and, more closely, the group said after a caption that
// stands in more than one of them ("EE.UU. seco").
std::map<int, QString> VolumePlaces()
{
    std::map<int, QString> places;
    for (const UnitFrame& frame : VolumeFrames())
        if (!frame.heading.isEmpty())
            for (const UnitPlacement& u : frame.units) places[u.number] = frame.heading;
    for (const auto& [number, group] : VolumeSpokenGroups()) places[number] = group;
    return places;
}

}  // namespace

void RegisterPhysicalTools()
{
    DeclareTool(ConverterTool<TFormVel>(QStringLiteral("Velocidad1"), VelocityUnits));
    DeclareTool(ConverterTool<TFormTemp>(QStringLiteral("Unidades1"), TemperatureUnits));
    // The linked windows have no base field: the finder tells quantities in the SI
    // unit (the kilogram in the weight window).
    DeclareTool(QuantityIn(3, LinkedTool<TFormSup>(QStringLiteral("Superficie1"), AreaUnits, AreaNetwork,
                                                    ToolVariant::Guarded)));
    ToolDeclaration volume = LinkedTool<TFormVol>(QStringLiteral("Volumenycapacidad1"), VolumeUnits, VolumeNetwork);
    volume.unitPlaces = VolumePlaces;
    DeclareTool(QuantityIn(1, std::move(volume)));
    DeclareTool(ConverterTool<TFormMasa>(QStringLiteral("Masa1"), MassUnits));
    DeclareTool(ConverterTool<TFormDensidad>(QStringLiteral("Densidad1"), DensityUnits));
    DeclareTool(ConverterTool<TFormEnergia>(QStringLiteral("Energa1"), EnergyUnits));
    DeclareTool(ConverterTool<TFormTiempo>(QStringLiteral("Tiempo1"), TimeUnits));
    DeclareTool(ConverterTool<TFormPotencia>(QStringLiteral("Potencia"), PowerUnits));
    DeclareTool(ConverterTool<TFormCaudal>(QStringLiteral("Caudal1"), FlowUnits));
    DeclareTool(ConverterTool<TForm_filtrado>(QStringLiteral("VelocidaddeFiltrado1"), FiltrationUnits));
    DeclareTool(ConverterTool<TFIlum>(QStringLiteral("Iluminacin1"), IlluminationUnits));
    DeclareTool(ConverterTool<TFormDatos>(QStringLiteral("Datos1"), DataUnits));
    DeclareTool(QuantityIn(2, LinkedTool<TFormPeso>(QStringLiteral("Peso1"), WeightUnits, WeightNetwork)));
    DeclareTool(QuantityIn(4, LinkedTool<TFormPresion>(QStringLiteral("P1"), PressureUnits, PressureNetwork)));
}

}  // namespace tolvex
