#include "Unidadsup.h"

#include "area_units.h"

#include <QKeyEvent>
#include <QShortcut>

namespace tolvex {

TFormSup::TFormSup(QWidget* owner) : LinkedConverter(owner)
{
    const std::vector<NumericEdit*> order = addUnits(AreaUnits());
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QString::fromUtf8(Title));
    SetClientSize(this, {666, 274});

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { FormShortCut(); });

    install(AreaNetwork(),
            {&SquareKilometreBusy, &HectareBusy, &SquareMetreBusy, &SquareCentimetreBusy, &SquareInchBusy});
}

// A typed character, like the Delete key, opens a new update: no hub is busy and
// the field is the one being typed in.
void TFormSup::keyDown(NumericEdit* f, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) StartUpdate(f);
}

char16_t TFormSup::keyPress(NumericEdit* f, char16_t key)
{
    StartUpdate(f);
    return LinkedConverter::keyPress(f, key);
}

// A text that does not convert: the window's own "Error" box.
bool TFormSup::readField(NumericEdit* f)
{
    if (ReadSilently(f)) return true;
    AreaInvalidNumber();
    return false;
}

// The guarded write of the square-metre hub.
void TFormSup::linkFailed(NumericEdit*, const Link&) { SquareMetresTooLarge(); }

void TFormSup::AreaInvalidNumber()
{
    ShowOwnedBox(this, QStringLiteral("Error"),
                 (activeEdit() ? activeEdit()->text() : QString()) + QStringLiteral("\nno es un número válido."),
                 MessageIcon::Information);
    ClearUnitFields();
}

void TFormSup::FormShortCut() { close(); }

// Square centimetres beyond what can be shown: start again from 100 m², typed
// into the square-metre field once this update is over.
void TFormSup::SquareMetresTooLarge() { ResetToHundred(field(3), QStringLiteral("Esto así no funciona... ")); }

}  // namespace tolvex
