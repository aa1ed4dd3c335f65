#include "core/tool_registry.h"

namespace tolvex {

void RegisterHistoricTools()
{
}

}  // namespace tolvex
