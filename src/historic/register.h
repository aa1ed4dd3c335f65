// The windows of the old measures of Andalusia and Valencia.
#pragma once

namespace tolvex {

// Registers each window of this family under the menu command that opens it.
void RegisterHistoricTools();

}  // namespace tolvex
