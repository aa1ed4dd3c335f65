#include "Unidadtiempo.h"

#include "time_units.h"

namespace tolvex {

namespace {

constexpr int kMonth = 6;
constexpr int kElemental = 17;

}  // namespace

TFormTiempo::TFormTiempo(QWidget* owner) : StandardConverter(owner, TimeUnits())
{
    field(9)->setMaxLength(50);
}

// Emptying the month field, or leaving it unfinished, changes nothing else.
bool TFormTiempo::emptyClears(const NumericEdit* f) const { return f->number() != kMonth; }

// The elemental unit's own guard, on its value whether typed or written from the
// seconds: the window starts again from one second, typed into the seconds field.
void TFormTiempo::fieldRead(NumericEdit* f)
{
    if (f->number() != kElemental || !(value(kElemental) > OverflowLimit)) return;
    ShowPlainMessage(QStringLiteral("Este valor excede la capacidad de cálculo,\nlo siento"));
    setValue(kElemental, 0.0);
    startAgainIn(field(1), QStringLiteral("1"), 100);
}

}  // namespace tolvex
