/*
 * Checks the conversions between metric lengths and feet, inches and a fraction, mostly as tables
 * of rows run through one loop. SnapToFeetFraction and WholeInchesOf turn centimetres into a
 * FeetAndInches, the first rounding to a fraction step and the second cutting down to the inch;
 * FeetInchesToMetric goes the other way. StepCentimetres is tested as a round trip, its
 * centimetres being snapped again to see which measure they show. Lengths out of range come back
 * as an empty optional, while metric results too large for a double throw ArithmeticOverflow. The
 * tests share no state and can run in any order.
 */
#include "linear/feet_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <optional>
#include <string>

namespace tolvex::linear {
namespace {

// Results are compared as text with a fixed point as separator, so a row states what a reader
// would see and does not depend on the last bits of the double.
std::string shown(double v) { return FormatNumber(v, '.'); }

TEST(SnapToFeetFraction, NearestStepWithCarriesIntoInchesAndFeet)
{
    struct Row {
        double centimetres;
        int step;
        FeetAndInches measure;
    };
    // Each measure lists feet, inches, numerator and denominator, and a zero fraction is written
    // 0/1. For 100 cm, 39.370 inches are 3 feet 3.370 inches; 0.370 of 64 steps is 23.7, which
    // rounds to 24/64 and reduces to 3/8. For -30 cm the feet are floored to -1, leaving 0.189
    // inches above it: 12.1 steps, so 12/64 or 3/16.
    const Row rows[] = {
        {100, 64, {3, 3, 3, 8}},
        {30.47, 2, {1, 0, 0, 1}},   // half an inch short of a foot rounds up and carries twice
        {30.48, 64, {1, 0, 0, 1}},
        {0, 64, {0, 0, 0, 1}},
        {2.54 * 5.995, 64, {0, 6, 0, 1}},
        {2.54 * 5.99, 64, {0, 5, 63, 64}},
        {2.54 * 5.9, 64, {0, 5, 29, 32}},
        {180.34, 16, {5, 11, 0, 1}},
        {2.54 * (12 * 7 + 11.99), 8, {8, 0, 0, 1}},
        // A negative length gives feet, inches and fraction of mixed signs.
        {-30, 64, {-1, 0, 3, 16}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.centimetres) + " cm at 1/" + std::to_string(r.step));
        EXPECT_EQ(SnapToFeetFraction(r.centimetres, r.step), r.measure);
    }
}

TEST(SnapToFeetFraction, EveryStepOfEveryDenominator)
{
    for (int step : {2, 4, 8, 16, 32, 64}) {
        for (int k = 0; k <= step; ++k) {
            // The inches 0 and 5 have room for a carry, while 11 passes it on to the feet.
            for (int inches : {0, 5, 11}) {
                SCOPED_TRACE(std::to_string(inches) + " " + std::to_string(k) + "/" + std::to_string(step));
                // The length is built in extended precision and narrowed once, so that the double
                // lies as near as it can to the exact step and rounding has to find k again.
                const double cm = static_cast<double>((12.0L * 4 + inches + static_cast<Extended>(k) / step) * 2.54L);
                const std::optional<FeetAndInches> m = SnapToFeetFraction(cm, step);
                ASSERT_TRUE(m.has_value());
                // A full set of steps is no fraction but one more inch: 4 feet 5 64/64 must read 4
                // feet 6, and 4 feet 11 64/64 must read 5 feet.
                if (k == step) {
                    const FeetAndInches carried = inches == 11 ? FeetAndInches{5, 0, 0, 1}
                                                               : FeetAndInches{4, inches + 1, 0, 1};
                    EXPECT_EQ(*m, carried);
                    continue;
                }
                // The expected fraction is in lowest terms: 12/64 has the common divisor 4 and
                // becomes 3/16, and k = 0 becomes 0/1.
                const int divisor = k == 0 ? step : std::gcd(k, step);
                EXPECT_EQ(*m, (FeetAndInches{4, inches, k / divisor, step / divisor}));
            }
        }
    }
}

TEST(SnapToFeetFraction, ManyFeetStillGiveInchesAndAFractionInRange)
{
    // With feet this large a double holds them only to many inches, and the rest left
    // over can come out hundreds of inches off; what is shown must stay in range.
    struct Row {
        double centimetres;
        int step;
    };
    const Row rows[] = {
        {2.7999993830207754e19, 16}, {2.8e19, 64}, {1e20, 2}, {-1e20, 8}, {2.8e20, 64},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.centimetres) + " cm at 1/" + std::to_string(r.step));
        const std::optional<FeetAndInches> m = SnapToFeetFraction(r.centimetres, r.step);
        ASSERT_TRUE(m.has_value());
        EXPECT_GE(m->inches, 0);
        EXPECT_LT(m->inches, 12);
        EXPECT_GE(m->numerator, 0);
        EXPECT_LT(m->numerator, m->denominator);
        // Halving a step that is a power of two can leave only its divisors, so a denominator that
        // does not divide the step would be a wrong fraction.
        EXPECT_EQ(r.step % m->denominator, 0);
        // The tolerance grows with the length, as the spacing of doubles does: at 1e20 cm it
        // allows 1e5 feet in about 3.28e18.
        EXPECT_NEAR(m->feet, r.centimetres / 30.48, std::fabs(r.centimetres) * 1e-15);
    }
}

