/*
 * Hands the density table to StandardConverter and adds no behaviour here.
 */
#include "Unidaddensidad.h"

#include "density_units.h"

namespace tolvex {

TFormDensidad::TFormDensidad(QWidget* owner) : StandardConverter(owner, DensityUnits()) {}

}  // namespace tolvex
