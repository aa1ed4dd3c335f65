// The windows of health: body mass index, heat sensation, clinical data.
#pragma once

namespace tolvex {

// Registers each window of this family under the menu command that opens it.
void RegisterHealthTools();

}  // namespace tolvex
