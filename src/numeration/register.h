// The windows of numbers: prefixes, bases, Roman numerals, numbers in words, angles, trigonometry.
#pragma once

namespace tolvex {

// Registers each window of this family under the menu command that opens it.
void RegisterNumerationTools();

}  // namespace tolvex
