#include "Unidadmasa.h"

#include "mass_units.h"

namespace tolvex {

// The update starts in the tonne field until a key goes down.
TFormMasa::TFormMasa(QWidget* owner) : StandardConverter(owner, MassUnits()) { setActiveEdit(field(1)); }

}  // namespace tolvex
