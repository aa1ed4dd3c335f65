#include "core/tool_registry.h"

#include "Colorohm.h"

namespace tolvex {

void RegisterElectricalTools()
{
    RegisterTool(QStringLiteral("CdigoResistencias1"), [](QWidget* owner) { return new TForm_resistencias(owner); });
}

}  // namespace tolvex
