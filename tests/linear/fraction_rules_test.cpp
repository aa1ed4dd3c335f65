/*
 * Checks how whole numbers are read from text, how values are floored to 64 bits, and how
 * millimetres become inch fractions and go back. SnapToInchFraction yields whole inches with a
 * numerator and denominator in lowest terms, and FractionToMillimetres turns that result into the
 * length it stands for. StepInchMillimetres starts from such a fraction and gives the length one
 * step away. Failures take different forms: a fallback for unreadable text, an empty optional for
 * values out of range, and ArithmeticOverflow where a double would overflow.
 */
#include "linear/fraction_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

namespace tolvex::linear {
namespace {

// The fixed point as separator lets the expected texts below be written as plain literals.
std::string shown(double v) { return FormatNumber(v, '.'); }

TEST(ReadWholeNumber, DigitsWithASignOnlyAndCheckedAgainst64Bits)
{
    struct Row {
        const char* text;
        // Three outcomes are told apart: the number itself, the fallback 42 for text that is no
        // whole number, and no value for a well-formed number outside 64 bits. Callers can
        // therefore report a number that is too big differently from an empty field.
        std::optional<std::int64_t> value;
    };
    const Row rows[] = {
        {"12", 12},
        {"+7", 7},
        {"-3", -3},
        {"007", 7},
        {"", 42},      // the fallback
        {"-", 42},
        {"1.5", 42},
        {"1,5", 42},
        {" 1", 42},
        {"1E3", 42},
        {"abc", 42},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ReadWholeNumber(r.text, 42), r.value);
    }
}

TEST(ReadSmallWholeNumber, FallsBackOutside32Bits)
{
    struct Row {
        const char* text;
        std::int32_t value;
    };
    // Here both failures end in the fallback 1: text such as "3/8" and numbers outside 32 bits.
    // 2147483647 is still read as it stands, and one more gives 1.
    const Row rows[] = {
        {"64", 64},          {"-5", -5},         {"2147483647", 2147483647}, {"2147483648", 1},
        {"-2147483649", 1},  {"", 1},            {"3/8", 1},                 {"99999999999999999999", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ReadSmallWholeNumber(r.text, 1), r.value);
    }
}

TEST(FloorToInt64, OnlyWhatFits)
{
    // Rounding is towards minus infinity, not towards zero, which would give 0 here. Snapping a
    // negative length relies on the whole inches lying below it.
    EXPECT_EQ(FloorToInt64(-0.5L), -1);
    EXPECT_EQ(FloorToInt64(3.999L), 3);
    EXPECT_EQ(FloorToInt64(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
    // This needs an Extended with at least 63 significant bits. In a plain double the literal
    // would round up to 9223372036854775808, the very value the next check expects to be refused.
    EXPECT_EQ(FloorToInt64(9223372036854775807.0L), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(FloorToInt64(9223372036854775808.0L), std::nullopt);
    EXPECT_EQ(FloorToInt64(9.3e18L), std::nullopt);
    EXPECT_EQ(FloorToInt64(-1e300L), std::nullopt);
    // Infinity has to be caught before any cast, because converting a floating value that does not
    // fit an integer type is undefined.
    EXPECT_EQ(FloorToInt64(std::numeric_limits<Extended>::infinity()), std::nullopt);
}

TEST(SnapToInchFraction, NearestStepReducedWithTheFullInchCarried)
{
    struct Row {
        double millimetres;
        int step;
        InchFraction snapped;
        // The length the snapped fraction stands for, not the one that went in: 10 mm are 25.2
        // sixty-fourths, snapped to 25/64, which is 9.9219 mm.
        const char* shownMillimetres;
    };
    // One sixty-fourth of an inch is 0.396875 mm, so 0.49 of it drops to zero and 0.51 rises to
    // 1/64. For -10 mm, -0.3937 inches floor to -1, and the 0.6063 left over are 38.8 steps, hence
    // 39/64; -1 and 39/64 together make -25/64.
    const Row rows[] = {
        {10, 64, {0, 25, 64}, "9.9219"},
        {24, 8, {1, 0, 1}, "25.4"},  // eight eighths are the next inch
        {12.7, 2, {0, 1, 2}, "12.7"},
        {100, 16, {3, 15, 16}, "100.0125"},
        {1000, 64, {39, 3, 8}, "1000.125"},
        {0.1, 64, {0, 0, 1}, "0"},
        {0, 64, {0, 0, 1}, "0"},
        {25.4, 64, {1, 0, 1}, "25.4"},
        {25.3, 64, {1, 0, 1}, "25.4"},             // 63.75 sixty-fourths round to a full inch
        {25.2, 64, {0, 63, 64}, "25.0031"},
        {25.4 * 63.4 / 64, 64, {0, 63, 64}, "25.0031"},
        {25.39999, 64, {1, 0, 1}, "25.4"},         // just below an inch
        {50.8 - 1e-9, 2, {2, 0, 1}, "50.8"},
        {6.35 + 3.175, 8, {0, 3, 8}, "9.525"},
        {19.05, 4, {0, 3, 4}, "19.05"},
        {0.396875 * 0.49, 64, {0, 0, 1}, "0"},     // less than half a step
        {0.396875 * 0.51, 64, {0, 1, 64}, "0.3969"},
        // A negative length gives whole inches and a fraction of opposite signs.
        {-10, 64, {-1, 39, 64}, "-9.9219"},
        {1e20, 64, {3937007874015748031, 32, 64}, "1E20"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.millimetres) + " mm at 1/" + std::to_string(r.step));
        const std::optional<InchFraction> snapped = SnapToInchFraction(r.millimetres, r.step);
        ASSERT_TRUE(snapped.has_value());
        // The fields are compared one by one only where the fraction still means something; the
        // numerator in the 1e20 row is not checked.
        if (r.millimetres < 1e19) {
            EXPECT_EQ(snapped->whole, r.snapped.whole);
            EXPECT_EQ(snapped->numerator, r.snapped.numerator);
            EXPECT_EQ(snapped->denominator, r.snapped.denominator);
        } else {
            // Far beyond the precision of the rest: only the whole inches and the
            // shown length are meaningful.
            EXPECT_NEAR(static_cast<double>(snapped->whole), 3.937007874015748e18, 1e4);
        }
        EXPECT_EQ(shown(FractionToMillimetres(*snapped)), r.shownMillimetres);
    }
}

TEST(SnapToInchFraction, EveryStepOfEveryDenominatorComesBackInLowestTerms)
{
    for (int step : {2, 4, 8, 16, 32, 64}) {
        for (int k = 0; k <= step; ++k) {
            SCOPED_TRACE(std::to_string(k) + "/" + std::to_string(step));
            for (std::int64_t whole : {std::int64_t{0}, std::int64_t{7}, std::int64_t{1234567}}) {
                // Whole inches and step are added in extended precision and rounded to double
                // once, so even at 1234567 inches the error stays far below half a step.
                const double millimetres = static_cast<double>((whole + static_cast<Extended>(k) / step) * 25.4L);
                const std::optional<InchFraction> snapped = SnapToInchFraction(millimetres, step);
                ASSERT_TRUE(snapped.has_value());
                // With k equal to the step the fraction is a full inch and must move into the
                // whole part: 7 and 64/64 is 8 with 0/1.
                if (k == step) {
                    EXPECT_EQ(*snapped, (InchFraction{whole + 1, 0, 1}));
                    continue;
                }
                // Reduces the expected fraction independently of the tested code: 24/64 has the
                // common divisor 8 and becomes 3/8.
                const int divisor = k == 0 ? step : std::gcd(k, step);
                EXPECT_EQ(*snapped, (InchFraction{whole, k / divisor, step / divisor}));
            }
        }
    }
}

TEST(SnapToInchFraction, WholeInchesBeyond64BitsGiveNoValue)
{
    EXPECT_FALSE(SnapToInchFraction(-1e300, 64).has_value());
    // The two lengths lie either side of the 64-bit limit of about -9.22e18 inches: -2.4e20 mm are
    // -9.45e18 inches and have no value, -2.3e20 mm are -9.06e18 and still fit.
    EXPECT_FALSE(SnapToInchFraction(-2.4e20, 64).has_value());
    EXPECT_TRUE(SnapToInchFraction(-2.3e20, 64).has_value());
}

TEST(SnapToInchFraction, FarLengthsStillGiveAFractionBelowOneInch)
{
    // Near the millimetre limit the rest left over the whole inches can come out
    // hundreds of inches off; the fraction shown must still lie in [0, 1).
    struct Row {
        double millimetres;
        int step;
    };
    const Row rows[] = {
        {1e20, 2}, {1e20, 64}, {9.99e19, 16}, {-1e20, 8}, {-2.3e20, 64}, {5e18, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.millimetres) + " mm at 1/" + std::to_string(r.step));
        const std::optional<InchFraction> snapped = SnapToInchFraction(r.millimetres, r.step);
        ASSERT_TRUE(snapped.has_value());
        EXPECT_GE(snapped->numerator, 0);
        EXPECT_LT(snapped->numerator, snapped->denominator);
        // The reduced denominator must divide the step, so 1/16 allows 1, 2, 4, 8 and 16.
        EXPECT_EQ(r.step % snapped->denominator, 0);
        EXPECT_NEAR(static_cast<double>(snapped->whole), r.millimetres / 25.4, std::fabs(r.millimetres) * 1e-15);
    }
}

TEST(ReduceByHalves, StopsAtAnOddNumerator)
{
    struct Row {
        std::int32_t n, d, reducedN, reducedD;
    };
    // Both numbers are halved while the numerator is even: 48/64 goes through 24/32, 12/16 and 6/8
    // to 3/4. That is enough for denominators that are powers of two. Zero over 64 stays as it is,
    // so a caller that wants 0/1 has to see to that itself. The sign stays on the numerator.
    for (const Row r : {Row{48, 64, 3, 4}, Row{32, 64, 1, 2}, Row{64, 64, 1, 1}, Row{0, 64, 0, 64}, Row{-12, 64, -3, 16},
                        Row{5, 64, 5, 64}}) {
        // ReduceByHalves changes its arguments in place, so it works on copies and the row keeps
        // the original fraction for the failure message.
        std::int32_t n = r.n, d = r.d;
        ReduceByHalves(n, d);
        EXPECT_EQ(n, r.reducedN) << r.n << "/" << r.d;
        EXPECT_EQ(d, r.reducedD) << r.n << "/" << r.d;
    }
}

TEST(InchesToMillimetres, FractionsDecimalsAndTheLimit)
{
    EXPECT_EQ(shown(FractionToMillimetres({2, 3, 8})), "60.325");
    EXPECT_EQ(shown(FractionToMillimetres({5, 0, 1})), "127");
    // The fraction is added to the whole inches whatever their sign: -1 and 1/2 is -0.5 inches,
    // the form snapping gives for negative lengths.
    EXPECT_EQ(shown(FractionToMillimetres({-1, 1, 2})), "-12.7");
    EXPECT_EQ(shown(DecimalInchesToMillimetres(2.5)), "63.5");
    EXPECT_EQ(shown(DecimalInchesToMillimetres(0.001)), "0.0254");
    EXPECT_EQ(shown(*DecimalModeMillimetres(2.5)), "63.5");
    EXPECT_EQ(shown(*DecimalModeMillimetres(9999999999)), "253999999974.6");
    EXPECT_FALSE(DecimalModeMillimetres(1e299).has_value());   // 2.54e300 is past the limit
    // 3.9e298 inches are 9.906e299 mm, just inside the limit that the line above exceeds. The next
    // line goes further still: -2.54e308 mm no longer fits a double, so it throws instead of
    // giving no value.
    EXPECT_TRUE(DecimalModeMillimetres(3.9e298).has_value());
    EXPECT_THROW(DecimalModeMillimetres(-1e307), ArithmeticOverflow);  // never shown as an infinity
    EXPECT_THROW(DecimalInchesToMillimetres(1.7e308), ArithmeticOverflow);
    EXPECT_EQ(shown(MillimetresToDecimalInches(10)), "0.3937");
    EXPECT_EQ(shown(MillimetresToDecimalInches(25.4)), "1");
    EXPECT_EQ(shown(MillimetresToDecimalInches(1e20)), "3.93700787401575E18");
}

TEST(StepInchMillimetres, OneStepEitherWayNeverBelowZero)
{
    struct Row {
        InchFraction from;
        int step;
        int direction;
        const char* millimetres;
    };
    // The result is a length, so carries need no special form: 63/64 plus a step is 25.4 mm, and 2
    // 3/8 less an eighth is 2.25 inches or 57.15 mm. Down from zero, the length stays at zero.
    const Row rows[] = {
        {{0, 0, 1}, 64, +1, "0.3969"},
        {{0, 0, 1}, 64, -1, "0"},
        {{0, 1, 64}, 64, -1, "0"},
        {{1, 0, 1}, 64, -1, "25.0031"},
        {{0, 63, 64}, 64, +1, "25.4"},
        {{0, 1, 2}, 2, +1, "25.4"},
        {{3, 15, 16}, 16, +1, "101.6"},
        {{2, 3, 8}, 8, -1, "57.15"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(shown(StepInchMillimetres(r.from, r.step, r.direction)), r.millimetres)
            << r.from.whole << " " << r.from.numerator << "/" << r.from.denominator << " by " << r.direction;
    }
}

}  // namespace
}  // namespace tolvex::linear
