/*
 * Computes everything the trigonometry window shows, with angles in radians throughout. Degrees,
 * minutes and seconds are converted to radians and back in extended precision, and a function's
 * value is turned into an angle or a failure code that has its own message. For the drawing,
 * FigureOf takes the quadrant and the ten values of the angle, scales them to pixels and derives
 * the segment ends from them. The functions share no state and can be called in any order.
 */
#include "trig_rules.h"

#include "angle_rules.h"
#include "core/number_rules.h"

#include <cmath>
#include <limits>

namespace tolvex::trig {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalvesPi = 4.71238898038469;
constexpr double kPiDouble = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr long double kTwoOverPi = 0.63661977236758134308L;
// Far beyond any drawing; keeps pixel arithmetic in range near the asymptotes.
constexpr double kMaxPixels = 1000000.0;

// The limits are applied before the cast because converting a double that does not fit an int is
// undefined. Infinities and NaN become 0.
int pixels(double length)
{
    if (!std::isfinite(length)) return 0;
    if (length > kMaxPixels) length = kMaxPixels;
    if (length < -kMaxPixels) length = -kMaxPixels;
    return static_cast<int>(length);  // truncated towards zero
}

double inTurn(double radians)
{
    double r = std::fmod(radians, kTwoPi);
    if (r < 0) r += kTwoPi;
    // A tiny negative remainder such as -1e-20 rounds to kTwoPi itself when the turn is added; it
    // goes back to 0 so that the result stays below a full turn.
    if (r >= kTwoPi) r = 0;
    return r;
}

}  // namespace

double AngleFromParts(double degrees, double minutes, double seconds)
{
    const long double total = static_cast<long double>(minutes) * angles::kInverse60 + degrees +
                              static_cast<long double>(seconds) * angles::kInverse3600;
    return static_cast<double>(total * angles::kPi * angles::kInverse180);
}

Sexagesimal SexagesimalOf(double radians)
{
    // 90 × 2/π is 180/π, the degrees in a radian.
    const long double t = static_cast<long double>(radians) * 90 * kTwoOverPi;
    // Tested after narrowing, since the extended value may be finite where the double is not:
    // 1e307 radians is about 5.7e308 degrees, beyond a double.
    if (!std::isfinite(static_cast<double>(t))) return {0, 0, 0, false};
    Sexagesimal s;
    // From 2^53 degrees on a double holds no fraction of a degree, and what the
    // extended product keeps of it is the noise of its last bits, which differ
    // between platforms (64 bits on x86-64, 113 on 64-bit ARM): no minutes nor seconds.
    if (std::fabs(t) >= 0x1p53L) {
        s.degrees = static_cast<double>(std::floor(t));
        return s;
    }
    // Flooring, not truncating, keeps minutes and seconds from being negative; only the degrees
    // carry the sign.
    const long double degrees = std::floor(t);
    const long double minutes = std::floor((t - degrees) * 60);
    s.degrees = static_cast<double>(degrees);
    s.minutes = static_cast<double>(minutes);
    s.seconds = RoundToDecimals(static_cast<double>(((t - degrees) * 60 - minutes) * 60), 2);
    // Rounding can lift 59.996 seconds to 60. Seconds carry first because they may fill the
    // minutes: 29° 59' 59.996'' becomes 30° 0' 0''.
    if (s.seconds >= 60) {
        s.seconds = 0;
        s.minutes += 1;
    }
    if (s.minutes >= 60) {
        s.minutes = 0;
        s.degrees += 1;
    }
    return s;
}

