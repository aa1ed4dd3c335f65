/*
 * Converts temperatures between Celsius and four other scales, using formulas with offsets as well
 * as factors, and recolours the Kelvin caption as its value changes sign.
 */
#include "Unidadtemp.h"

#include <QLabel>

namespace tolvex {

namespace {

// Used with a factor of 10, giving 10/18 = 5/9: 212 °F becomes 180 × 10 / 18 = 100 °C.
constexpr long double kEighteenth = 1.0L / 18.0L;

// Rankine is derived from the Fahrenheit field, so Fahrenheit must stay ahead of it in the list.
StandardConverterSetup temperatureSetup()
{
    using W = const StandardConverter&;
    const QColor navy = colours::navy;
    return {
        QStringLiteral("Unidades de temperatura"),
        {
            {1, QStringLiteral("Celsius o Centígrado (C)"), navy, 0, 0, nullptr, nullptr},
            {2, QStringLiteral("Fahrenheit (F)"), navy, 0, 1, [](W w) { return w.b() * 1.8L + 32.0L; },
             [](double v) { return (v - 32.0L) * 10.0L * kEighteenth; }},
            {3, QStringLiteral("Réaumur (R)"), colours::teal, 0, 4, [](W w) { return w.b() * 0.8L; },
             [](double v) { return v * 10.0L * 0.125L; }},
            {4, QStringLiteral("Kelvin o Absoluta (K)"), navy, 0, 2, [](W w) { return w.b() + 273.15L; },
             [](double v) { return v - 273.15L; }},
            {5, QStringLiteral("Rankine [r]"), navy, 0, 3, [](W w) { return w.value(2) + 459.67L; },
             [](double v) { return (v - 459.67L - 32.0L) * 10.0L * kEighteenth; }},
        },
        false,  // no overflow guard on this window
    };
}

}  // namespace

TFormTemp::TFormTemp(QWidget* owner) : StandardConverter(owner, temperatureSetup()) { SetClientSize(this, {356, 246}); }

// Only colours the caption; the value stays. -300 °C gives -26.85 K and red, exactly 0 K stays
// navy.
void TFormTemp::valueShown(NumericEdit* f)
{
    if (f->number() != 4) return;
    SetCaption(caption(4), nullptr, QString(), value(4) < 0 ? colours::red : colours::navy);
}

}  // namespace tolvex
