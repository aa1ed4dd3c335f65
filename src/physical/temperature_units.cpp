/*
 * Converts temperatures by way of Celsius: toBase turns a typed reading into degrees Celsius, and
 * fromBase derives the other scales from the stored base value, except Rankine, which adds its
 * offset to the stored Fahrenheit value and so must stay after that field.
 */
#include "temperature_units.h"
#include "core/extended.h"

namespace tolvex {

namespace {

// Ten of these make 5/9, so 212 °F gives 180 * 10 / 18 = 100 °C.
constexpr Extended kEighteenth = 1.0L / 18.0L;

}  // namespace

StandardConverterSetup TemperatureUnits()
{
    using V = const StoredValues&;
    // Rankine returns straight to Celsius by taking off both offsets: 671.67 - 459.67 - 32 = 180,
    // which gives 100.
    return {
        .caption = QStringLiteral("Unidades de temperatura"),
        .units = {
            {.place = {.number = 1, .caption = QStringLiteral("Celsius o Centígrado (C)"), .column = 0, .row = 0}},
            {.place = {.number = 2, .caption = QStringLiteral("Fahrenheit (F)"), .column = 0, .row = 1},
             .fromBase = [](V s) { return s.b() * 1.8L + 32.0L; },
             .toBase = [](double v) { return (v - 32.0L) * 10.0L * kEighteenth; }},
            {.place = {.number = 3, .caption = QStringLiteral("Réaumur (R)"), .column = 0, .row = 4,
                       .colour = colours::teal},
             .fromBase = [](V s) { return s.b() * 0.8L; },
             .toBase = [](double v) { return v * 10.0L * 0.125L; }},
            {.place = {.number = 4, .caption = QStringLiteral("Kelvin o Absoluta (K)"), .column = 0, .row = 2},
             .fromBase = [](V s) { return s.b() + 273.15L; },
             .toBase = [](double v) { return v - 273.15L; }},
            {.place = {.number = 5, .caption = QStringLiteral("Rankine [r]"), .column = 0, .row = 3},
             .fromBase = [](V s) { return s.value(2) + 459.67L; },
             .toBase = [](double v) { return (v - 459.67L - 32.0L) * 10.0L * kEighteenth; }},
        },
        .overflowGuard = false,  // no overflow guard on this window
    };
}

}  // namespace tolvex
