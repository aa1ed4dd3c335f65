// How a converter shows a stored value in its field: the display rules of the unit
// tables, and the text a value takes under one of them. Plain data, no widgets.
#pragma once

#include "number_rules.h"

#include <QString>

namespace tolvex {

// How a value is shown in its field.
struct Display {
    enum Kind { Plain, Round, RoundDividing };
    Kind kind = Round;
    int decimals = 5;
};
inline constexpr Display Plain{Display::Plain, 0};
constexpr Display Rounded(int n) { return {Display::Round, n}; }
constexpr Display RoundedDividing(int n) { return {Display::RoundDividing, n}; }
inline constexpr Display R5 = Rounded(5);

// The text of a value under a display rule, with the locale's separator.
QString DisplayText(double value, Display display);

// The number in a text as the user reads it, with the locale's separator.
ConvertResult ReadText(const QString& text);

}  // namespace tolvex
