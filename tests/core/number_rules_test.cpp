#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace tolvex;

namespace {

// The exact decimal text of mantissa * 2^exponent, the mantissa in decimal digits.
std::string Dyadic(const std::string& mantissa, int exponent)
{
    std::vector<uint64_t> d;  // decimal digits, the least significant first
    for (auto it = mantissa.rbegin(); it != mantissa.rend(); ++it) d.push_back(static_cast<uint64_t>(*it - '0'));
    for (int left = std::abs(exponent); left > 0;) {
        const int step = std::min(left, 10);
        left -= step;
        uint64_t factor = 1;
        for (int k = 0; k < step; ++k) factor *= exponent > 0 ? 2 : 5;
        uint64_t carry = 0;
        for (uint64_t& x : d) {
            x = x * factor + carry;
            carry = x / 10;
            x %= 10;
        }
        for (; carry != 0; carry /= 10) d.push_back(carry % 10);
    }
    const size_t places = exponent < 0 ? static_cast<size_t>(-exponent) : 0;
    while (d.size() <= places) d.push_back(0);
    std::string text;
    for (size_t k = d.size(); k-- > 0;) {
        text += static_cast<char>('0' + d[k]);
        if (k == places && places != 0) text += '.';
    }
    return text;
}

// Writes the test texts with "." and runs them with both separators.
class WithSeparator : public ::testing::TestWithParam<char> {
protected:
    char sep() const { return GetParam(); }
    std::string loc(std::string s) const
    {
        for (char& c : s)
            if (c == '.') c = sep();
        return s;
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, WithSeparator, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "point" : "comma"; });

TEST_P(WithSeparator, ConvertTextReadsNumbers)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0", 0},        {".", 0},          {"5.", 5},           {".5", 0.5},        {"-.5", -0.5},
        {"+3", 3},       {"  12.5  ", 12.5}, {"1E", 1},          {"1E-", 1},         {"1E-3", 0.001},
        {"1e5", 1e5},    {"2E300", 2e300},  {"-2E300", -2e300}, {"1E-400", 0},      {"1E99", 1e99},
        {"0.1", 0.1},    {"123456789012345678", 123456789012345678.0},
    };
    for (const Case& c : cases) {
        const ConvertResult r = ConvertText(loc(c.text), sep());
        ASSERT_TRUE(r.ok()) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
}

TEST_P(WithSeparator, ConvertTextFailures)
{
    for (const char* text : {"", "-", "E5", "abc", "1..2", "1E5E", "1 2", "--1", "1E5000", "1E4999"})
        EXPECT_EQ(ConvertText(loc(text), sep()).status, ConvertStatus::NotANumber) << text;
    for (const char* text : {"1E999", "-1E309", "2E308"})
        EXPECT_EQ(ConvertText(loc(text), sep()).status, ConvertStatus::OutOfRange) << text;
    // The other separator is never a decimal separator.
    const std::string other = sep() == '.' ? "1,5" : "1.5";
    EXPECT_EQ(ConvertText(other, sep()).status, ConvertStatus::NotANumber);
}

