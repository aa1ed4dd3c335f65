/*
 * Scales values by fixed factors into twips and back out of them, and turns a slider position into
 * whole pixels. The products stay in extended precision until a caller narrows them; only the
 * slider's result is cut to a double here.
 */
#include "graphic_rules.h"
#include "core/extended.h"

#include <cmath>

namespace tolvex::linear {

namespace {
constexpr Extended kSeventyFifth = 1.0L / 75.0L;
}

Extended TwipsFrom(GraphicUnit unit, double value)
{
    // Widened first, so the factor is applied in extended precision: 2 inches give 2880 twips.
    const Extended v = value;
    switch (unit) {
    case GraphicUnit::Twip: return v;
    case GraphicUnit::Pixel: return v * 15;
    case GraphicUnit::Point: return v * 20;
    case GraphicUnit::Character: return v * 120;
    case GraphicUnit::Inch: return v * 1440;
    case GraphicUnit::Millimetre: return v * 1440 * kPerMillimetreInch;
    case GraphicUnit::Centimetre: return v * 1440 * kPerCentimetreInch;
    }
    return v;
}

Extended FromTwips(GraphicUnit unit, double twips)
{
    const Extended t = twips;
    switch (unit) {
    case GraphicUnit::Twip: return t;
    case GraphicUnit::Pixel: return t * kFifteenth;
    case GraphicUnit::Point: return t * 0.05L;
    case GraphicUnit::Character: return t * kHundredTwentieth;
    case GraphicUnit::Inch: return t * kFourteenHundredFortieth;
    case GraphicUnit::Millimetre: return t * kFourteenHundredFortieth * 25.4L;
    case GraphicUnit::Centimetre: return t * kFourteenHundredFortieth * 2.54L;
    }
    return t;
}

int DecimalsShown(GraphicUnit unit)
{
    return unit == GraphicUnit::Pixel || unit == GraphicUnit::Twip ? 0 : 3;
}

double SliderPixels(int position, double pixelsPerInch, int screenWidth)
{
    // Screen measures of zero or less give 0, because both are divisors below.
    if (pixelsPerInch <= 0 || screenWidth <= 0) return 0;
    // Position 10 at 96 pixels per inch on a screen 800 wide gives 12.8, cut to 12; at 120 per
    // inch it gives 10.24, cut to 10.
    const Extended pixels = static_cast<Extended>(position) * 96 * kSeventyFifth * 96 / pixelsPerInch * 800 /
                               screenWidth;
    return static_cast<double>(std::trunc(pixels));
}

}  // namespace tolvex::linear
