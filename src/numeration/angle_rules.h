// Plane angles: the conversions between radians, degrees and the other units of
// the angle window, and the split of a degree value into whole degrees, minutes
// and seconds with its carries. Plain C++ with no toolkit types.
#pragma once
#include "core/extended.h"

namespace tolvex::angles {

// The constants of the window, held in extended precision.
inline constexpr Extended kPi = 3.141592653589793L;
inline constexpr Extended kInversePi = 0.31830988618379068395L;
inline constexpr Extended kInverse180 = 1.0L / 180.0L;
inline constexpr Extended kInverse60 = 1.0L / 60.0L;
inline constexpr Extended kInverse3600 = 1.0L / 3600.0L;

// The products of the window, evaluated left to right in extended precision.
Extended DegreesFromRadians(double radians);   // radians × 180 × (1/π)
Extended RadiansFromDegrees(double degrees);   // degrees × π × (1/180)
Extended GonFromRadians(double radians);       // radians × 200 × (1/π)
Extended TurnsFromRadians(double radians);     // radians × 0.5 × (1/π)
Extended RightAnglesFromRadians(double radians);  // radians × (1/π) × 2
Extended RadiansFromGon(double gon);           // gon × 0.005 × π
Extended RadiansFromTurns(double turns);       // turns × 2 × π
Extended RadiansFromRightAngles(double right); // right angles × π × 0.5
Extended DegreesFromMinutes(double minutes);   // minutes × (1/60)
Extended DegreesFromSeconds(double seconds);   // seconds × (1/3600)

// An angle as whole degrees, whole minutes (0 to 59) and seconds (below 60).
struct DmsSplit {
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
};

// Splits a degree value. The seconds are rounded to `secondsDecimals` decimals
// first and every carry is exact, so the split never shows 60 seconds or 60
// minutes: 10.4999999992° gives 10° 30' 0''. Negative values keep the floor:
// -0.5° gives -1° 30' 0''.
DmsSplit SplitDegrees(double degrees, int secondsDecimals = 5);

// Minutes of 60 or more typed into the split carry into the degrees: 75' on 10°
// gives 11° 15'. Seconds of 60 or more carry into the minutes, and those into
// the degrees: 75'' on 10° 20' gives 10° 21' 15''. Exact for every value.
DmsSplit CarryMinutes(double wholeDegrees, double minutes, double seconds);
DmsSplit CarrySeconds(double wholeDegrees, double minutes, double seconds);

// The degrees of a split as the whole-degrees and minutes fields compute them:
// seconds × (1/3600) + (minutes × (1/60) + whole degrees).
Extended DegreesFromSplit(double wholeDegrees, double minutes, double seconds);
// As the seconds field computes them: minutes × (1/60) + whole degrees + seconds × (1/3600).
Extended DegreesFromSplitSeconds(double wholeDegrees, double minutes, double seconds);

// The whole degrees that the pie indicator shows, from 0 to 359: a full turn
// (360°, 720°, ...) shows 0. Values below zero show 0.
int PieDegrees(double degrees);

}  // namespace tolvex::angles
