// Number rules shared by every numeric field of the program: reading a text as a
// number, the keystroke filter, the completeness check, rounding and the display
// format. Plain C++ with no toolkit types, so the rules can be tested on their own.
//
// Texts are byte strings in which every character of interest is ASCII; callers map
// any other character to a byte that is never part of a number (see
// kForeignCharacter), so that positions stay one byte per character.
#pragma once
#include "core/extended.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvex {

// Stands in for any character outside ASCII, which can never be part of a number.
inline constexpr char kForeignCharacter = '\x7f';

enum class ConvertStatus { Ok, NotANumber, OutOfRange };

struct ConvertResult {
    ConvertStatus status = ConvertStatus::NotANumber;
    double value = 0.0;
    bool ok() const { return status == ConvertStatus::Ok; }
};

// Reads a text as a number with `separator` as the decimal separator: blanks,
// optional sign, digits with at most one separator, optional exponent "E"/"e" with
// optional sign. The exact value is rounded to 64 significant bits, as an
// extended-precision reading gives it, then to a double; the same on every platform,
// whatever the C locale. Beyond the double range the text is out of range, and from
// about 1.19E4932 on (the top of that extended range) it is no number.
ConvertResult ConvertText(std::string_view text, char separator);

enum NumericTextState { tsEmpty = 0, tsIncomplete = 1, tsComplete = 2 };

// Empty text, a lone "-" and a trailing separator are not numbers yet.
NumericTextState CheckNumericText(std::string_view text, char separator);

// What a field looks like when a key is typed into it.
struct KeyTarget {
    std::string_view text;
    int selectionStart = 0;   // the caret when nothing is selected
    int selectionLength = 0;
};

struct FilterResult {
    char16_t key = 0;              // the character to insert; 0 drops the key
    bool outOfRange = false;       // the key would have given a number beyond the double range
    std::string rejectedText;      // with outOfRange: the first 100 characters of the candidate text
};

inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kCtrlC = 3;
inline constexpr char16_t kCtrlV = 22;
inline constexpr char16_t kCtrlX = 24;

// The keystroke filter of numeric fields. Maps ".", "," and "'" to the separator
// and "e" to "E", lets Backspace and the clipboard keys through, and drops any key
// that would not leave a number in the field.
FilterResult FilterNumericKey(char16_t key, const KeyTarget& field, char separator);

// floor(x * 10^n + 0.5) * 10^-n with the products in extended precision and the
// sum narrowed to a double before the floor. Halves go towards plus infinity.
double RoundToDecimals(double x, int n);
// The dividing form: floor(x * 10^n + 0.5) / 10^n.
double RoundToDecimalsDividing(double x, int n);

// At most 15 significant digits; fixed notation from 0.0001 to below 10^15,
// otherwise mantissa, "E" and exponent ("1.5E20", "2E-7").
std::string FormatNumber(double x, char separator);

// Raised when a computed value leaves the double range: the change handler that
// computes it stops and the failure is reported instead of showing "inf" or "nan".
class ArithmeticOverflow : public std::runtime_error {
public:
    ArithmeticOverflow();
};

// Narrows an extended-precision result to the double that is stored; throws
// ArithmeticOverflow when the result is not a finite double.
double NarrowChecked(Extended value);

}  // namespace tolvex
