/*
 * Writes and reads whole numbers in the bases 2 to 36. WriteInBase and ReadInBase use the same
 * digits, so a value below 2^63 survives the trip there and back. BaseFromText does not check the
 * range of a base; those two do.
 */
#include "base_rules.h"

#include "integer_text.h"

#include <algorithm>
#include <limits>

namespace tolvex::numeration {

namespace {

// The position of a character is its value and must agree with DigitValue.
constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool IsSupportedBase(int base)
{
    return base >= kMinBase && base <= kMaxBase;
}

// Digit value of a character, or -1 when it is neither "0".."9" nor "A".."Z".
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// Base 36 shows the margin: 36^12 is about 4.7 × 10^18, below 2^63 at about 9.2 × 10^18, while a
// 13th digit could pass it.
int DigitLimit(int base)
{
    switch (base) {
    case 2: return 63;
    case 3: return 38;
    case 4: return 30;
    case 5: return 26;
    case 6: return 24;
    case 7: return 22;
    case 8: return 20;
    case 9: return 19;
    case 10: return 18;
    case 11: case 12: case 13: return 17;
    case 14: case 15: return 16;
    case 16: case 17: case 18: return 15;
    case 19: case 20: case 21: return 14;
    case 22: return 13;
    default: return 12;
    }
}

std::string WriteInBase(std::uint64_t value, int base)
{
    if (!IsSupportedBase(base))
        return {};
    // The loop below would write no digit for 0.
    if (value == 0)
        return "0";
    std::string text;
    const auto b = static_cast<std::uint64_t>(base);
    while (value != 0) {
        text.push_back(kDigits[static_cast<std::size_t>(value % b)]);
        value /= b;
    }
    // Remainders come lowest digit first: 10 in base 2 yields 0, 1, 0, 1 and is turned round to
    // "1010".
    std::reverse(text.begin(), text.end());
    return text;
}

std::optional<std::uint64_t> ReadInBase(std::string_view text, int base)
{
    if (!IsSupportedBase(base))
        return 0;
    const auto b = static_cast<std::uint64_t>(base);
    // The loop compares against this bound by division before it multiplies, so the product cannot
    // wrap around.
    const std::uint64_t largest = kBaseValueBound - 1;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base)
            return 0;
        const auto d = static_cast<std::uint64_t>(digit);
        // value * base + digit must stay at or below 2^63 - 1.
        if (value > (largest - d) / b)
            return std::nullopt;
        value = value * b + d;
    }
    return value;
}

int BaseFromText(std::string_view text)
{
    const auto number = ReadInteger64(text);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return 10;
    return static_cast<int>(*number);
}

}  // namespace tolvex::numeration
