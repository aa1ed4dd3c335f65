#include "core/tool_registry.h"

namespace tolvex {

void RegisterNumerationTools() {}

}  // namespace tolvex
