#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tolvex;

namespace {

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
