#include "Unidadv.h"

#include "length_units.h"

#include <QApplication>
#include <QTimer>

namespace tolvex {

TForm3::TForm3(QWidget* owner) : LinkedConverter(owner)
{
    const std::vector<NumericEdit*> order = addUnits(LengthUnits());
    for (NumericEdit* f : order) f->setMaxLength(310);
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QString::fromUtf8(Title));
    SetClientSize(this, {590, 396});

    install(LengthNetwork(), {&CentimetreBusy, &FathomBusy, &MillimetreBusy, &AstronomicalUnitBusy, &LightYearBusy,
                              &ParsecBusy, &MilBusy, &MyriametreBusy, &HectometreBusy, &DecametreBusy, &DecimetreBusy});
}

// Millimetres above the limit start again from one metre, and the update goes on;
// thousandths of an inch above it start again and stop it.
bool TForm3::guardField(NumericEdit* f)
{
    if (value(f) <= BigNumberLimit) return true;
    BigNumberReset();
    return f->number() != 18;
}

// The guarded write of the millimetres into the centimetres.
void TForm3::linkFailed(NumericEdit*, const Link&) { CentimetresTooLarge(); }

// Start again from one metre: the "1" is typed into the metre field half a
// second later, with a beep.
void TForm3::BigNumberReset()
{
    ShowOwnedBox(this, QStringLiteral("Vaya!"), QStringLiteral("¡Qué número más grande tienes...!"),
                 MessageIcon::Warning);
    setValue(2, 1.0);
    startAgainIn(field(2), QStringLiteral("1"), 500);
    QTimer::singleShot(500, this, [] { QApplication::beep(); });
}

// Centimetres beyond what can be shown: start again from 100 cm, typed into the
// centimetre field once this update is over.
void TForm3::CentimetresTooLarge() { ResetToHundred(field(3), QStringLiteral("Esto así no funciona... ")); }

}  // namespace tolvex
