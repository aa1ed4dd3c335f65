#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvex::numeration {

// Reads a whole decimal number: an optional "+" or "-" followed by one or more
// digits "0" to "9", nothing else (no blanks, no separators). A text that is
// not such a number, or whose value does not fit a signed 64-bit integer,
// gives no value.
std::optional<std::int64_t> ReadInteger64(std::string_view text);

}  // namespace tolvex::numeration
