#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvex::numeration {

struct RomanSymbol {
    std::int32_t value;
    std::string_view symbol;
};

// The thirteen pairs of the greedy conversion, largest value first.
extern const std::array<RomanSymbol, 13> RomanSymbolTable;

// The thousands mark: everything written before it is multiplied by 1000.
inline constexpr char kThousandsMark = ')';

// Roman numeral of n. Below 4000 it is the ordinary greedy numeral; from 4000
// on it is the numeral of n div 1000, the thousands mark, then the numeral of
// n mod 1000. Zero and negative numbers have no numeral: empty text.
std::string ArabicToRoman(std::int64_t n);

struct RomanParse {
    std::int64_t value = 0;
    bool overflow = false;  // the value does not fit a signed 64-bit integer
};

// Adds up the letters of a Roman text in any order ("CM", "CD", "XC", "XL",
// "IX" and "IV" count as pairs), multiplying everything read so far by 1000
// at each ")". Other characters are ignored. Whether the text is the proper
// numeral of its value is decided by the caller.
RomanParse ParseRoman(std::string_view text);

// What a change of the Roman field produces in the Arabic field.
enum class RomanOutcome {
    ClearArabic,      // empty text, or a last character that is no Roman letter
    ShowValue,        // the text is the numeral of `value`
    ProcessingError,  // the text adds up to nothing: "Se produjo un error..."
    NotRoman,         // not the numeral of its own value, or too large
};

struct RomanReading {
    RomanOutcome outcome = RomanOutcome::ClearArabic;
    std::int64_t value = 0;  // meaningful for ShowValue only
};

RomanReading ReadRomanField(std::string_view text);

// Messages of the Roman window (UTF-8).
inline constexpr std::string_view kRomanProcessingError =
    "Se produjo un error al procesar este número.";
std::string NotRomanMessage(std::string_view text);

// Roman texts longer than this get the copy hint.
inline constexpr std::size_t kRomanHintMinLength = 45;
inline constexpr std::string_view kRomanCopyHintSuffix =
    "\nPuede copiar este número, y pegarlo en otra aplicación.";

}  // namespace tolvex::numeration
