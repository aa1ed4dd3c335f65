/*
 * Checks the angle arithmetic behind a trigonometric drawing, without opening a window. Angles go
 * in as radians or as degrees, minutes and seconds, and come out split, reduced to one turn, or
 * turned into function values and pixel segments; a function's value is also turned back into an
 * angle. The function enumerators double as array indices, so values, segments and drawable flags
 * share one order. No state passes from one test to the next.
 */
#include "numeration/trig_rules.h"

#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolvex;
using namespace tolvex::trig;

namespace {

constexpr double kPi = 3.141592653589793;
// Turns degrees into radians, despite the name: degrees(180) gives kPi.
double degrees(double d) { return d * kPi / 180; }

TEST(TrigRules, AngleFromTheSexagesimalParts)
{
    EXPECT_EQ(FormatNumber(AngleFromParts(30, 0, 0), '.'), "0.523598775598299");
    EXPECT_EQ(FormatNumber(AngleFromParts(0, 90, 0), '.'), FormatNumber(AngleFromParts(1, 30, 0), '.'));
    EXPECT_EQ(FormatNumber(AngleFromParts(0, 0, 3600), '.'), FormatNumber(AngleFromParts(1, 0, 0), '.'));
    // Only the degrees carry the sign, and the minutes are added as they stand: -1 + 30/60 = -0.5.
    // This is the counterpart of the split below, which rounds the degrees down.
    EXPECT_EQ(FormatNumber(AngleFromParts(-1, 30, 0), '.'), FormatNumber(AngleFromParts(-0.5, 0, 0), '.'));
    // Minutes and seconds near the top of the double range have to be scaled down before they are
    // added: 1.7e308 + 1.7e308 overflows, while 1.7e308 / 60 is about 2.8e306.
    EXPECT_TRUE(std::isfinite(AngleFromParts(1e200, 1.7e308, 1.7e308)));
}

TEST(TrigRules, SexagesimalSplitWithItsCarries)
{
    struct Case {
        double radians;
        double d, m, s;
    };
    // Worked by hand, 7 rad is 401.0704566°, whose fraction is 4.2273955', whose fraction is
    // 13.64'' after rounding to hundredths. For -7 the degrees go down to -402, leaving 0.9295434°
    // = 55' 46.36'', so minutes and seconds stay positive.
    const Case cases[] = {
        {0, 0, 0, 0},
        {kPi / 2, 90, 0, 0},
        {degrees(30), 30, 0, 0},
        {7, 401, 4, 13.64},
        {degrees(-0.5), -1, 30, 0},                               // the floor is kept below zero
        {degrees(1 + 59.0 / 60 + 59.99 / 3600), 1, 59, 59.99},
        {degrees(1 + 59.0 / 60 + 59.996 / 3600), 2, 0, 0},        // 59.996'' rounds to 60: two carries
        {degrees(10 + 20.0 / 60 + 59.999 / 3600), 10, 21, 0},
        {-7, -402, 55, 46.36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radians);
        const Sexagesimal s = SexagesimalOf(c.radians);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.degrees, c.d);
        EXPECT_EQ(s.minutes, c.m);
        EXPECT_DOUBLE_EQ(s.seconds, c.s);
    }
    // Beyond 2^53 degrees no fraction of a degree is left to split: no minutes nor
    // seconds made of the last bits of the extended product.
    for (const double radians : {7.5e15, -7.5e15, 1.6e14}) {
        SCOPED_TRACE(radians);
        const Sexagesimal s = SexagesimalOf(radians);
        EXPECT_EQ(s.minutes, 0);
        EXPECT_EQ(s.seconds, 0);
        // The smallest of the three, 1.6e14 rad, is about 9.17e15 degrees, just past 2^53 ≈
        // 9.007e15. The tolerance grows with the angle because neighbouring doubles lie whole
        // degrees apart at this size.
        EXPECT_NEAR(s.degrees, radians * (180 / kPi), std::fabs(radians) * 1e-13);
    }
    // In degrees 1e308 rad would be about 5.7e309, beyond the largest double, so the split reports
    // failure through ok; 1e300 rad still fits.
    EXPECT_FALSE(SexagesimalOf(1e308).ok);
    EXPECT_FALSE(SexagesimalOf(-1e308).ok);
    EXPECT_TRUE(SexagesimalOf(1e300).ok);
}

