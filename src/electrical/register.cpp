#include "core/tool_registry.h"

namespace tolvex {

void RegisterElectricalTools()
{
}

}  // namespace tolvex
