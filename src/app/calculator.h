// The desktop calculator that the "Calculadora" commands start, looked for by
// absolute path only.
#pragma once

#include <QString>
#include <QStringList>

namespace tolvex {

// The calculators looked for, in order of preference.
QStringList CalculatorCandidates();
// The first of them that is an executable file, or empty.
QString FindDesktopCalculator();

}  // namespace tolvex
