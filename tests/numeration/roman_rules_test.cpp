#include "numeration/roman_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tolvex::numeration {
namespace {

TEST(RomanSymbolTable, HoldsTheThirteenPairsInGreedyOrder)
{
    const std::int32_t values[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    const char* symbols[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    for (std::size_t i = 0; i < RomanSymbolTable.size(); ++i) {
        EXPECT_EQ(RomanSymbolTable[i].value, values[i]);
        EXPECT_EQ(RomanSymbolTable[i].symbol, symbols[i]);
    }
}

TEST(ArabicToRoman, WritesNumeralsWithTheThousandsMark)
{
    struct Row {
        std::int64_t n;
        const char* roman;
    };
    const Row rows[] = {
        {0, ""},
        {-1, ""},
        {-4000, ""},
        {1, "I"},
        {4, "IV"},
        {9, "IX"},
        {14, "XIV"},
        {1994, "MCMXCIV"},
        {3999, "MMMCMXCIX"},
        {4000, "IV)"},
        {5000, "V)"},
        {50000, "L)"},
        {1000000, "M)"},
        {1000020, "M)XX"},
        {52000000, "LII))"},
        {5001000, "V)I)"},
        {4000000, "IV))"},
        {3999999, "MMMCMXCIX)CMXCIX"},
        {999999999999999999, "CMXCIX)CMXCIX)CMXCIX)CMXCIX)CMXCIX)CMXCIX"},
        {888888888888888888,
         "DCCCLXXXVIII)DCCCLXXXVIII)DCCCLXXXVIII)DCCCLXXXVIII)DCCCLXXXVIII)DCCCLXXXVIII"},
        {9000000000000000000, "IX))))))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.n));
        EXPECT_EQ(ArabicToRoman(row.n), row.roman);
    }
    EXPECT_EQ(ArabicToRoman(888888888888888888).size(), 77u);
}

TEST(ParseRoman, ReadsBackEveryNumeral)
{
    for (std::int64_t n = 1; n <= 20000; ++n) {
        const RomanParse parse = ParseRoman(ArabicToRoman(n));
        ASSERT_FALSE(parse.overflow) << n;
        ASSERT_EQ(parse.value, n);
    }
    const std::int64_t large[] = {3999999, 52000000, 888888888888888888, 999999999999999999,
                                  INT64_MAX};
    for (const std::int64_t n : large) {
        const RomanParse parse = ParseRoman(ArabicToRoman(n));
        EXPECT_FALSE(parse.overflow) << n;
        EXPECT_EQ(parse.value, n);
    }
}

TEST(ParseRoman, AddsInAnyOrderAndReportsOverflow)
{
    struct Row {
        std::string text;
        std::int64_t value;
        bool overflow;
    };
    const Row rows[] = {
        {"IIII", 4, false},
        {"XM", 1010, false},
        {"VX", 15, false},
        {"IL", 51, false},
        {"XAX", 20, false},
        {"CMM", 1900, false},
        {")", 0, false},
        {"I)))))))", 0, true},             // 10^21
        {"X))))))", 0, true},              // 10^19
        {ArabicToRoman(INT64_MAX) + "I", 0, true},  // one past 2^63 - 1
        {"I" + std::string(10000, ')'), 0, true},
        {std::string(10000000, 'M'), 10000000000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 20));
        const RomanParse parse = ParseRoman(row.text);
        EXPECT_EQ(parse.overflow, row.overflow);
        if (!row.overflow) {
            EXPECT_EQ(parse.value, row.value);
        }
    }
}

TEST(ReadRomanField, DecidesWhatTheArabicFieldShows)
{
    struct Row {
        std::string text;
        RomanOutcome outcome;
        std::int64_t value;
    };
    const Row rows[] = {
        {"", RomanOutcome::ClearArabic, 0},
        {"X", RomanOutcome::ShowValue, 10},
        {"XI", RomanOutcome::ShowValue, 11},
        {"XIV", RomanOutcome::ShowValue, 14},
        {"IV)", RomanOutcome::ShowValue, 4000},
        {"IV)I", RomanOutcome::ShowValue, 4001},
        {"M)XX", RomanOutcome::ShowValue, 1000020},
        {"LII))", RomanOutcome::ShowValue, 52000000},
        {"IX))))))", RomanOutcome::ShowValue, 9000000000000000000},
        {ArabicToRoman(INT64_MAX), RomanOutcome::ShowValue, INT64_MAX},
        {"XA", RomanOutcome::ClearArabic, 0},
        {"X ", RomanOutcome::ClearArabic, 0},
        {"xiv", RomanOutcome::ClearArabic, 0},  // lower case is upper-cased before it gets here
        {"MMMM", RomanOutcome::NotRoman, 0},
        {"IIII", RomanOutcome::NotRoman, 0},
        {"XM", RomanOutcome::NotRoman, 0},
        {"VX", RomanOutcome::NotRoman, 0},
        {"CMM", RomanOutcome::NotRoman, 0},
        {"IL", RomanOutcome::NotRoman, 0},
        {"XAX", RomanOutcome::NotRoman, 0},
        {"MMMM)", RomanOutcome::NotRoman, 0},  // 4000000 is written IV))
        {"I)))))))", RomanOutcome::NotRoman, 0},
        {"X" + std::string(1000, ')'), RomanOutcome::NotRoman, 0},
        {")", RomanOutcome::ProcessingError, 0},
        {")))", RomanOutcome::ProcessingError, 0},
        {"A)", RomanOutcome::ProcessingError, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 20));
        const RomanReading reading = ReadRomanField(row.text);
        EXPECT_EQ(reading.outcome, row.outcome);
        if (row.outcome == RomanOutcome::ShowValue) {
            EXPECT_EQ(reading.value, row.value);
        }
    }
}

TEST(RomanMessages, QuoteTheOffendingText)
{
    EXPECT_EQ(NotRomanMessage("IL"),
              "IL no es un número romano \n(o excede la capacidad de cálculo).");
    EXPECT_EQ(kRomanProcessingError, "Se produjo un error al procesar este número.");
}

}  // namespace
}  // namespace tolvex::numeration
