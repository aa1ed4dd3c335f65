#include "Unidadpresion.h"

#include "pressure_units.h"

#include <QGridLayout>

namespace tolvex {

TFormPresion::TFormPresion(QWidget* owner) : LinkedConverter(owner)
{
    const std::vector<NumericEdit*> order = addUnits(PressureUnits());
    for (NumericEdit* f : order) f->setFixedWidth(121);
    unitGrid()->setVerticalSpacing(6);
    unitGrid()->setHorizontalSpacing(6);
    setActiveEdit(field(1));
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QString::fromUtf8(Title));
    layout()->setContentsMargins(8, 8, 8, 8);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(ClientWidth, ClientHeight);

    install(PressureNetwork(), {&PaHubBusy});
}

// Every key, down or typed, starts a new update.
void TFormPresion::StartKey(NumericEdit* f)
{
    PaHubBusy = false;
    setPropagating(false);
    setActiveEdit(f);
}

void TFormPresion::keyDown(NumericEdit* f, QKeyEvent*) { StartKey(f); }

char16_t TFormPresion::keyPress(NumericEdit* f, char16_t key)
{
    StartKey(f);
    return LinkedConverter::keyPress(f, key);
}

// The base field's whole run, and every handler its writes set off, is one trap:
// whatever fails there is answered with the window's own "Error" box.
void TFormPresion::change(NumericEdit* f)
{
    if (f->number() != 1) {
        LinkedConverter::change(f);
        return;
    }
    try {
        LinkedConverter::change(f);
    } catch (...) {
        PressureInvalidNumber();
    }
}

// The base field fails on a text that does not convert; every other field shows
// the conversion message, and one that does not convert empties the window.
bool TFormPresion::readField(NumericEdit* f)
{
    if (f->number() == 1) {
        ReadOrFail(f);
        return true;
    }
    ReadWithMessage(f);
    if (!parseFailed()) return true;
    ClearUnitFields();
    return false;
}

bool TFormPresion::guardField(NumericEdit* f)
{
    if (f->number() == 1 && value(4) > PascalLimit) PascalGuard();
    return true;
}

// Too many pascals: everything is set to 0 and one atmosphere is typed into the
// base field once this update is over.
void TFormPresion::PascalGuard()
{
    ShowPlainMessage(QStringLiteral("Esto así no funciona...\n\n(Sacá el dedito de ahí... gracias)"));
    setValue(4, 0.0);
    setValue(1, 0.0);
    startAgainIn(field(1), QStringLiteral("1"), 300);
}

void TFormPresion::PressureInvalidNumber()
{
    ShowOwnedBox(this, QStringLiteral("Error"),
                 QStringLiteral("\"") + activeEdit()->text() + QStringLiteral("\" no es un número válido."),
                 MessageIcon::Error);
    ClearUnitFields();
}

}  // namespace tolvex