// A text is read as its exact value rounded to 64 significant bits, then to a double
// (both to nearest, ties to even), on every platform: the digits shown never depend
// on the width of the machine's long double. Where the two roundings differ from a
// single one, the double rounding is what is pinned.
TEST(ConvertText, RoundsToSixtyFourBitsThenToADouble)
{
    const std::string halfAboveOne = Dyadic("9007199254740993", -53);  // 1 + 2^-53
    const double dblMax = std::numeric_limits<double>::max();
    const double least = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string text;
        ConvertStatus status;
        double value;
    };
    const Case cases[] = {
        // Halfway between 1 and the next double: to the even one.
        {halfAboveOne, ConvertStatus::Ok, 1.0},
        // Just above halfway, but within half a 64-bit unit: the first rounding
        // lands on halfway, the second goes to the even one.
        {halfAboveOne + "0000001", ConvertStatus::Ok, 1.0},
        {Dyadic("18446744073709553665", -64), ConvertStatus::Ok, 1.0},  // + 2^-64, a 64-bit tie
        // A whole 64-bit unit above halfway: up.
        {Dyadic("9223372036854776833", -63), ConvertStatus::Ok, 0x1.0000000000001p0},
        // The 64-bit tie above halfway broken upwards by a digit beyond the 4940 kept.
        {Dyadic("18446744073709553665", -64) + std::string(5000, '0') + "1", ConvertStatus::Ok, 0x1.0000000000001p0},
        // Halfway between 1 + 2^-52 (odd) and 1 + 2^-51, and a hair below it: both up.
        {Dyadic("9007199254740995", -53), ConvertStatus::Ok, 0x1.0000000000002p0},
        {Dyadic("1180591620717411696639", -70), ConvertStatus::Ok, 0x1.0000000000002p0},
        // The top of the double range.
        {"1.7976931348623157E308", ConvertStatus::Ok, dblMax},
        {"1.7976931348623158E308", ConvertStatus::Ok, dblMax},
        {Dyadic("18446744073709550591", 960), ConvertStatus::Ok, dblMax},  // halfway - 2^960
        {Dyadic("36893488147419101183", 959), ConvertStatus::OutOfRange, 0},  // halfway - 2^959: a 64-bit tie
        {Dyadic("18014398509481983", 970), ConvertStatus::OutOfRange, 0},  // halfway to 2^1024
        {"-" + Dyadic("18014398509481983", 970), ConvertStatus::OutOfRange, 0},
        // The bottom: half the least double goes to zero, anything a 64-bit unit above
        // it to the least double.
        {"4.9406564584124654E-324", ConvertStatus::Ok, least},
        {Dyadic("1", -1075), ConvertStatus::Ok, 0},
        {Dyadic("36893488147419103233", -1140), ConvertStatus::Ok, 0},
        {Dyadic("9223372036854775809", -1138), ConvertStatus::Ok, least},
        {"-" + Dyadic("9223372036854775809", -1138), ConvertStatus::Ok, -least},
        {"2.2250738585072014E-308", ConvertStatus::Ok, std::numeric_limits<double>::min()},
        {"2.2250738585072009E-308", ConvertStatus::Ok, 0x0.fffffffffffffp-1022},
        // Beyond the double range a number is out of range up to halfway past the
        // largest 64-bit-mantissa value of a 15-bit exponent, (2^65 - 1) * 2^16319;
        // from there on it is no number.
        {Dyadic("18446744073709551615", 16320), ConvertStatus::OutOfRange, 0},
        {Dyadic("36893488147419103231", 16319), ConvertStatus::NotANumber, 0},
        {"0." + Dyadic("36893488147419103231", 16319) + "E4933", ConvertStatus::NotANumber, 0},
        {"1" + std::string(400, '0'), ConvertStatus::OutOfRange, 0},
        // Long runs of digits balanced by the exponent.
        {"1" + std::string(4000, '0') + "E-4000", ConvertStatus::Ok, 1.0},
        {"0." + std::string(400, '0') + "1E400", ConvertStatus::Ok, 0.1},
    };
    for (const Case& c : cases) {
        const ConvertResult r = ConvertText(c.text, '.');
        const std::string shown = c.text.size() > 60 ? c.text.substr(0, 60) + "…" : c.text;
        EXPECT_EQ(r.status, c.status) << shown;
        EXPECT_EQ(r.value, c.value) << shown;
        EXPECT_EQ(std::signbit(r.value), std::signbit(c.value)) << shown;
    }
}

TEST_P(WithSeparator, CheckNumericText)
{
    EXPECT_EQ(CheckNumericText("", sep()), tsEmpty);
    EXPECT_EQ(CheckNumericText("-", sep()), tsIncomplete);
    EXPECT_EQ(CheckNumericText(loc("12."), sep()), tsIncomplete);
    EXPECT_EQ(CheckNumericText(loc("."), sep()), tsIncomplete);
    EXPECT_EQ(CheckNumericText("1E", sep()), tsComplete);
    EXPECT_EQ(CheckNumericText("1E-", sep()), tsComplete);
    EXPECT_EQ(CheckNumericText("-3", sep()), tsComplete);
}

struct FilterCase {
    const char* text;
    int selStart;
    int selLength;
    char16_t key;
    char16_t expected;  // '.' stands for the separator
};

TEST_P(WithSeparator, FilterNumericKey)
{
    const FilterCase cases[] = {
        {"12", 2, 0, u'3', u'3'},
        {"12", 2, 0, u',', u'.'},       // mapped to the separator
        {"12", 2, 0, u'\'', u'.'},
        {"12", 2, 0, u'.', u'.'},
        {"1.2", 3, 0, u'.', 0},         // a second separator
        {"12", 2, 0, u'e', u'E'},
        {"1E2", 3, 0, u'E', 0},         // a second exponent
        {"12", 2, 0, u'a', 0},
        {"12", 2, 0, u' ', 0},
        {"12", 2, 0, u'+', 0},
        {"12", 2, 0, u'\r', 0},
        {"12", 2, 0, 8, 8},             // Backspace
        {"12", 2, 0, 22, 22},           // Ctrl+V
        {"12", 2, 0, 3, 3},
        {"12", 2, 0, 24, 24},
        {"", 0, 0, u'-', u'-'},
        {"12", 0, 0, u'-', u'-'},       // sign at the start
        {"12", 1, 0, u'-', 0},          // minus in the middle
        {"-12", 0, 0, u'-', 0},         // a second sign
        {"12", 0, 2, u'-', u'-'},       // whole text selected: replaced
        {"1E", 2, 0, u'-', u'-'},       // exponent sign
        {"1E", 1, 0, u'-', 0},          // not right after the "E"
        {"1E", 0, 0, u'-', u'-'},       // a sign for the whole number
        {"", 0, 0, u'.', u'.'},
        {"", 0, 0, u'E', 0},
        {"12", 0, 2, u'E', 0},          // "E" alone is no number
        {"12", 1, 1, u'5', u'5'},       // partial selection kept in the candidate
        {"5E3", 0, 1, u'-', 0},         // the sign over "5" would leave "-E3"
        {"12", 0, 1, u'-', u'-'},       // the sign over "1" leaves "-2"
        {"1E5", 0, 2, u'-', u'-'},      // the sign over "1E" leaves "-5"
        {" 12", 0, 0, u'-', 0},         // a pasted blank after the sign: "- 12"
    };
    for (const FilterCase& c : cases) {
        const std::string text = loc(c.text);
        const FilterResult r = FilterNumericKey(c.key, KeyTarget{text, c.selStart, c.selLength}, sep());
        const char16_t expected = c.expected == u'.' ? static_cast<char16_t>(sep()) : c.expected;
        EXPECT_EQ(r.key, expected) << "text " << c.text << " key " << static_cast<int>(c.key);
        EXPECT_FALSE(r.outOfRange);
    }
}

