// The reading of a quantity in the unit finder's text: a number written before or
// after the words of a unit ("12,5 libras", "libra 12,5", "-40 °F", "1,5E3 m"),
// and a target unit after "en" or "a" ("100 km/h en mph", "3 varas a metros",
// "1987 en romanos"). Plain C++ with no toolkit types; texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvex {

struct QuantityQuery {
    // The number as it is typed into a field, key by key: the decimal separator
    // in force, "E" for the exponent, no "+". ConvertText reads it.
    std::string number;
    double value = 0.0;
    // The words of the unit, as written, without blanks at either end; may be
    // empty ("1987 en romanos").
    std::string unit;
    // The words after "en" or "a", as written; empty when there is no target.
    std::string target;
    bool hasTarget() const { return !target.empty(); }
};

// Reads a quantity out of a finder text, with `separator` (',' or '.') for the
// decimal separator in force; "." and "," are read as it, as every numeric field
// reads them. The number stands at the start of the text, or of the part before
// "en" / "a" ("100km/h" too), or, after a blank, at its end. Gives nothing for a
// text with no such number, or one beyond the double range.
std::optional<QuantityQuery> ReadQuantityQuery(std::string_view text, char separator);

}  // namespace tolvex