Inverse AngleFromFunction(Function f, double x)
{
    const auto fail = [](InverseFailure failure) { return Inverse{0, failure}; };
    // Gives the cosine or sine that belongs to an external secant or cosecant x. Both callers
    // refuse x = -1 first, which would divide by zero.
    const auto reciprocalOfNext = [x] { return static_cast<double>(1.0L / (static_cast<long double>(x) + 1)); };
    switch (f) {
    case Sin:
        if (x < -1 || x > 1) return fail(InverseFailure::SinRange);
        return {std::asin(x)};
    case Cos:
        if (x < -1 || x > 1) return fail(InverseFailure::CosRange);
        return {std::acos(x)};
    case Tan:
        return {std::atan(x)};
    case Cot:
        // Handled apart so that a negative zero also gives π/2; 1 / -0.0 would lead to -π/2.
        if (x == 0) return {kHalfPi};
        return {std::atan(1 / x)};
    case Sec:
        if (x > -1 && x < 1) return fail(InverseFailure::SecRange);
        return {std::acos(1 / x)};
    case Cosec:
        if (x > -1 && x < 1) return fail(InverseFailure::CosecRange);
        return {std::asin(1 / x)};
    case Versin:
        if (x < 0 || x > 2) return fail(InverseFailure::VersinRange);
        return {std::acos(1 - x)};
    case Coversin:
        if (x < 0 || x > 2) return fail(InverseFailure::CoversinRange);
        return {std::asin(1 - x)};
    case Exsec: {
        if (x == -1) return fail(InverseFailure::ExsecMinusOne);
        const double y = reciprocalOfNext();
        // Refuses x between -2 and 0: -0.5 gives 1 / 0.5 = 2, which is no cosine, while 1 gives
        // 0.5 and so an angle of π/3.
        if (y < -1 || y > 1) return fail(InverseFailure::ExsecRange);
        return {std::acos(y)};
    }
    case Excosec: {
        if (x == -1) return fail(InverseFailure::ExcosecRange);
        const double y = reciprocalOfNext();
        if (y < -1 || y > 1) return fail(InverseFailure::ExcosecRange);
        return {std::asin(y)};
    }
    }
    return {};
}

std::string_view FailureMessage(InverseFailure failure)
{
    switch (failure) {
    case InverseFailure::None: return {};
    case InverseFailure::SinRange: return "Argumento para el arco seno fuera de rango";
    case InverseFailure::CosRange: return "Argumento para el arco coseno fuera de rango";
    case InverseFailure::SecRange: return "Argumento para el arco secante fuera de rango.";
    case InverseFailure::CosecRange: return "Argumento para el arco cosecante fuera de rango.";
    case InverseFailure::VersinRange: return "Argumento para el arco seno verso fuera de rango.";
    case InverseFailure::CoversinRange: return "Argumento para el arco coseno verso fuera de rango.";
    case InverseFailure::ExsecMinusOne: return "La secante externa de un ángulo no puede ser -1.";
    case InverseFailure::ExsecRange: return "Argumento para el arco secante externa fuera de rango.";
    case InverseFailure::ExcosecRange: return "Argumento para el arco cosecante externo fuera de rango.";
    }
    return {};
}

// Multiplying before the integer division keeps the steps fine: base 140 at position 75 gives 130
// × 75 / 50 + 10 = 205, where dividing first would give 160.
int RadiusForZoom(int baseRadius, int position) { return (baseRadius - 10) * position / 50 + 10; }

double ReducedAngle(double radians)
{
    if (radians >= kTwoPi || radians <= -kTwoPi) return std::fmod(radians, kTwoPi);
    return radians;
}

int Quadrant(double radians)
{
    // Each boundary belongs to the quadrant it opens: exactly kHalfPi is 1 and exactly kPiDouble
    // is 2.
    const double a = inTurn(radians);
    if (a < kHalfPi) return 0;
    if (a < kPiDouble) return 1;
    if (a < kThreeHalvesPi) return 2;
    return 3;
}

