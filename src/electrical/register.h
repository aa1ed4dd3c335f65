// The windows of electricity and steel: resistor colours, cables, conductors, bars, meshes.
#pragma once

namespace tolvex {

// Registers each window of this family under the menu command that opens it.
void RegisterElectricalTools();

}  // namespace tolvex
