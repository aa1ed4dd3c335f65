// The windows of the physical quantities: surface, volume, mass, temperature, speed and the rest.
#pragma once

namespace tolvex {

// Registers each window of this family under the menu command that opens it.
void RegisterPhysicalTools();

}  // namespace tolvex
