#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvex::numeration {

// Bases that the number-base window can write and read.
inline constexpr int kMinBase = 2;
inline constexpr int kMaxBase = 36;

// Every value read or written stays below 2^63.
inline constexpr std::uint64_t kBaseValueBound = std::uint64_t{1} << 63;

// The most characters that can be typed into a field in the given base; the
// largest number of that many digits stays below 2^63. Bases with no entry
// of their own (23 to 36, and any base outside 2..36) get 12.
int DigitLimit(int base);

// The value in positional notation, digits "0".."9" then "A".."Z", most
// significant first, "0" for zero. A base outside 2..36 has no digits and
// gives the empty text.
std::string WriteInBase(std::uint64_t value, int base);

// Reads a whole text in the given base, left to right. An empty text is 0;
// the first character that is not a digit of the base ("0".."9", "A".."Z",
// capitals only, with a value below the base) makes the whole result 0.
// A value that reaches 2^63 gives no value (the reading fails). In a base
// outside 2..36 every text reads as 0.
std::optional<std::uint64_t> ReadInBase(std::string_view text, int base);

// The base typed into a base combo box: its text read as an integer; text
// that is not an integer counts as 10. The result may lie outside 2..36.
int BaseFromText(std::string_view text);

}  // namespace tolvex::numeration
