#include "core/tool_registry.h"

namespace tolvex {

void RegisterLinearTools() {}

}  // namespace tolvex
