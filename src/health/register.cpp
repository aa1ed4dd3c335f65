#include "core/tool_registry.h"

namespace tolvex {

void RegisterHealthTools() {}

}  // namespace tolvex