TEST(TrigRules, InversesAtTheEdgesOfTheirDomains)
{
    struct Case {
        Function f;
        double x;
        double angle;           // when it has one
        InverseFailure failure;
    };
    using F = InverseFailure;
    const double n = std::nan("");
    // The reciprocal functions are the delicate ones: cot 0 must give π/2, and 1/1e-320 overflows
    // to infinity, whose arctangent is still π/2. An exsec of 1 means a secant of 2 and so π/3,
    // while -1 means a secant of 0, which has its own failure. Versin and coversin are inverted as
    // 1 - cos and 1 - sin, over 0 to 2, not with the signed forms that FunctionValues returns.
    const Case cases[] = {
        {Sin, 1, kPi / 2, F::None},          {Sin, -1, -kPi / 2, F::None},         {Sin, 1.0000001, n, F::SinRange},
        {Sin, -1.5, n, F::SinRange},         {Cos, -1, kPi, F::None},              {Cos, 1, 0, F::None},
        {Cos, 1.5, n, F::CosRange},          {Tan, 1, kPi / 4, F::None},           {Tan, -1e300, -kPi / 2, F::None},
        {Cot, 0, kPi / 2, F::None},          {Cot, 1, kPi / 4, F::None},           {Cot, 1e-320, kPi / 2, F::None},
        {Sec, 1, 0, F::None},                {Sec, -1, kPi, F::None},              {Sec, 2, kPi / 3, F::None},
        {Sec, 0.5, n, F::SecRange},          {Sec, 0, n, F::SecRange},             {Cosec, 1, kPi / 2, F::None},
        {Cosec, -1, -kPi / 2, F::None},      {Cosec, 0.999, n, F::CosecRange},     {Versin, 0, 0, F::None},
        {Versin, 2, kPi, F::None},           {Versin, 2.1, n, F::VersinRange},     {Versin, -0.1, n, F::VersinRange},
        {Coversin, 0, kPi / 2, F::None},     {Coversin, 2, -kPi / 2, F::None},     {Coversin, 2.5, n, F::CoversinRange},
        {Exsec, 0, 0, F::None},              {Exsec, -2, kPi, F::None},            {Exsec, 1, kPi / 3, F::None},
        {Exsec, -1, n, F::ExsecMinusOne},    {Exsec, -0.5, n, F::ExsecRange},      {Exsec, -1.5, n, F::ExsecRange},
        {Excosec, 0, kPi / 2, F::None},      {Excosec, -2, -kPi / 2, F::None},     {Excosec, -1, n, F::ExcosecRange},
        {Excosec, -0.5, n, F::ExcosecRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "function " << c.f << " of " << c.x);
        const Inverse inverse = AngleFromFunction(c.f, c.x);
        EXPECT_EQ(inverse.failure, c.failure);
        if (c.failure == F::None) EXPECT_NEAR(inverse.angle, c.angle, 1e-15);
        else EXPECT_FALSE(FailureMessage(c.failure).empty());
    }
    EXPECT_EQ(AngleFromFunction(Sin, 1).angle, 1.5707963267948966);  // exactly π/2: no tangent
    EXPECT_EQ(FailureMessage(F::ExsecMinusOne), "La secante externa de un ángulo no puede ser -1.");
}

