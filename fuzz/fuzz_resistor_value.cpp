// The resistor value reader on any text, in five- and four-band mode, with either
// separator: bands set only to a digit 0 to 9 and a multiplier item that exists,
// standing for about the value read; no inf or nan reaches the bands or the code;
// a text starting with "-" changes nothing; the code of any value shown is a code.
#include "electrical/resistor_rules.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace tolvex::electrical;
using tolvex::fuzz::fail;
using tolvex::fuzz::quoted;

bool isDigitBand(int d) { return d >= 0 && d <= 9; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

void checkCode(double value, const std::string& where)
{
    const std::optional<std::string> code = ResistorCode(value);
    if (code.has_value() != (value >= 0.01)) fail(where + ": code given or missing wrongly");
    if (!code) return;
    if (code->empty() || code->find_first_not_of("0123456789RKMG") != std::string::npos ||
        code->find_first_of("RKMG") == std::string::npos || code->find_first_of("RKMG") != code->find_last_of("RKMG"))
        fail(where + ": code " + quoted(*code));
    // The code reads back as the value to a hundredth of its unit: "4K7" is 4.7 kilohm.
    const size_t letter = code->find_first_of("RKMG");
    const double unit = std::string_view("RKMG").find((*code)[letter]) == 0 ? 1
                        : (*code)[letter] == 'K'                            ? 1e3
                        : (*code)[letter] == 'M'                            ? 1e6
                                                                            : 1e9;
    const std::string number = code->substr(0, letter) + "." + code->substr(letter + 1) + "0";
    const double back = std::strtod(number.c_str(), nullptr) * unit;
    if (std::fabs(back - value) > 0.005 * unit * (1 + 1e-9) + std::fabs(value) * 1e-12)
        fail(where + ": code " + quoted(*code) + " for " + std::to_string(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tolvex::fuzz::Bytes bytes(data, size);
    const uint8_t flags = bytes.take();
    const bool fourBands = flags & 1;
    const char separator = (flags & 2) ? ',' : '.';
    const std::string_view text = bytes.rest();
    const std::string where = quoted(text) + (fourBands ? " (four bands)" : " (five bands)");

    const double read = ReadResistance(text, separator);
    if (std::isnan(read)) fail(where + " read as nan");

    const ValueToBandsResult r = ValueToBands(text, fourBands, separator);
    if (std::isnan(r.value)) fail(where + ": value nan");
    const std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '-') {
        if (r.outcome != ValueOutcome::Unchanged || r.bands != Bands{}) fail(where + " starts with - but changed the bands");
        return 0;
    }
    switch (r.outcome) {
    case ValueOutcome::Reset:
        if (r.value != 0) fail(where + ": reset for a value that is not zero");
        break;
    case ValueOutcome::TooLarge:
        if (!(r.value > kLargestResistance)) fail(where + ": refused as too large");
        break;
    case ValueOutcome::Unchanged:
        if (r.bands != Bands{}) fail(where + ": bands given but unchanged");
        if (r.value <= kLargestResistance) checkCode(r.value, where);
        break;
    case ValueOutcome::Set: {
        const Bands& b = r.bands;
        if (!isDigitBand(b.hundreds) || !isDigitBand(b.tens) || !isDigitBand(b.units) || b.multiplier < 0 ||
            b.multiplier >= kMultiplierItems)
            fail(where + ": band out of range");
        if (fourBands && b.hundreds != 0) fail(where + ": a third digit in four-band mode");
        if (!std::isfinite(r.value) || r.value <= 0 || r.value > kLargestResistance) fail(where + ": set for a value out of range");
        const double shown = BandsValue(b);
        if (!std::isfinite(shown) || shown <= 0) fail(where + ": bands worth " + std::to_string(shown));
        // Two or three significant digits, rounded; below 0.1 ohm only hundredths show.
        const double tolerance = r.value >= 0.1 ? (fourBands ? 0.051 : 0.0051) * r.value : 0.01;
        if (std::fabs(shown - r.value) > tolerance) fail(where + ": bands worth " + std::to_string(shown));
        checkCode(shown, where);
        checkCode(r.value, where);
        break;
    }
    }
    return 0;
}
