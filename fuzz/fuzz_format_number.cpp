// Any finite double written as a text reads back within half a unit of its 15th
// significant digit, with either separator. The largest doubles, whose nearest
// 15-digit text lies beyond the double range, are cut instead: within one unit.
#include "core/number_rules.h"
#include "fuzz_support.h"
#include "core/extended.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex;
    if (size < sizeof(double)) return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    const char separator = (size > sizeof x && (data[sizeof x] & 1)) ? ',' : '.';
    if (!std::isfinite(x)) {
        try {
            (void)FormatNumber(x, separator);
        } catch (const ArithmeticOverflow&) {
            return 0;
        }
        fuzz::fail("no failure for a value that is not finite");
    }
    const std::string text = FormatNumber(x, separator);
    const ConvertResult back = ConvertText(text, separator);
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.17g", x);
    if (!back.ok()) fuzz::fail(std::string(shown) + " written as unreadable " + fuzz::quoted(text));
    if (x == 0.0) {
        if (back.value != 0.0) fuzz::fail("zero read back as " + text);
        return 0;
    }
    // Half a unit of the 15th significant digit of x.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<Extended>(x)))));
    const bool cut = std::fabs(x) >= 1.797693134862315e308;
    const Extended halfUnit = (cut ? 1.0L : 0.5L) * std::pow(10.0L, exponent - 14);
    const Extended error = std::fabs(static_cast<Extended>(back.value) - static_cast<Extended>(x));
    // The read-back value is itself a double: allow for its own rounding.
    const Extended slack = std::fabs(static_cast<Extended>(x)) * 0x1p-52L;
    if (error > halfUnit + slack) fuzz::fail(std::string(shown) + " read back from " + fuzz::quoted(text));
    return 0;
}
