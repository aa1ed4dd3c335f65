// Resistor colour code: reading a resistance into colour bands, the resistance of a
// set of bands, and the letter-and-digits code (4K7, 0R47, 2M2). Plain C++ with no
// toolkit types.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tolvex::electrical {

// Colours of the band table by position: silver and gold, then the digits 0 to 9
// (black to white). A digit d is drawn in position d + 2; multiplier item i
// (exponent i - 2) in position i.
struct BandColour {
    int red, green, blue;
    const char* name;  // Spanish name, for what a screen reader says
};
extern const std::array<BandColour, 12> BandColours;

inline constexpr int kMultiplierItems = 12;  // exponents -2 to 9
inline constexpr int kToleranceItems = 10;

// The tolerance selector: item text, and its band colour (a position in
// BandColours, or -1 for "no band": the body colour).
struct ToleranceItem {
    const char* text;
    int colour;
};
extern const std::array<ToleranceItem, kToleranceItems> ToleranceItems;
inline constexpr BandColour kBodyColour{128, 255, 255, "sin banda"};
inline constexpr int kDefaultToleranceItem = 3;  // 5 %, gold

// The three digit selectors and the multiplier selector (item 0 is x10^-2).
struct Bands {
    int hundreds = 0;
    int tens = 0;
    int units = 0;
    int multiplier = 2;  // x1
    bool operator==(const Bands&) const = default;
};

// The resistance the bands stand for: (hundreds*100 + tens*10 + units) * 10^(item - 2).
double BandsValue(const Bands& bands);

// Reads the value field: blanks around it are ignored; the longest leading number
// is read with "." or `separator` as the decimal point and an optional exponent;
// a text that does not start with a number reads as 0.
double ReadResistance(std::string_view text, char separator);

enum class ValueOutcome {
    Unchanged,  // negative, or not showable on the selectors: bands and code stay
    Reset,      // empty or zero: the initial bands, code "0R"
    TooLarge,   // above 9.99e11: refused
    Set,        // the bands below
};

inline constexpr double kLargestResistance = 9.99e11;

struct ValueToBandsResult {
    ValueOutcome outcome = ValueOutcome::Unchanged;
    Bands bands;
    double value = 0;  // the resistance read from the text
};

// What a new text of the value field does to the bands, in five- or four-band mode.
ValueToBandsResult ValueToBands(std::string_view text, bool fourBands, char separator);

// The code of a resistance ("4K7", "47R", "0R04"); nothing below 0.01 ohm.
std::optional<std::string> ResistorCode(double value);

}  // namespace tolvex::electrical
