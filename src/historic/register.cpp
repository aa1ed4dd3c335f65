#include "register.h"

#include "core/tool_registry.h"

#include "Unidadandalucia.h"
#include "Unidadvalencia.h"

namespace tolvex {

void RegisterHistoricTools()
{
    RegisterTool(QStringLiteral("MedidasantiguasdeAndaluca1"), [](QWidget* owner) { return new TFormAndalucia(owner); });
    RegisterTool(QStringLiteral("MedidasantiguasdeValencia1"), [](QWidget* owner) { return new TFormValencia(owner); });
}

}  // namespace tolvex
