// The inch-and-fraction reader: whole-number texts read as the exact value, a
// value beyond 64 bits reported as too large rather than wrapped; any length
// snapped to a reduced fraction below one inch, close to the length; the
// millimetre conversions never give inf or nan (a result beyond the double range
// is reported as an overflow).
#include "core/number_rules.h"
#include "fuzz_support.h"
#include "linear/fraction_rules.h"
#include "core/extended.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace tolvex;
using namespace tolvex::linear;
using fuzz::fail;
using fuzz::quoted;

std::string shown(double x)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// The value of a text of an optional sign and digits, or nothing when it is not
// of that form; `big` when its magnitude passes 2^64.
std::optional<__int128> referenceValue(std::string_view text, bool& big)
{
    big = false;
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos == text.size()) return std::nullopt;
    __int128 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return std::nullopt;
        if (!big) magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > (static_cast<__int128>(1) << 64)) big = true;
    }
    return negative ? -magnitude : magnitude;
}

void checkWholeNumbers(std::string_view text)
{
    constexpr std::int64_t fallback = 42;
    bool big = false;
    const std::optional<__int128> expected = referenceValue(text, big);
    const std::optional<std::int64_t> read = ReadWholeNumber(text, fallback);
    const std::int32_t small = ReadSmallWholeNumber(text, 7);
    if (!expected) {
        if (read != fallback) fail(quoted(text) + " is not a whole number but did not give the fallback");
        if (small != 7) fail(quoted(text) + " is not a whole number but did not give the small fallback");
        return;
    }
    const bool fits64 = !big && *expected >= std::numeric_limits<std::int64_t>::min() &&
                        *expected <= std::numeric_limits<std::int64_t>::max();
    if (fits64 != read.has_value()) fail(quoted(text) + (fits64 ? " fits 64 bits but gave no value" : " was not reported as too large"));
    if (fits64 && *read != static_cast<std::int64_t>(*expected)) fail(quoted(text) + " read as " + std::to_string(*read));
    const bool fits32 = fits64 && *expected >= std::numeric_limits<std::int32_t>::min() &&
                        *expected <= std::numeric_limits<std::int32_t>::max();
    if (small != (fits32 ? static_cast<std::int32_t>(*expected) : 7))
        fail(quoted(text) + " read as the small number " + std::to_string(small));
}

// A value that comes out of a conversion: a finite double, or an overflow reported.
template <class F>
void finiteOrOverflow(const char* what, double input, F&& f)
{
    try {
        const double r = f();
        if (!std::isfinite(r)) fail(std::string(what) + " of " + shown(input) + " gave " + shown(r));
    } catch (const ArithmeticOverflow&) {
    }
}

void checkSnap(double millimetres, int step)
{
    const std::optional<InchFraction> s = SnapToInchFraction(millimetres, step);
    const Extended inches = millimetres / 25.4L;
    if (!s) {
        // Only whole inches beyond 64 bits give no value.
        if (std::isfinite(millimetres) && std::fabs(inches) < 9.2e18L)
            fail("no fraction for " + shown(millimetres) + " mm at 1/" + std::to_string(step));
        return;
    }
    const std::string where = shown(millimetres) + " mm at 1/" + std::to_string(step) + " gave " +
                              std::to_string(s->whole) + " " + std::to_string(s->numerator) + "/" +
                              std::to_string(s->denominator);
    if (s->denominator < 1 || step % s->denominator != 0) fail(where + ": denominator not a divisor of the step");
    if (s->numerator < 0 || s->numerator >= s->denominator) fail(where + ": not a fraction below one inch");
    if (s->numerator == 0 ? s->denominator != 1 : s->numerator % 2 == 0) fail(where + ": not reduced");
    // Within half a step of the length, where a double still holds the fraction.
    if (std::fabs(inches) < 1e9L) {
        const Extended snapped = s->whole + static_cast<Extended>(s->numerator) / s->denominator;
        if (std::fabs(snapped - inches) > 0.5L / step + 1e-6L) fail(where + ": more than half a step away");
    }
    finiteOrOverflow("FractionToMillimetres", millimetres, [&] { return FractionToMillimetres(*s); });
    for (int direction : {-1, 1}) {
        finiteOrOverflow("StepInchMillimetres", millimetres, [&] {
            const double r = StepInchMillimetres(*s, step, direction);
            if (direction < 0 && r < 0) fail(where + ": a step down went below zero");
            return r;
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Bytes bytes(data, size);
    const int step = 2 << (bytes.take() % 6);  // 2 to 64
    unsigned char raw[sizeof(double)];
    for (unsigned char& b : raw) b = bytes.take();
    double x;
    std::memcpy(&x, raw, sizeof x);
    const std::string_view text = bytes.rest();

    checkWholeNumbers(text);

    if (std::isfinite(x)) {
        checkSnap(x, step);
        finiteOrOverflow("DecimalInchesToMillimetres", x, [&] { return DecimalInchesToMillimetres(x); });
        finiteOrOverflow("MillimetresToDecimalInches", x, [&] { return MillimetresToDecimalInches(x); });
        finiteOrOverflow("DecimalModeMillimetres", x, [&] {
            const std::optional<double> r = DecimalModeMillimetres(x);
            if (!r && x * 25.4L <= kInchProductLimit) fail("decimal mode refused " + shown(x));
            return r.value_or(0.0);
        });
    }

    // A fraction typed into the fields, with any whole inches.
    const std::int32_t numerator = ReadSmallWholeNumber(text, 0);
    if (std::isfinite(x) && std::fabs(x) < 2e9) {
        const auto denominator = static_cast<std::int32_t>(x);  // any, 0 included
        const InchFraction typed{static_cast<std::int64_t>(step) * numerator, numerator, denominator};
        finiteOrOverflow("FractionToMillimetres", x, [&] { return FractionToMillimetres(typed); });
        finiteOrOverflow("StepInchMillimetres", x, [&] { return StepInchMillimetres(typed, step, 1); });
        std::int32_t n = numerator, d = denominator;
        ReduceByHalves(n, d);
    }
    return 0;
}