std::array<double, kFunctionCount> FunctionValues(double a)
{
    const int q = Quadrant(a);
    const double s = std::sin(a);
    const double c = std::cos(a);
    std::array<double, kFunctionCount> v{};
    v[Sin] = s;
    v[Cos] = c;
    v[Tan] = c != 0 ? std::tan(a) : 0;
    v[Cot] = s != 0 ? 1 / std::tan(a) : 0;
    v[Sec] = c != 0 ? 1 / c : 0;
    v[Cosec] = s != 0 ? 1 / s : 0;
    // The sign points from the circle towards the nearer side: at 60° the versine is 1 - 0.5 =
    // 0.5, at 120° it is -1 + 0.5 = -0.5.
    v[Versin] = (q == 0 || q == 3) ? 1 - c : -1 - c;
    v[Coversin] = (q == 0 || q == 1) ? 1 - s : -1 - s;
    // A secant is at least 1 in size, so 0 can only be the mark for undefined.
    v[Exsec] = v[Sec] != 0 ? std::fabs(v[Sec]) - 1 : 0;
    v[Excosec] = s != 0 ? std::fabs(v[Cosec]) - 1 : -1;
    return v;
}

Figure FigureOf(double a, int x0, int y0, int R)
{
    Figure fig;
    fig.quadrant = Quadrant(a);
    fig.values = FunctionValues(a);
    const auto& v = fig.values;
    const int O = pixels(R * v[Sin]);
    const int P = pixels(R * v[Cos]);
    const int Q = pixels(R * v[Tan]);
    const int K = pixels(R * v[Cot]);
    const int V = pixels(R * v[Versin]);
    const bool right = fig.quadrant == 0 || fig.quadrant == 3;
    const bool top = fig.quadrant == 0 || fig.quadrant == 1;

    const Point centre{x0, y0};
    const Point point{x0 + P, y0 - O};
    fig.onCircle = point;
    fig.rayEnd = {x0 + pixels(100.0 * R * v[Cos]), y0 - pixels(100.0 * R * v[Sin])};

    const Point tangentFoot = right ? Point{x0 + R, y0} : Point{x0 - R, y0};
    // The tangent is measured on the side the angle faces. With R = 100 at 120°, Q is -173 and the
    // end is (x0 - 100, y0 - 173), up and to the left on the line of the radius.
    const Point tangentEnd = right ? Point{x0 + R, y0 - Q} : Point{x0 - R, y0 + Q};
    const Point cotangentFoot = top ? Point{x0, y0 - R} : Point{x0, y0 + R};
    const Point cotangentEnd = top ? Point{x0 + K, y0 - R} : Point{x0 - K, y0 + R};

    const double reduced = inTurn(a);
    // The cosine of kHalfPi comes out near 6e-17, not 0, so the angle itself is compared as well.
    // Reducing it first catches -π/2, which becomes kThreeHalvesPi.
    const bool atVertical = a == kHalfPi || a == kThreeHalvesPi || reduced == kHalfPi || reduced == kThreeHalvesPi;
    const bool tangentDefined = v[Cos] != 0 && !atVertical;

    auto& seg = fig.segments;
    seg[Sin] = {point, {x0 + P, y0}, true};
    seg[Cos] = {point, {x0, y0 - O}, true};
    seg[Tan] = {tangentFoot, tangentEnd, tangentDefined};
    // O and P are whole pixels, so these tests also drop angles too near an axis: with R = 140 at
    // 0.4°, O is 0 and the cotangent, cosecant and external cosecant are not drawn.
    seg[Cot] = {cotangentFoot, cotangentEnd, O != 0};
    seg[Sec] = {centre, tangentEnd, P != 0};
    seg[Cosec] = {centre, cotangentEnd, O != 0};
    seg[Exsec] = {point, tangentEnd, P != 0};
    seg[Excosec] = {point, cotangentEnd, O != 0};
    // On the right the end is P + V, which may fall a pixel short of R because both are truncated:
    // at 45° with R = 100, 70 + 29 = 99.
    seg[Versin] = {point, right ? Point{x0 + P + V, y0 - O} : Point{x0 - R, y0 - O}, true};
    seg[Coversin] = {point, top ? Point{x0 + P, y0 - R} : Point{x0 + P, y0 + R}, true};
    return fig;
}

}  // namespace tolvex::trig
