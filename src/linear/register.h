// The windows of the lengths: units, inch fractions, feet and inches, graphic units, shoe sizes.
#pragma once

namespace tolvex {

// Registers each window of this family under the menu command that opens it.
void RegisterLinearTools();

}  // namespace tolvex
