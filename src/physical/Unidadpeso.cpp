#include "Unidadpeso.h"

#include "weight_units.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tolvex {

namespace {

// Beyond these a typed value is refused: above kTooHeavy in a metric, force or troy
// field; above kTooManyGrains in the grain field, which starts again from one tonne.
constexpr double kTooHeavy = 1.5e287;
constexpr double kTooManyGrains = 1e300;

}  // namespace

TFormPeso::TFormPeso(QWidget* owner) : LinkedConverter(owner)
{
    std::vector<NumericEdit*> order;
    for (const UnitFrame& frame : WeightFrames()) {
        const AddedFrame added = addUnitFrame(frame);
        added.grid->setVerticalSpacing(4);
        added.grid->setHorizontalSpacing(6);
        added.grid->setContentsMargins(6, 6, 6, 6);
        for (NumericEdit* f : added.fields) {
            f->setFixedWidth(121);
            order.push_back(f);
        }
    }
    unitGrid()->setRowStretch(2, 1);
    // The troy and avoirdupois captions are the longest: that frame takes the room.
    unitGrid()->setColumnStretch(1, 1);
    unitGrid()->setHorizontalSpacing(6);
    setActiveEdit(field(1));
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QString::fromUtf8(Title));
    layout()->setContentsMargins(6, 6, 6, 6);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(ClientWidth, ClientHeight);

    install(WeightNetwork(), {&GramBusy, &PoundBusy});
}

// A typed character is a new update too: no hub is busy.
char16_t TFormPeso::keyPress(NumericEdit* f, char16_t key)
{
    setActiveEdit(f);
    const char16_t typed = LinkedConverter::keyPress(f, key);
    ClearBusyFlags();
    return typed;
}

bool TFormPeso::readField(NumericEdit* f)
{
    switch (f->number()) {
    case 3:
    case 8:
        // A hub's text that does not convert (only a pasted one) goes on to the
        // general error report and leaves the hub busy.
        ReadOrFail(f);
        return true;
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
    case 12:
        if (ReadSilently(f)) return true;
        WeightInvalidNumber();
        return false;
    default: break;
    }
    // Metric, force and troy fields. Kilograms, newtons and dynes are what the force
    // units are computed from.
    const ConvertResult r = ReadField(f);
    if (r.status == ConvertStatus::NotANumber) {
        WeightInvalidNumber();
        return false;
    }
    if (r.status == ConvertStatus::OutOfRange) {
        TooHeavy(f, 0.0, OutOfRangeDescription(f->text()));
        return false;
    }
    if (r.value > kTooHeavy) {
        TooHeavy(f, r.value, QStringLiteral("Muy pesado..."));
        return false;
    }
    setValue(f->number(), r.value);
    return true;
}

// Too many grains: the grain field's guard; the update goes on.
bool TFormPeso::guardField(NumericEdit* f)
{
    if (f->number() == 4 && value(4) > kTooManyGrains) GrainGuard();
    return true;
}

void TFormPeso::TooHeavy(NumericEdit* f, double v, const QString& caption)
{
    ShowOwnedBox(this, caption,
                 QStringLiteral("\"") + DisplayText(v, Plain) +
                     QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno menor.\nGracias."),
                 MessageIcon::Warning);
    f->selectAll();
}

// Too many grains: everything is emptied and one tonne is typed into the tonne
// field once this update is over.
void TFormPeso::GrainGuard()
{
    ShowOwnedBox(this, QStringLiteral("Es mucho..."), QStringLiteral("¿Dónde quieres llegar hoy...?"),
                 MessageIcon::Warning);
    startAgainIn(field(1), QStringLiteral("1"), 100);
}

void TFormPeso::WeightInvalidNumber()
{
    ShowOwnedBox(this, QStringLiteral("Oh oh!"),
                 QStringLiteral("\"") + activeEdit()->text() + QStringLiteral("\"\nno es un número válido."),
                 MessageIcon::Error);
    activeEdit()->selectAll();
}

}  // namespace tolvex
