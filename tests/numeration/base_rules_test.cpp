/*
 * Checks the conversions between numbers and their texts in bases 2 to 36, without a window.
 * Numbers run from 0 to 2^63 - 1; reading a larger one gives no value, while a text with an
 * invalid character reads as 0. Bases outside the range do not fail: they read as 0 and write an
 * empty text. The digit limit ties in with reading, since a text of that length must stay
 * readable, and a round trip through each base ties reading to writing.
 */
#include "numeration/base_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tolvex::numeration {
namespace {

constexpr std::uint64_t kLargest = 9223372036854775807ULL;  // 2^63 - 1

TEST(DigitLimit, KeepsTheLargestTypedNumberBelowTwoToThe63)
{
    struct Row {
        int base;
        int limit;
    };
    // Base 2 allows 63 digits because 63 ones are exactly 2^63 - 1. In base 10, 18 nines fit,
    // while 19 nines would pass 9223372036854775807.
    const Row rows[] = {
        {2, 63},  {3, 38},  {4, 30},  {5, 26},  {6, 24},  {7, 22},  {8, 20},  {9, 19},
        {10, 18}, {11, 17}, {12, 17}, {13, 17}, {14, 16}, {15, 16}, {16, 15}, {17, 15},
        {18, 15}, {19, 14}, {20, 14}, {21, 14}, {22, 13}, {23, 12}, {30, 12}, {36, 12},
        // bases that can be typed into a combo box but have no digits
        {0, 12},  {1, 12},  {37, 12}, {99, 12}, {-1, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("base " + std::to_string(row.base));
        EXPECT_EQ(DigitLimit(row.base), row.limit);
        // Bases without digits stop here, as they would index outside the digit string below: base
        // 0 would ask for position -1.
        if (row.base < kMinBase || row.base > kMaxBase)
            continue;
        // The largest number with that many digits must still be readable.
        const char top = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[row.base - 1];
        // The highest digit repeated up to the limit is the worst case. The check is one-sided: it
        // shows that the limit is not too high, not that one more digit would fail.
        EXPECT_TRUE(ReadInBase(std::string(static_cast<std::size_t>(row.limit), top), row.base)
                        .has_value());
    }
}

TEST(ReadInBase, ReadsTextsAsTheWindowDoes)
{
    struct Row {
        const char* text;
        int base;
        // No value means the number is too large; 0 also stands for text that is not a number in
        // that base.
        std::optional<std::uint64_t> value;
    };
    // These strings must outlive the rows, which keep only pointers into them.
    const std::string ones63(63, '1');
    const std::string twoTo63 = "1" + std::string(63, '0');
    const std::string longDecimal(200, '9');
    const Row rows[] = {
        {"FF", 16, 255},
        {"G", 16, 0},
        {"", 10, 0},
        {"0", 2, 0},
        {"Z", 36, 35},
        {"10", 36, 36},
        {"777", 8, 511},
        {"8", 8, 0},
        {"ff", 16, 0},    // only capitals are digits
        {"12A3", 10, 0},  // an invalid character zeroes the whole text
        {" 1", 10, 0},
        {"-1", 10, 0},
        {"+1", 10, 0},
        {ones63.c_str(), 2, kLargest},
        {"9223372036854775807", 10, kLargest},
        {"7FFFFFFFFFFFFFFF", 16, kLargest},
        // reaching 2^63 fails
        {twoTo63.c_str(), 2, std::nullopt},
        {"9223372036854775808", 10, std::nullopt},
        {"8000000000000000", 16, std::nullopt},
        {"18446744073709551616", 10, std::nullopt},  // 2^64 would wrap around
        {longDecimal.c_str(), 10, std::nullopt},
        // a base outside 2..36 reads every text as 0
        {"10", 0, 0},
        {"1", 1, 0},
        {"Z", 37, 0},
        {"99", 99, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in base " + std::to_string(row.base));
        EXPECT_EQ(ReadInBase(row.text, row.base), row.value);
    }
}

TEST(WriteInBase, WritesTextsAsTheWindowDoes)
{
    struct Row {
        std::uint64_t value;
        int base;
        const char* text;
    };
    // 255 is 15 × 16 + 15, hence FF. Zero needs a digit of its own in a usable base, but gives an
    // empty text in base 1 like any other number.
    const Row rows[] = {
        {255, 16, "FF"},
        {255, 2, "11111111"},
        {255, 10, "255"},
        {0, 10, "0"},
        {0, 2, "0"},
        {35, 36, "Z"},
        {36, 36, "10"},
        {kLargest, 10, "9223372036854775807"},  // 19 characters, more than can be typed
        {kLargest, 36, "1Y2P0IJ32E8E7"},
        // no digits outside 2..36
        {255, 0, ""},
        {255, 1, ""},
        {0, 1, ""},
        {255, 37, ""},
        {255, 99, ""},
        {255, -5, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " in base " + std::to_string(row.base));
        EXPECT_EQ(WriteInBase(row.value, row.base), row.text);
    }
}

TEST(WriteInBase, ReadsBackInEveryBase)
{
    // 35 and 36, then 1295 and 1296, lie on either side of the step to one more digit in base 36
    // (36 × 36 = 1296).
    const std::uint64_t values[] = {0, 1, 35, 36, 1295, 1296, 123456789, kLargest - 1, kLargest};
    for (int base = kMinBase; base <= kMaxBase; ++base) {
        for (const std::uint64_t value : values) {
            SCOPED_TRACE(std::to_string(value) + " in base " + std::to_string(base));
            // An empty result differs from every value, so a failed read fails the check as well.
            EXPECT_EQ(ReadInBase(WriteInBase(value, base), base), value);
        }
    }
    EXPECT_EQ(WriteInBase(kLargest, 2), std::string(63, '1'));
}

TEST(BaseFromText, NonIntegersCountAsTen)
{
    struct Row {
        const char* text;
        int base;
    };
    // A whole number comes back even when no digits exist for it, as with 0, 99 and -1; refusing
    // such bases is left to reading and writing. Text that is not wholly an integer, such as 1a,
    // gives 10.
    const Row rows[] = {
        {"16", 16}, {"2", 2}, {"36", 36}, {"", 10}, {"x", 10}, {"1a", 10},
        {"-", 10},  {"0", 0}, {"99", 99}, {"-1", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(BaseFromText(row.text), row.base);
    }
}

}  // namespace
}  // namespace tolvex::numeration
