/*
 * Builds the temperature window from its unit table and keeps field 4's caption red below zero,
 * navy from zero up.
 */
#include "Unidadtemp.h"

#include "temperature_units.h"

#include <QLabel>

namespace tolvex {

TFormTemp::TFormTemp(QWidget* owner) : StandardConverter(owner, TemperatureUnits()) { SetClientSize(this, {356, 246}); }

void TFormTemp::valueShown(NumericEdit* f)
{
    if (f->number() != 4) return;
    SetCaption(caption(4), nullptr, QString(), value(4) < 0 ? colours::red : colours::navy);
}

}  // namespace tolvex