TEST(TrigRules, QuadrantsAndSignedVersinesOnTheAngleWithinOneTurn)
{
    struct Case {
        double radians;
        int quadrant;
    };
    // Quadrants count from 0, and a boundary belongs to the quadrant that starts there: π/2 gives
    // 1, π gives 2. A negative angle counts as its positive equivalent: -200° is 160°, hence 1,
    // and -7 rad is about 5.57, hence 3.
    const Case cases[] = {
        {0, 0},           {degrees(45), 0},   {kPi / 2, 1},  {degrees(120), 1},  {kPi, 2},
        {degrees(240), 2}, {4.71238898038469, 3}, {degrees(300), 3}, {degrees(-120), 2}, {degrees(-10), 3},
        {degrees(-200), 1}, {-kPi / 2, 3},   {7, 0},        {-7, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Quadrant(c.radians), c.quadrant) << c.radians;

    // -120° and 240° are one angle: the same values, versines included.
    const auto negative = FunctionValues(degrees(-120));
    const auto positive = FunctionValues(degrees(240));
    for (int i = 0; i < kFunctionCount; ++i) EXPECT_NEAR(negative[i], positive[i], 1e-12) << i;

    // On the right the versine is 1 - cos, on the left -1 - cos: at 120° that is -1 + 0.5 = -0.5.
    // The coversine does the same with the sine above and below the axis.
    struct Versines {
        double degrees;
        double versin, coversin;
    };
    const Versines versines[] = {
        {60, 0.5, 1 - std::sqrt(3) / 2},     // right, top
        {120, -0.5, 1 - std::sqrt(3) / 2},   // left: -1 - cos
        {240, -0.5, -1 + std::sqrt(3) / 2},  // bottom: -1 - sin
        {300, 0.5, -1 + std::sqrt(3) / 2},
    };
    for (const Versines& v : versines) {
        const auto values = FunctionValues(degrees(v.degrees));
        EXPECT_NEAR(values[Versin], v.versin, 1e-12) << v.degrees;
        EXPECT_NEAR(values[Coversin], v.coversin, 1e-12) << v.degrees;
    }
    const auto at60 = FunctionValues(degrees(60));
    EXPECT_NEAR(at60[Exsec], 1, 1e-12);
    EXPECT_NEAR(at60[Excosec], 2 / std::sqrt(3) - 1, 1e-12);
    const auto at0 = FunctionValues(0);
    // Cotangent and cosecant have no value at 0, and the table holds 0 for them rather than an
    // infinity; excosec then becomes 0 - 1 = -1.
    EXPECT_EQ(at0[Cot], 0);
    EXPECT_EQ(at0[Cosec], 0);
    EXPECT_EQ(at0[Excosec], -1);
}

TEST(TrigRules, ZoomAndReduction)
{
    // The radius grows by 2.6 pixels per slider step around 140 at position 50: 25 steps lower
    // gives 140 - 65 = 75.
    const std::pair<int, int> zoom[] = {{0, 10}, {50, 140}, {100, 270}, {25, 75}};
    for (const auto& [position, radius] : zoom) EXPECT_EQ(RadiusForZoom(140, position), radius) << position;
    EXPECT_DOUBLE_EQ(ReducedAngle(7), 7 - 2 * kPi);
    // Only whole turns are taken off and the sign stays: -7 becomes about -0.717, not 5.566, and 6
    // is left alone though it exceeds π.
    EXPECT_DOUBLE_EQ(ReducedAngle(-7), -7 + 2 * kPi);
    EXPECT_EQ(ReducedAngle(6), 6);
    EXPECT_EQ(ReducedAngle(-6), -6);
}

TEST(TrigRules, SegmentsOfThirtyDegrees)
{
    const Figure f = FigureOf(degrees(30), 282, 264, 140);
    // R·sin 30° is a hair below 70 in binary and is truncated.
    const Point point{282 + 121, 264 - 69};
    EXPECT_EQ(f.onCircle, point);
    EXPECT_EQ(f.segments[Sin].from, point);
    EXPECT_EQ(f.segments[Sin].to, (Point{403, 264}));
    EXPECT_EQ(f.segments[Cos].to, (Point{282, 195}));
    EXPECT_EQ(f.segments[Tan].from, (Point{422, 264}));
    EXPECT_EQ(f.segments[Tan].to, (Point{422, 264 - 80}));
    EXPECT_EQ(f.segments[Cot].from, (Point{282, 124}));
    EXPECT_EQ(f.segments[Cot].to, (Point{282 + 242, 124}));
    EXPECT_EQ(f.segments[Sec].from, (Point{282, 264}));
    EXPECT_EQ(f.segments[Exsec].from, point);
    EXPECT_EQ(f.segments[Exsec].to, f.segments[Tan].to);
    // The versine's 18.76 pixels are truncated on their own to 18, so the segment ends at 421, one
    // short of the circle's edge at 422.
    EXPECT_EQ(f.segments[Versin].to, (Point{282 + 121 + 18, 195}));
    EXPECT_EQ(f.segments[Coversin].to, (Point{403, 124}));
    for (const Segment& s : f.segments) EXPECT_TRUE(s.drawable);
}

TEST(TrigRules, SegmentsByQuadrant)
{
    // 150°: left and top; 210°: left and bottom; -30°: right and bottom.
    const Figure left = FigureOf(degrees(150), 0, 0, 100);
    EXPECT_EQ(left.segments[Tan].from, (Point{-100, 0}));
    EXPECT_EQ(left.segments[Tan].to.y, -57);  // tan 150° < 0: drawn above the axis on the left
    EXPECT_EQ(left.segments[Versin].to, (Point{-100, left.onCircle.y}));
    EXPECT_EQ(left.segments[Coversin].to, (Point{left.onCircle.x, -100}));

    const Figure bottom = FigureOf(degrees(210), 0, 0, 100);
    EXPECT_EQ(bottom.segments[Cot].from, (Point{0, 100}));
    EXPECT_EQ(bottom.segments[Coversin].to, (Point{bottom.onCircle.x, 100}));

    // A negative angle is drawn as the same angle within one turn (up to the
    // last bit of its sine, which may truncate to the next pixel).
    const auto near = [](Point a, Point b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    for (const double d : {-30.0, -120.0, -200.0, -300.0}) {
        const Figure negative = FigureOf(degrees(d), 0, 0, 100);
        const Figure positive = FigureOf(degrees(d + 360), 0, 0, 100);
        for (int i = 0; i < kFunctionCount; ++i) {
            EXPECT_TRUE(near(negative.segments[i].to, positive.segments[i].to)) << d << " function " << i;
            EXPECT_TRUE(near(negative.segments[i].from, positive.segments[i].from)) << d << " function " << i;
        }
    }
}

TEST(TrigRules, SegmentsShorterThanAPixelAreNotDrawn)
{
    struct Case {
        double radians;
        int R;
        std::array<bool, kFunctionCount> drawable;  // in the order of Function
    };
    // At 0.001 rad the sine spans 0.14 pixels at R 140 and 0.27 at R 270, and cot, cosec and
    // excosec are dropped, though the sine itself stays drawable; at 0.01 rad it spans 1.4 pixels
    // and all ten are drawn. At the verticals tan, sec and exsec are dropped instead.
    const Case cases[] = {
        {0.001, 140, {true, true, true, false, true, false, true, true, true, false}},
        {0.001, 270, {true, true, true, false, true, false, true, true, true, false}},
        {0.01, 140, {true, true, true, true, true, true, true, true, true, true}},
        {kPi / 2, 140, {true, true, false, true, false, true, true, true, false, true}},
        {4.71238898038469, 140, {true, true, false, true, false, true, true, true, false, true}},
        {-kPi / 2, 140, {true, true, false, true, false, true, true, true, false, true}},
        {0, 10, {true, true, true, false, true, false, true, true, true, false}},
    };
    for (const Case& c : cases) {
        const Figure f = FigureOf(c.radians, 200, 200, c.R);
        for (int i = 0; i < kFunctionCount; ++i)
            EXPECT_EQ(f.segments[i].drawable, c.drawable[i]) << c.radians << " at R " << c.R << ", function " << i;
    }
    // Near the vertical the tangent's end is held within reach.
    const Figure steep = FigureOf(kPi / 2 - 1e-12, 0, 0, 270);
    EXPECT_TRUE(steep.segments[Tan].drawable);
    // The tangent would end about 2.7e14 pixels up, far outside the range of a 32-bit int, so it
    // is held at a million; negative y is upwards.
    EXPECT_EQ(steep.segments[Tan].to.y, -1000000);
}

}  // namespace
