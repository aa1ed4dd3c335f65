#include "core/tool_registry.h"

#include "Unidadsup.h"
#include "Unidadtemp.h"
#include "Unidadvel.h"
#include "Unidadvol.h"
#include "Unidadmasa.h"
#include "Unidaddensidad.h"
#include "Unidadenergia.h"
#include "Unidadtiempo.h"

namespace tolvex {

void RegisterPhysicalTools()
{
    RegisterTool(QStringLiteral("Velocidad1"), [](QWidget* owner) { return new TFormVel(owner); });
    RegisterTool(QStringLiteral("Unidades1"), [](QWidget* owner) { return new TFormTemp(owner); });
    RegisterTool(QStringLiteral("Superficie1"), [](QWidget* owner) { return new TFormSup(owner); });
    RegisterTool(QStringLiteral("Volumenycapacidad1"), [](QWidget* owner) { return new TFormVol(owner); });
    RegisterTool(QStringLiteral("Masa1"), [](QWidget* owner) { return new TFormMasa(owner); });
    RegisterTool(QStringLiteral("Densidad1"), [](QWidget* owner) { return new TFormDensidad(owner); });
    RegisterTool(QStringLiteral("Energa1"), [](QWidget* owner) { return new TFormEnergia(owner); });
    RegisterTool(QStringLiteral("Tiempo1"), [](QWidget* owner) { return new TFormTiempo(owner); });
}

}  // namespace tolvex
