/*
 * Checks the conversion of graphic units through twips, 1440 to the inch, and the width in pixels
 * that a slider position stands for. FromTwips and TwipsFrom are inverses that do not round;
 * rounding happens only when a value is shown, with a number of decimals that depends on the unit.
 * SliderPixels is separate from them and returns whole pixels.
 */
#include "linear/graphic_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvex::linear {
namespace {

// Rounds as the unit is displayed before comparing, so 7 twips, 0.467 pixels, are shown as 0,
// while the same length is 0.35 points.
std::string shownIn(GraphicUnit unit, Extended v)
{
    return FormatNumber(RoundToDecimals(static_cast<double>(v), DecimalsShown(unit)), '.');
}

TEST(GraphicUnits, FromTwipsAsShown)
{
    struct Row {
        double twips;
        const char *pixel, *point, *character, *inch, *millimetre, *centimetre;
    };
    const Row rows[] = {
        {1440, "96", "72", "12", "1", "25.4", "2.54"},
        {15, "1", "0.75", "0.125", "0.01", "0.265", "0.026"},
        {56.692913385826771, "4", "2.835", "0.472", "0.039", "1", "0.1"},
        {7, "0", "0.35", "0.058", "0.005", "0.123", "0.012"},
        {-1440, "-96", "-72", "-12", "-1", "-25.4", "-2.54"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.twips);
        EXPECT_EQ(shownIn(GraphicUnit::Pixel, FromTwips(GraphicUnit::Pixel, r.twips)), r.pixel);
        EXPECT_EQ(shownIn(GraphicUnit::Point, FromTwips(GraphicUnit::Point, r.twips)), r.point);
        EXPECT_EQ(shownIn(GraphicUnit::Character, FromTwips(GraphicUnit::Character, r.twips)), r.character);
        EXPECT_EQ(shownIn(GraphicUnit::Inch, FromTwips(GraphicUnit::Inch, r.twips)), r.inch);
        EXPECT_EQ(shownIn(GraphicUnit::Millimetre, FromTwips(GraphicUnit::Millimetre, r.twips)), r.millimetre);
        EXPECT_EQ(shownIn(GraphicUnit::Centimetre, FromTwips(GraphicUnit::Centimetre, r.twips)), r.centimetre);
    }
}

TEST(GraphicUnits, ToTwipsAndBack)
{
    struct Row {
        GraphicUnit unit;
        double value;
        const char* wholeTwips;
    };
    const Row rows[] = {
        {GraphicUnit::Pixel, 1, "15"},       {GraphicUnit::Point, 1, "20"},       {GraphicUnit::Character, 1, "120"},
        {GraphicUnit::Inch, 1, "1440"},      {GraphicUnit::Millimetre, 1, "57"},  {GraphicUnit::Centimetre, 1, "567"},
        {GraphicUnit::Millimetre, 25.4, "1440"}, {GraphicUnit::Centimetre, 2.54, "1440"}, {GraphicUnit::Twip, 3, "3"},
        {GraphicUnit::Inch, 1.0001, "1440"},
    };
    for (const Row& r : rows) {
        const Extended twips = TwipsFrom(r.unit, r.value);
        EXPECT_EQ(shownIn(GraphicUnit::Twip, twips), r.wholeTwips) << r.value;
        // Back again without rounding the twips on the way.
        EXPECT_NEAR(static_cast<double>(FromTwips(r.unit, static_cast<double>(twips))), r.value, 1e-12) << r.value;
    }
}

TEST(SliderPixels, ScaledToTheScreen)
{
    struct Row {
        int position;
        double ppi;
        int width;
        double pixels;
    };
    // The rows fit position × 1.28 × 96/ppi × 800/width, cut down to a whole number: position 75
    // at 120 ppi gives 76.8 and so 76, and 123 on a width of 1920 gives 65.6 and so 65. A
    // resolution of 0 gives 0 pixels instead of a division by zero.
    const Row rows[] = {
        {75, 96, 800, 96}, {75, 96, 1600, 48}, {75, 120, 800, 76}, {0, 96, 800, 0},
        {123, 96, 800, 157}, {1, 96, 800, 1}, {123, 96, 1920, 65}, {75, 0, 800, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SliderPixels(r.position, r.ppi, r.width), r.pixels)
            << r.position << " at " << r.ppi << " ppi, " << r.width << " wide";
    }
}

}  // namespace
}  // namespace tolvex::linear
