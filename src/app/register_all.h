// Fills the tool registry with every family's windows and the program's own
// (the about window, the web currency converter where the web helper is built).
#pragma once

namespace tolvex {

void RegisterAllTools();

}  // namespace tolvex
