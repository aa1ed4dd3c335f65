#include "numeration/angle_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <gtest/gtest.h>

using namespace tolvex;
using namespace tolvex::angles;

namespace {

std::string shown(Extended v) { return FormatNumber(static_cast<double>(v), '.'); }

TEST(AngleRules, ConversionsShowTheWindowsDigits)
{
    EXPECT_EQ(shown(DegreesFromRadians(1)), "57.2957795130823");
    EXPECT_EQ(shown(RadiansFromDegrees(90)), "1.5707963267949");
    EXPECT_EQ(FormatNumber(RoundToDecimals(static_cast<double>(GonFromRadians(1)), 6), '.'), "63.661977");
    EXPECT_EQ(FormatNumber(RoundToDecimals(static_cast<double>(TurnsFromRadians(1)), 6), '.'), "0.159155");
    // 2/π is 0.636619772..., which rounds to 0.636620 at six decimals; the trailing zero is not
    // shown.
    EXPECT_EQ(FormatNumber(RoundToDecimals(static_cast<double>(RightAnglesFromRadians(1)), 6), '.'), "0.63662");
    // The radians are narrowed to double halfway, and the round trip must still print a plain 360.
    EXPECT_EQ(shown(DegreesFromRadians(static_cast<double>(RadiansFromGon(400)))), "360");
    EXPECT_EQ(shown(DegreesFromRadians(static_cast<double>(RadiansFromTurns(1)))), "360");
    EXPECT_EQ(shown(DegreesFromRadians(static_cast<double>(RadiansFromRightAngles(1)))), "90");
    EXPECT_EQ(shown(DegreesFromMinutes(90)), "1.5");
    EXPECT_EQ(shown(DegreesFromSeconds(5400)), "1.5");
}

TEST(AngleRules, SplitNeverShowsSixtyAndCarriesExactly)
{
    struct Case {
        double degrees;
        double whole, minutes, seconds;
    };
    // In the first row 0.29577951308232 × 60 is 17.74677 minutes, and 0.74677 × 60 gives 44.80625
    // seconds at five decimals. In the row for -0.5 the floor is -1, which leaves half a degree,
    // or 30 minutes, to add.
    const Case cases[] = {
        {57.29577951308232, 57, 17, 44.80625},
        {90, 90, 0, 0},
        {0, 0, 0, 0},
        {0.15, 0, 9, 0},                     // 0.15 is a hair below in binary
        {10.4999999992, 10, 30, 0},          // 29' 59.999997'' rounds to the next minute
        {10.999999999, 11, 0, 0},            // ... and to the next degree
        {1.0 + 59.0 / 60 + 59.99 / 3600, 1, 59, 59.99},
        {1.0 + 59.0 / 60 + 59.999994 / 3600, 1, 59, 59.99999},
        {1.0 + 59.0 / 60 + 59.999996 / 3600, 2, 0, 0},
        {10.3541666666667, 10, 21, 15},
        {-0.5, -1, 30, 0},                   // the floor is kept below zero
        {-10.25, -11, 45, 0},
        {1e20, 1e20, 0, 0},
        {359.9999999999, 360, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const DmsSplit s = SplitDegrees(c.degrees);
        EXPECT_EQ(s.degrees, c.whole);
        EXPECT_EQ(s.minutes, c.minutes);
        // Seconds may differ by a few units in the last place, while degrees and minutes must
        // match exactly.
        EXPECT_DOUBLE_EQ(s.seconds, c.seconds);
        EXPECT_LT(s.minutes, 60);
        EXPECT_LT(s.seconds, 60);
    }
}

TEST(AngleRules, TypedMinutesAndSecondsCarryIntoTheNextUnit)
{
    struct Case {
        bool seconds;  // typed into the seconds, else into the minutes
        double whole, minutes, secs;
        double wholeAfter, minutesAfter, secsAfter;
    };
    // 7265.5 seconds are 121 minutes and 5.5 seconds; 59 + 121 minutes make 180, or 3 degrees, so
    // 10 becomes 13.
    const Case cases[] = {
        {false, 10, 75, 0, 11, 15, 0},
        {false, 10, 60, 0, 11, 0, 0},
        {false, 10, 120, 0, 12, 0, 0},
        {false, 0, 59, 0, 0, 59, 0},
        {false, 0, 600000000000000, 0, 10000000000000, 0, 0},
        {true, 10, 20, 75, 10, 21, 15},
        {true, 10, 20, 60, 10, 21, 0},
        {true, 10, 59, 60, 11, 0, 0},
        {true, 10, 59, 7265.5, 13, 0, 5.5},
        {true, 0, 0, 59.99999, 0, 0, 59.99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.whole << " " << c.minutes << " " << c.secs);
        const DmsSplit s =
            c.seconds ? CarrySeconds(c.whole, c.minutes, c.secs) : CarryMinutes(c.whole, c.minutes, c.secs);
        EXPECT_EQ(s.degrees, c.wholeAfter);
        EXPECT_EQ(s.minutes, c.minutesAfter);
        EXPECT_EQ(s.seconds, c.secsAfter);
    }
    // 10 + 21/60 + 15/3600 is 10.3541666..., the value the seconds carry above must lead back to.
    EXPECT_EQ(shown(DegreesFromSplitSeconds(10, 21, 15)), "10.3541666666667");
    EXPECT_EQ(shown(DegreesFromSplit(11, 15, 0)), "11.25");
}

TEST(AngleRules, PieShowsTheAngleWithinOneTurn)
{
    // The fraction is dropped after whole turns are taken off: 450.7 leaves 90.7 and gives 90. A
    // negative angle gives 0, and so does a value one rounding step below 360, which would
    // otherwise give 359.
    const std::pair<double, int> cases[] = {
        {0, 0},     {90, 90},     {359.5, 359}, {360, 0},       {359.99999999999994, 0},
        {720, 0},   {450.7, 90},  {-30, 0},     {57.2957795130823, 57},
        {360.00000000000006, 0},
    };
    for (const auto& [degrees, pie] : cases) EXPECT_EQ(PieDegrees(degrees), pie) << degrees;
    // 400 gon through radians and back may land beside 360, and must still count as a full turn.
    EXPECT_EQ(PieDegrees(static_cast<double>(DegreesFromRadians(static_cast<double>(RadiansFromGon(400))))), 0);
}

}  // namespace
