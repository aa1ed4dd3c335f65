/*
 * Hands the energy table to StandardConverter and adds no behaviour here.
 */
#include "Unidadenergia.h"

#include "energy_units.h"

namespace tolvex {

TFormEnergia::TFormEnergia(QWidget* owner) : StandardConverter(owner, EnergyUnits()) {}

}  // namespace tolvex
