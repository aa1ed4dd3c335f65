#include "core/tool_registry.h"

#include "Unidadtemp.h"
#include "Unidadvel.h"

namespace tolvex {

void RegisterPhysicalTools()
{
    RegisterTool(QStringLiteral("Velocidad1"), [](QWidget* owner) { return new TFormVel(owner); });
    RegisterTool(QStringLiteral("Unidades1"), [](QWidget* owner) { return new TFormTemp(owner); });
}

}  // namespace tolvex
