#include "core/tool_registry.h"

namespace tolvex {

void RegisterAllTools()
{
    RegisterPhysicalTools();
    RegisterLinearTools();
    RegisterNumerationTools();
    RegisterHealthTools();
}

}  // namespace tolvex
