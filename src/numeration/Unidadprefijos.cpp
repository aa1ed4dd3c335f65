#include "Unidadprefijos.h"

#include "prefix_units.h"

#include "core/numeric_edit.h"

#include <QTimer>

namespace tolvex {

TFormPrefijos::TFormPrefijos(QWidget* owner) : StandardConverter(owner, PrefixUnits()) {}

// The unit field converts its text without the conversion message. A text that is
// not a number starts the window again from 0 and is then reported as a failure.
bool TFormPrefijos::readBase(NumericEdit* base)
{
    const ConvertResult r = ReadField(base);
    if (r.ok()) {
        setValue(baseNumber(), r.value);
        return true;
    }
    writeText(base, QString());
    setPropagating(false);
    setActiveEdit(base);
    base->setFocus();
    writeText(base, QStringLiteral("0"));  // every field shows 0
    QTimer::singleShot(200, this, [] {
        ReportError(QStringLiteral("Se ha producido un error inesperado...\nNo será posible continuar con el proceso "
                                   "en curso.\nSalga ordenadamente de todos los programas activos y reinicie el "
                                   "equipo."));
    });
    return false;
}

void TFormPrefijos::baseGuard(NumericEdit* base)
{
    if (!(b() > PrefixLimit)) return;
    setValue(baseNumber(), 0.0);
    ShowOwnedBox(this, QStringLiteral("¡Ohhh!"),
                 QStringLiteral("Este número supera la capacidad de cálculo...\nInténtelo con otro más chiquito... "
                                "\nGracias..."),
                 MessageIcon::Warning);
    setActiveEdit(base);
    writeText(base, QStringLiteral("0"));
    base->setFocus();
    setPropagating(false);
    // The other fields are then written from 0.
}

}  // namespace tolvex
