#include "core/tool_registry.h"

#include "Unidadv.h"

namespace tolvex {

void RegisterLinearTools()
{
    RegisterTool(QStringLiteral("Longitud1"), [](QWidget* owner) { return new TForm3(owner); });
}

}  // namespace tolvex
