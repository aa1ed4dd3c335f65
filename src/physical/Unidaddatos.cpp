#include "Unidaddatos.h"

#include "data_units.h"
#include "core/extended.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>

namespace tolvex {

namespace {

// Bits above this are refused in the bit field.
constexpr double kLargestBits = 1e300;

}  // namespace

// Narrow spacing: the window is crowded by its captions.
TFormDatos::TFormDatos(QWidget* owner) : SharedHandlerConverter(owner, DataUnits())
{
    layout()->setContentsMargins(6, 6, 6, 6);
    unitGrid()->setHorizontalSpacing(4);
    for (QGroupBox* frame : findChildren<QGroupBox*>())
        if (auto* grid = qobject_cast<QGridLayout*>(frame->layout())) grid->setHorizontalSpacing(4);
}

SharedHandlerConverter::Guard TFormDatos::guardBase(Extended bits)
{
    if (!(bits > kLargestBits)) return Guard::Pass;
    ShowOwnedBox(this, QStringLiteral("Epa!"), QStringLiteral("Son muchos bits...!"), MessageIcon::Warning);
    setValue(9, 0.0);
    setActiveEdit(baseField());
    writeText(baseField(), QString());
    // The other fields show 0 until the "1" arrives.
    typeIntoBaseLater(QStringLiteral("1"), 200);
    return Guard::Recovered;
}

void TFormDatos::invalidText()
{
    if (!activeEdit()) return;
    ShowOwnedBox(this, QStringLiteral("Oh oh!"),
                 QStringLiteral("\"") + activeEdit()->text() + QStringLiteral("\" no es un número válido."),
                 MessageIcon::Error);
    activeEdit()->selectAll();
}

}  // namespace tolvex
