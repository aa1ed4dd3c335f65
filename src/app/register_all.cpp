#include "core/tool_registry.h"

namespace tolvex {

void RegisterAllTools()
{
    RegisterPhysicalTools();
    RegisterLinearTools();
    RegisterNumerationTools();
    RegisterHealthTools();
    RegisterElectricalTools();
    RegisterHistoricTools();
}

}  // namespace tolvex
