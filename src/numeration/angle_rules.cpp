/*
 * Converts plane angles between units and splits degrees into whole degrees, minutes and seconds,
 * with functions that keep no state. The unit conversions widen the double before the first
 * product and return long double, so any rounding back to double is left to the caller.
 * SplitDegrees turns one value into three, the carry functions bring typed minutes and seconds
 * below 60, and the DegreesFromSplit pair joins the three again.
 */
#include "angle_rules.h"

#include <cmath>

namespace tolvex::angles {

// The cast on the first factor makes the whole product long double. Regrouping the factors can
// change the last bits. A quarter turn, 1.5707963 × 180 × 0.3183099, gives 90.
long double DegreesFromRadians(double radians) { return static_cast<long double>(radians) * 180 * kInversePi; }
long double RadiansFromDegrees(double degrees) { return static_cast<long double>(degrees) * kPi * kInverse180; }
long double GonFromRadians(double radians) { return static_cast<long double>(radians) * 200 * kInversePi; }
long double TurnsFromRadians(double radians) { return static_cast<long double>(radians) * 0.5L * kInversePi; }
long double RightAnglesFromRadians(double radians) { return static_cast<long double>(radians) * kInversePi * 2; }
long double RadiansFromGon(double gon) { return static_cast<long double>(gon) * 0.005L * kPi; }
long double RadiansFromTurns(double turns) { return static_cast<long double>(turns) * 2 * kPi; }
long double RadiansFromRightAngles(double right) { return static_cast<long double>(right) * kPi * 0.5L; }
long double DegreesFromMinutes(double minutes) { return static_cast<long double>(minutes) * kInverse60; }
long double DegreesFromSeconds(double seconds) { return static_cast<long double>(seconds) * kInverse3600; }

namespace {

// An exponent of 0 or less skips the loop and gives 1, which makes SplitDegrees round to whole
// seconds.
long double powerOfTen(int n)
{
    long double p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

DmsSplit SplitDegrees(double degrees, int secondsDecimals)
{
    // Infinity and NaN give 0° 0' 0''.
    if (!std::isfinite(degrees)) return {};
    const double whole = std::floor(degrees);
    const double fraction = degrees - whole;  // exact, in [0, 1)
    // The whole fraction counted in units of the last shown decimal of a second,
    // rounded once; minutes and seconds are then exact parts of that count.
    const long double unitsPerSecond = powerOfTen(secondsDecimals);
    const long double unitsPerMinute = 60 * unitsPerSecond;
    const long double unitsPerDegree = 3600 * unitsPerSecond;
    // For 10.4999999992° and 5 decimals, a degree has 360000000 units: the fraction is
    // 179999999.712 units, rounded to 180000000, which is exactly 30 minutes.
    const long double units = std::floor(static_cast<long double>(fraction) * unitsPerDegree + 0.5L);
    DmsSplit split;
    // The carry is 0 or 1, and 1 only when rounding fills the degree: 10.9999999999° rounds to
    // 360000000 units and becomes 11° 0' 0''.
    const long double carry = std::floor(units / unitsPerDegree);
    const long double inDegree = units - carry * unitsPerDegree;
    const long double minutes = std::floor(inDegree / unitsPerMinute);
    const long double secondUnits = inDegree - minutes * unitsPerMinute;
    split.degrees = whole + static_cast<double>(carry);
    split.minutes = static_cast<double>(minutes);
    split.seconds = static_cast<double>(secondUnits / unitsPerSecond);
    return split;
}

DmsSplit CarryMinutes(double wholeDegrees, double minutes, double seconds)
{
    DmsSplit split{wholeDegrees, minutes, seconds};
    // Minutes below 60, negative ones included, pass unchanged.
    if (minutes >= 60) {
        const double rest = std::fmod(minutes, 60.0);  // exact
        // Taking off the rest first leaves a multiple of 60: 135' on 10° has rest 15, and 120 / 60
        // adds 2, giving 12° 15'.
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
    // Done even when the seconds carried nothing, as the minutes may be 60 or more already. 3675''
    // on 10° 59' first gives 120' 15'', then 12° 0' 15''.
    const DmsSplit carried = CarryMinutes(split.degrees, split.minutes, split.seconds);
    return carried;
}

long double DegreesFromSplit(double wholeDegrees, double minutes, double seconds)
{
    return static_cast<long double>(seconds) * kInverse3600 +
           (static_cast<long double>(minutes) * kInverse60 + static_cast<long double>(wholeDegrees));
}

// Adds the same terms as DegreesFromSplit in another order, so the last bits can differ; merging
// the two could change results.
long double DegreesFromSplitSeconds(double wholeDegrees, double minutes, double seconds)
{
    return static_cast<long double>(minutes) * kInverse60 + static_cast<long double>(wholeDegrees) +
           static_cast<long double>(seconds) * kInverse3600;
}

int PieDegrees(double degrees)
{
    if (!std::isfinite(degrees) || degrees <= 0) return 0;
    long double d = degrees;
    // Rounded to a millionth of a degree first, so that a whole turn that the
    // conversions leave a hair below 360 still shows as a whole turn.
    if (d < 1e12L) d = std::floor(d * 1000000.0L + 0.5L) / 1000000.0L;
    // After the rounding, 359.9999999 has become 360 and leaves 0, while 725.5 leaves 5.5 and
    // shows 5. The rest is below 360, so it fits an int.
    const long double rest = std::fmod(d, 360.0L);
    const int shown = static_cast<int>(rest);
    return shown >= 0 && shown < 360 ? shown : 0;
}

}  // namespace tolvex::angles
