/*
 * Builds the list of calculator paths for the platform being compiled and returns the first one
 * that the file service accepts as an executable. The list's order is the preference, and an empty
 * string means that no candidate was accepted.
 */
#include "calculator.h"

#include "core/services.h"

namespace tolvex {

QStringList CalculatorCandidates()
{
#if defined(Q_OS_WIN)
    // The fallback serves only when SystemRoot is not set.
    const QString root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:/Windows"));
    return {root + QStringLiteral("/calc.exe"), root + QStringLiteral("/System32/calc.exe")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("/System/Applications/Calculator.app/Contents/MacOS/Calculator"),
            QStringLiteral("/Applications/Calculator.app/Contents/MacOS/Calculator")};
#else
    return {QStringLiteral("/usr/bin/gnome-calculator"), QStringLiteral("/usr/bin/kcalc"),
            QStringLiteral("/usr/bin/galculator"),       QStringLiteral("/usr/bin/mate-calc"),
            QStringLiteral("/usr/bin/qalculate-gtk"),    QStringLiteral("/usr/bin/xcalc")};
#endif
}

QString FindDesktopCalculator()
{
    for (const QString& candidate : CalculatorCandidates()) {
        if (services().files->isExecutableFile(candidate)) return candidate;
    }
    return QString();
}

}  // namespace tolvex
