// Trigonometric functions of one angle: the sexagesimal and radial measures, the
// ten functions and their inverses with their domains, and the geometry of the
// unit-circle drawing (quadrant, segment endpoints in pixels). Plain C++ with no
// toolkit types.
#pragma once

#include <array>
#include <string_view>

namespace tolvex::trig {

// The functions in the order of their fields and check boxes.
enum Function { Sin, Cos, Tan, Cot, Sec, Cosec, Versin, Coversin, Exsec, Excosec };
inline constexpr int kFunctionCount = 10;

// The order in which the segments are drawn: the versines last, on top.
inline constexpr std::array<Function, kFunctionCount> kDrawingOrder = {Sin, Cos,   Tan,   Cot,    Sec,
                                                                         Cosec, Exsec, Excosec, Versin, Coversin};

// (minutes × (1/60) + degrees + seconds × (1/3600)) × π × (1/180), in extended precision.
double AngleFromParts(double degrees, double minutes, double seconds);

struct Sexagesimal {
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
    bool ok = true;  // false when the degrees lie beyond the double range
};

// The angle in whole degrees (floored), whole minutes and seconds to 2 decimals,
// with the carries of 60 seconds and 60 minutes: -0.5° is -1° 30' 0''. From 2^53
// degrees on, where a double has no fraction of a degree, minutes and seconds are 0.
Sexagesimal SexagesimalOf(double radians);

enum class InverseFailure {
    None,
    SinRange,
    CosRange,
    SecRange,
    CosecRange,
    VersinRange,
    CoversinRange,
    ExsecMinusOne,
    ExsecRange,
    ExcosecRange,
};

struct Inverse {
    double angle = 0;
    InverseFailure failure = InverseFailure::None;
    bool ok() const { return failure == InverseFailure::None; }
};

// The angle whose function has the value x, by the textbook definitions:
// asin, acos, atan, atan(1/x) (π/2 for 0), acos(1/x), asin(1/x), acos(1 - x),
// asin(1 - x), acos(1/(x + 1)), asin(1/(x + 1)); a value outside the domain fails.
Inverse AngleFromFunction(Function f, double x);

// The message for a value outside a domain (UTF-8).
std::string_view FailureMessage(InverseFailure failure);

// The circle's radius for a zoom position from 0 to 100: 10 at 0, the base
// radius at 50, 270 at 100 for a base of 140.
int RadiusForZoom(int baseRadius, int position);

// An angle of a whole turn or more either way is reduced by the turns (the
// remainder keeps the sign); smaller angles are kept.
double ReducedAngle(double radians);

// 0 to 3, counter-clockwise from the right, classified on the angle brought into
// [0, 2π): -120° is in the same quadrant as 240°.
int Quadrant(double radians);

// The ten values shown for an angle, in the order of Function. The tangent,
// cotangent, secant and cosecant are 0 where they are undefined; the versines are
// signed by quadrant (1 - cos on the right, -1 - cos on the left; 1 - sin on top,
// -1 - sin at the bottom) and the external secant and cosecant are |sec| - 1 and
// |cosec| - 1.
std::array<double, kFunctionCount> FunctionValues(double radians);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Segment {
    Point from;
    Point to;
    bool drawable = false;  // false where the segment would be shorter than a pixel or undefined
};

// The unit circle of radius R about (x0, y0), y growing downwards.
struct Figure {
    int quadrant = 0;
    std::array<double, kFunctionCount> values{};
    Point onCircle;   // the angle's point on the circle
    Point rayEnd;     // far end of the radius line, beyond the drawing
    std::array<Segment, kFunctionCount> segments{};
};

// Pixel lengths are truncated towards zero, and held within a million pixels.
Figure FigureOf(double radians, int x0, int y0, int R);

}  // namespace tolvex::trig
