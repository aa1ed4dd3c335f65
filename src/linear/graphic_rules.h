// Screen and typographic units: twip, pixel, point, character, inch, millimetre
// and centimetre, all through the twip (1/1440 inch), and the pixels that a slider
// position stands for on a given screen. Plain C++ with no toolkit types.
#pragma once
#include "core/extended.h"

namespace tolvex::linear {

enum class GraphicUnit { Twip, Pixel, Point, Character, Inch, Millimetre, Centimetre };

// Held in extended precision and used as multipliers, left to right.
inline constexpr Extended kFifteenth = 1.0L / 15.0L;
inline constexpr Extended kHundredTwentieth = 1.0L / 120.0L;
inline constexpr Extended kFourteenHundredFortieth = 1.0L / 1440.0L;
inline constexpr Extended kPerMillimetreInch = 0.039370078740157482516L;  // 1/25.4
inline constexpr Extended kPerCentimetreInch = 0.39370078740157479763L;   // 1/2.54

// The twips of a value in `unit`.
Extended TwipsFrom(GraphicUnit unit, double value);
// The value in `unit` of a length in twips.
Extended FromTwips(GraphicUnit unit, double twips);

// Decimals shown: pixels are whole, the other units have three decimals.
int DecimalsShown(GraphicUnit unit);

// The pixels a slider position stands for: the position is read at 96 pixels per
// inch on a screen 800 pixels wide, 75 steps to the inch, and scaled to the
// screen in use. Truncated to a whole number.
double SliderPixels(int position, double pixelsPerInch, int screenWidth);

}  // namespace tolvex::linear
