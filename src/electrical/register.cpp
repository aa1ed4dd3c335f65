#include "register.h"

#include "core/tool_registry.h"

#include "Colorohm.h"
#include "U_cables.h"
#include "U_secc_conductor.h"
#include "Unidadhierros.h"
#include "Unidadmallas.h"

namespace tolvex {

void RegisterElectricalTools()
{
    RegisterTool(QStringLiteral("CdigoResistencias1"), [](QWidget* owner) { return new TForm_resistencias(owner); });
    RegisterTool(QStringLiteral("ClculodeConductores1"), [](QWidget* owner) { return new TFormSeeccCables(owner); });
    RegisterTool(QStringLiteral("Cables1"), [](QWidget* owner) { return new TFormCables(owner); });
    RegisterTool(QStringLiteral("Redondos1"), [](QWidget* owner) { return new TFormHierros(owner); });
    RegisterTool(QStringLiteral("Mallas1"), [](QWidget* owner) { return new TFormMallas(owner); });
}

}  // namespace tolvex
