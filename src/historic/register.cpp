#include "core/tool_registry.h"

#include "Unidadvalencia.h"

namespace tolvex {

void RegisterHistoricTools()
{
    RegisterTool(QStringLiteral("MedidasantiguasdeValencia1"), [](QWidget* owner) { return new TFormValencia(owner); });
}

}  // namespace tolvex
