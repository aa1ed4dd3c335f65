/*
 * Converts plane angles between units and splits degrees into whole degrees, minutes and seconds,
 * and back. The conversions are single products in extended precision. The split works on one
 * rounded integer count, while the carry functions normalise parts that were typed in. No state is
 * kept between calls.
 */
#include "angle_rules.h"
#include "core/extended.h"

#include <cmath>

namespace tolvex::angles {

// The cast comes first so that the whole product runs in Extended; otherwise radians × 180 would
// be rounded as a double before the last factor.
Extended DegreesFromRadians(double radians) { return static_cast<Extended>(radians) * 180 * kInversePi; }
Extended RadiansFromDegrees(double degrees) { return static_cast<Extended>(degrees) * kPi * kInverse180; }
Extended GonFromRadians(double radians) { return static_cast<Extended>(radians) * 200 * kInversePi; }
Extended TurnsFromRadians(double radians) { return static_cast<Extended>(radians) * 0.5L * kInversePi; }
Extended RightAnglesFromRadians(double radians) { return static_cast<Extended>(radians) * kInversePi * 2; }
Extended RadiansFromGon(double gon) { return static_cast<Extended>(gon) * 0.005L * kPi; }
Extended RadiansFromTurns(double turns) { return static_cast<Extended>(turns) * 2 * kPi; }
Extended RadiansFromRightAngles(double right) { return static_cast<Extended>(right) * kPi * 0.5L; }
Extended DegreesFromMinutes(double minutes) { return static_cast<Extended>(minutes) * kInverse60; }
Extended DegreesFromSeconds(double seconds) { return static_cast<Extended>(seconds) * kInverse3600; }

namespace {

// Gives 1 when n is zero or negative.
Extended powerOfTen(int n)
{
    Extended p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

// A value that is not finite gives 0° 0' 0''. With 5 decimals a degree holds 360000000 units, so
// the fraction of 10.4999999992 is 179999999.712 units, rounded to 180000000: exactly 30 minutes
// and no seconds.
DmsSplit SplitDegrees(double degrees, int secondsDecimals)
{
    if (!std::isfinite(degrees)) return {};
    const double whole = std::floor(degrees);
    const double fraction = degrees - whole;  // exact, in [0, 1)
    // The whole fraction counted in units of the last shown decimal of a second,
    // rounded once; minutes and seconds are then exact parts of that count.
    const Extended unitsPerSecond = powerOfTen(secondsDecimals);
    const Extended unitsPerMinute = 60 * unitsPerSecond;
    const Extended unitsPerDegree = 3600 * unitsPerSecond;
    const Extended units = std::floor(static_cast<Extended>(fraction) * unitsPerDegree + 0.5L);
    DmsSplit split;
    // Is 1 when rounding fills the whole degree, otherwise 0: 10.9999999999 rounds to 360000000
    // units and becomes 11° 0' 0''.
    const Extended carry = std::floor(units / unitsPerDegree);
    const Extended inDegree = units - carry * unitsPerDegree;
    const Extended minutes = std::floor(inDegree / unitsPerMinute);
    const Extended secondUnits = inDegree - minutes * unitsPerMinute;
    split.degrees = whole + static_cast<double>(carry);
    split.minutes = static_cast<double>(minutes);
    split.seconds = static_cast<double>(secondUnits / unitsPerSecond);
    return split;
}

// Minutes below 60, negative ones included, pass through unchanged, and the seconds are never
// altered.
DmsSplit CarryMinutes(double wholeDegrees, double minutes, double seconds)
{
    DmsSplit split{wholeDegrees, minutes, seconds};
    if (minutes >= 60) {
        const double rest = std::fmod(minutes, 60.0);  // exact
        split.degrees = wholeDegrees + (minutes - rest) / 60.0;
        split.minutes = rest;
    }
    return split;
}

DmsSplit CarrySeconds(double wholeDegrees, double minutes, double seconds)
{
    DmsSplit split{wholeDegrees, minutes, seconds};
    if (seconds >= 60) {
        const double rest = std::fmod(seconds, 60.0);  // exact
        split.minutes = minutes + (seconds - rest) / 60.0;
        split.seconds = rest;
    }
    // Runs even when the seconds did not carry, so minutes of 60 or more are settled too. For 10°
    // 59' 3675'' the seconds leave 15 and add 61 minutes, and the resulting 120 minutes add 2
    // degrees: 12° 0' 15''.
    const DmsSplit carried = CarryMinutes(split.degrees, split.minutes, split.seconds);
    return carried;
}

// Undoes the floor form of SplitDegrees without a special case for the sign: -1° 30' 0'' gives -1
// + 0.5 = -0.5.
Extended DegreesFromSplit(double wholeDegrees, double minutes, double seconds)
{
    return static_cast<Extended>(seconds) * kInverse3600 +
           (static_cast<Extended>(minutes) * kInverse60 + static_cast<Extended>(wholeDegrees));
}

// Same sum as DegreesFromSplit in another order. Rounding depends on the order, so the two can
// differ in the last digits.
Extended DegreesFromSplitSeconds(double wholeDegrees, double minutes, double seconds)
{
    return static_cast<Extended>(minutes) * kInverse60 + static_cast<Extended>(wholeDegrees) +
           static_cast<Extended>(seconds) * kInverse3600;
}

int PieDegrees(double degrees)
{
    if (!std::isfinite(degrees) || degrees <= 0) return 0;
    Extended d = degrees;
    // Rounded to a millionth of a degree first, so that a whole turn that the
    // conversions leave a hair below 360 still shows as a whole turn.
    if (d < 1e12L) d = std::floor(d * 1000000.0L + 0.5L) / 1000000.0L;
    const Extended rest = std::fmod(d, 360.0L);
    // The fraction is cut off, not rounded: 725.7 leaves 5.7 and shows 5.
    const int shown = static_cast<int>(rest);
    return shown >= 0 && shown < 360 ? shown : 0;
}

}  // namespace tolvex::angles