TEST(WholeInchesOf, TruncatesTheInches)
{
    struct Row {
        double centimetres;
        std::optional<FeetAndInches> measure;
    };
    // Nothing is rounded up here: 11.999 inches stay 11, where snapping to 1/64 would carry to a
    // foot. The fraction is 0/1 in every measure. -30 cm floors to -1 foot, and the 0.189 inches
    // above it are cut to 0. -3e20 cm is about -9.84e18 feet, below the smallest signed 64-bit
    // number, so there is no value.
    const Row rows[] = {
        {30, FeetAndInches{0, 11, 0, 1}},
        {30.48, FeetAndInches{1, 0, 0, 1}},
        {180.34, FeetAndInches{5, 11, 0, 1}},
        {2.54 * 11.999, FeetAndInches{0, 11, 0, 1}},
        {-30, FeetAndInches{-1, 0, 0, 1}},
        {1e300, std::nullopt},
        {-3e20, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.centimetres);
        EXPECT_EQ(WholeInchesOf(r.centimetres), r.measure);
    }
    EXPECT_FALSE(SnapToFeetFraction(1e300, 64).has_value());
}

TEST(FeetInchesToMetric, InEachUnitToFourDecimals)
{
    struct Row {
        double feet, inches;
        std::int32_t numerator, denominator;
        MetricUnit unit;
        const char* value;
    };
    // Rounding comes after the change of unit: 3 feet 3 3/8 inches are 39.375 inches or 100.0125
    // cm, but 1.000125 m is shown as 1.0001. Feet may have decimals, and a negative denominator
    // makes the fraction negative: 5/-2 inches give -6.35 cm.
    const Row rows[] = {
        {5, 11, 0, 1, MetricUnit::Centimetre, "180.34"},
        {3, 3, 3, 8, MetricUnit::Centimetre, "100.0125"},
        {3, 3, 3, 8, MetricUnit::Metre, "1.0001"},
        {3, 3, 3, 8, MetricUnit::Millimetre, "1000.125"},
        {1.5, 0, 0, 1, MetricUnit::Centimetre, "45.72"},
        {0, 0, 1, 64, MetricUnit::Centimetre, "0.0397"},
        {0, 0, 5, -2, MetricUnit::Centimetre, "-6.35"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(shown(FeetInchesToMetric(r.feet, r.inches, r.numerator, r.denominator, r.unit)), r.value) << r.value;
    }
    // 1e308 feet fit in a double, but the same length in millimetres is some 305 times as large
    // and does not.
    EXPECT_THROW(FeetInchesToMetric(1e308, 0, 0, 1, MetricUnit::Millimetre), ArithmeticOverflow);
    EXPECT_EQ(shown(CentimetresToDecimalFeet(100)), "3.28084");
    EXPECT_EQ(shown(CentimetresToDecimalFeet(30.48)), "1");
}

TEST(Rescale, BetweenMetresCentimetresAndMillimetres)
{
    struct Row {
        MetricUnit from, to;
        Extended factor;
        double value;
        const char* rescaled;
    };
    const MetricUnit m = MetricUnit::Metre, cm = MetricUnit::Centimetre, mm = MetricUnit::Millimetre;
    const Row rows[] = {
        {m, cm, 100, 1.8034, "180.34"},    {m, mm, 1000, 1.8034, "1803.4"}, {cm, mm, 10, 180.34, "1803.4"},
        {cm, m, 0.01L, 180.34, "1.8034"},  {mm, m, 0.001L, 1803.4, "1.8034"}, {mm, cm, 0.1L, 1803.4, "180.34"},
        {cm, cm, 1, 180.34, "180.34"},
    };
    for (const Row& r : rows) {
        // The factors are compared exactly, hence the L suffix in the table: where long double is
        // wider than double, a plain 0.01 would bring in the double's rounding error.
        EXPECT_EQ(RescaleFactor(r.from, r.to), r.factor);
        EXPECT_EQ(shown(Rescale(r.value, r.from, r.to)), r.rescaled);
        EXPECT_EQ(CentimetresPer(r.from) * PerCentimetre(r.from), 1.0L);
    }
    EXPECT_THROW(Rescale(1e308, m, mm), ArithmeticOverflow);
}

TEST(StepCentimetres, OneStepOfThePrecision)
{
    struct Row {
        FeetAndInches from;
        int precision, direction;
        std::optional<FeetAndInches> snapped;  // then snapped again
    };
    const Row rows[] = {
        {{0, 11, 0, 1}, 1, +1, FeetAndInches{1, 0, 0, 1}},
        {{1, 0, 0, 1}, 1, -1, FeetAndInches{0, 11, 0, 1}},
        {{0, 0, 0, 1}, 64, +1, FeetAndInches{0, 0, 1, 64}},
        {{0, 0, 0, 1}, 64, -1, FeetAndInches{0, 0, 0, 1}},
        {{0, 11, 63, 64}, 64, +1, FeetAndInches{1, 0, 0, 1}},
        {{1, 0, 0, 1}, 64, -1, FeetAndInches{0, 11, 63, 64}},
    };
    for (const Row& r : rows) {
        const double cm = StepCentimetres(r.from, r.precision, r.direction);
        // Precision 1 means whole inches and needs the truncating reader, which has no half step
        // of slack: one inch up from 11 must reach 30.48 cm, since anything read as less would
        // show 11 again.
        const std::optional<FeetAndInches> again =
            r.precision == 1 ? WholeInchesOf(cm) : SnapToFeetFraction(cm, r.precision);
        EXPECT_EQ(again, r.snapped) << r.from.feet << "' " << r.from.inches << " " << r.from.numerator << "/"
                                    << r.from.denominator << " by " << r.direction;
    }
    // Stepping down from zero stays at exactly zero. One step lower would be read as -1 foot 11
    // 63/64 inches.
    EXPECT_EQ(StepCentimetres({0, 0, 0, 1}, 64, -1), 0.0);
}

}  // namespace
}  // namespace tolvex::linear