TEST_P(WithSeparator, FilterReportsNumbersBeyondTheDoubleRange)
{
    const FilterResult r = FilterNumericKey(u'9', KeyTarget{"1E99", 4, 0}, sep());
    EXPECT_EQ(r.key, 0);
    EXPECT_TRUE(r.outOfRange);
    EXPECT_EQ(r.rejectedText, "1E999");

    const std::string longText(120, '9');
    const FilterResult big = FilterNumericKey(u'9', KeyTarget{longText + "E300", 124, 0}, sep());
    EXPECT_TRUE(big.outOfRange);
    EXPECT_EQ(big.rejectedText.size(), 100u);

    // A digit typed over the selected separator of a long number joins its two
    // halves into one beyond the range, though the candidate with the selection
    // kept is not.
    const std::string halves = "1" + std::string(200, '0') + sep() + std::string(200, '0');
    const FilterResult joined = FilterNumericKey(u'0', KeyTarget{halves, 201, 1}, sep());
    EXPECT_EQ(joined.key, 0);
    EXPECT_TRUE(joined.outOfRange);
    // Over a selection that keeps the number in range, the digit goes in.
    EXPECT_EQ(FilterNumericKey(u'5', KeyTarget{loc("1.5"), 1, 1}, sep()).key, u'5');
}

TEST_P(WithSeparator, FormatNumber)
{
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {0.0005, "0.0005"},
        {100, "100"},
        {0.0001, "0.0001"},
        {0.00005, "5E-5"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {-0.5, "-0.5"},
        {1.5e20, "1.5E20"},
        {2e-7, "2E-7"},
        {1e-5, "1E-5"},
        {1079253000, "1079253000"},
        {9.26566801296823e-8, "9.26566801296823E-8"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e300, "1E300"},
        {-1.2345e-10, "-1.2345E-10"},
        {9999999999999999.0, "1E16"},       // rounds up into the next power
        {999999999999999.9, "1E15"},
        // The largest doubles are cut rather than rounded up beyond the range.
        {1.7976931348623157e308, "1.79769313486231E308"},
        {-1.797693134862315e308, "-1.79769313486231E308"},
        {1.79769313486231e308, "1.79769313486231E308"},
        {1.7976931348623e308, "1.7976931348623E308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.x, sep()), loc(c.text)) << c.text;
        EXPECT_TRUE(ConvertText(FormatNumber(c.x, sep()), sep()).ok()) << c.text << " cannot be read back";
    }
}

TEST(RoundToDecimals, HalvesGoUpAndTinyValuesVanish)
{
    EXPECT_EQ(RoundToDecimals(2.5, 0), 3.0);
    EXPECT_EQ(RoundToDecimals(-2.5, 0), -2.0);
    EXPECT_EQ(RoundToDecimals(0.000004, 5), 0.0);
    EXPECT_EQ(FormatNumber(RoundToDecimals(0.000005, 5), '.'), "1E-5");
    EXPECT_EQ(FormatNumber(RoundToDecimals(100.0 / 3600.0, 5), '.'), "0.02778");
    EXPECT_EQ(RoundToDecimalsDividing(2.5, 0), 3.0);
    EXPECT_EQ(FormatNumber(RoundToDecimalsDividing(22.857142857, 2), '.'), "22.86");
    EXPECT_EQ(FormatNumber(RoundToDecimals(-2e300, 5), '.'), "-2E300");
}

TEST(RoundToDecimals, LeavingTheDoubleRangeIsAnArithmeticFailure)
{
    EXPECT_THROW(RoundToDecimals(1e305, 5), ArithmeticOverflow);
    EXPECT_THROW(RoundToDecimalsDividing(-1e305, 7), ArithmeticOverflow);
    EXPECT_THROW(NarrowChecked(1e308L * 10), ArithmeticOverflow);
    EXPECT_THROW(FormatNumber(std::numeric_limits<double>::infinity(), '.'), ArithmeticOverflow);
    EXPECT_EQ(NarrowChecked(1.5L), 1.5);
}

}  // namespace
