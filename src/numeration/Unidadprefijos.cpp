#include "Unidadprefijos.h"

#include "core/numeric_edit.h"

#include <QTimer>

namespace tolvex {

namespace {

constexpr int kUnit = 21;

// A prefix by its power of ten: each way is a multiplication by a power of ten
// held in extended precision, never a division, so that small submultiples keep
// their digits.
StandardUnit prefixUnit(int number, const char* caption, int column, int row, long double toUnit,
                        long double fromUnit)
{
    return {number,
            QString::fromUtf8(caption),
            colours::navy,
            column,
            row,
            [fromUnit](const StandardConverter& w) { return w.b() * fromUnit; },
            [toUnit](double v) { return v * toUnit; },
            Plain,
            Plain};
}

StandardConverterSetup prefixSetup()
{
    StandardConverterSetup s;
    s.caption = QStringLiteral("Prefijos");
    s.units = {
        {kUnit, QStringLiteral("unidad"), colours::blue, 0, 10, nullptr,
         [](double v) { return static_cast<long double>(v); }, Plain, Plain},
        prefixUnit(1, "yotta [Y]", 0, 0, 1e24L, 1e-24L),
        prefixUnit(2, "zetta [Z]", 0, 1, 1e21L, 1e-21L),
        prefixUnit(3, "exa [E]", 0, 2, 1e18L, 1e-18L),
        prefixUnit(4, "peta [P]", 0, 3, 1e15L, 1e-15L),
        prefixUnit(5, "tera [T]", 0, 4, 1e12L, 1e-12L),
        prefixUnit(6, "giga [G]", 0, 5, 1e9L, 1e-9L),
        prefixUnit(7, "mega [M]", 0, 6, 1e6L, 1e-6L),
        prefixUnit(8, "kilo [k]", 0, 7, 1000.0L, 0.001L),
        prefixUnit(9, "hecto [h]", 0, 8, 100.0L, 0.01L),
        prefixUnit(10, "deca [da]", 0, 9, 10.0L, 0.1L),
        prefixUnit(11, "deci [d]", 1, 0, 0.1L, 10.0L),
        prefixUnit(12, "centi [c]", 1, 1, 0.01L, 100.0L),
        prefixUnit(13, "mili [m]", 1, 2, 0.001L, 1000.0L),
        prefixUnit(14, "micro [µ]", 1, 3, 1e-6L, 1e6L),
        prefixUnit(15, "nano [n]", 1, 4, 1e-9L, 1e9L),
        prefixUnit(16, "pico [p]", 1, 5, 1e-12L, 1e12L),
        prefixUnit(17, "femto [f]", 1, 6, 1e-15L, 1e15L),
        prefixUnit(18, "atto [a]", 1, 7, 1e-18L, 1e18L),
        prefixUnit(19, "zepto [z]", 1, 8, 1e-21L, 1e21L),
        prefixUnit(20, "yocto [y]", 1, 9, 1e-24L, 1e24L),
    };
    s.overflowGuard = false;  // this window has a limit of its own
    s.clientSize = QSize(536, 400);
    s.tabOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, kUnit, 0};
    s.keyPressActivates = true;
    s.clearKeepsParseFailed = true;
    return s;
}

}  // namespace

TFormPrefijos::TFormPrefijos(QWidget* owner) : StandardConverter(owner, prefixSetup()) {}

// The unit field converts its text without the conversion message. A text that is
// not a number starts the window again from 0 and is then reported as a failure.
bool TFormPrefijos::readBase(NumericEdit* base)
{
    const ConvertResult r = ReadField(base);
    if (r.ok()) {
        setValue(kUnit, r.value);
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
    setValue(kUnit, 0.0);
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
