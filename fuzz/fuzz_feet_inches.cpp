// The feet-and-inches reader: any length in any metric unit snapped to whole feet,
// fewer than twelve whole inches and a reduced fraction below one inch, close to
// the length, or truncated to whole inches; the conversions back never give inf
// or nan (a result beyond the double range is reported as an overflow), and a
// step down never goes below zero.
#include "core/number_rules.h"
#include "fuzz_support.h"
#include "linear/feet_rules.h"
#include "linear/fraction_rules.h"
#include "core/extended.h"

#include <cmath>
#include <cstring>

namespace {

using namespace tolvex;
using namespace tolvex::linear;
using fuzz::fail;

std::string shown(double x)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

std::string measureText(const FeetAndInches& m)
{
    return shown(m.feet) + "' " + std::to_string(m.inches) + " " + std::to_string(m.numerator) + "/" +
           std::to_string(m.denominator) + "\"";
}

template <class F>
void finiteOrOverflow(const std::string& what, F&& f)
{
    try {
        const double r = f();
        if (!std::isfinite(r)) fail(what + " gave " + shown(r));
    } catch (const ArithmeticOverflow&) {
    }
}

void checkWholeFeetAndInches(const FeetAndInches& m, const std::string& where)
{
    if (m.feet != std::floor(m.feet)) fail(where + ": feet not whole");
    if (m.inches < 0 || m.inches >= 12) fail(where + ": inches not 0 to 11");
}

void checkMeasure(double centimetres, int precision)
{
    const Extended feet = centimetres / 30.48L;
    // Whole feet that fit 64 bits always give a measure.
    const bool fits = std::fabs(feet) < 9.2e18L;
    if (precision == 1) {
        const std::optional<FeetAndInches> m = WholeInchesOf(centimetres);
        if (!m) {
            if (fits) fail("no whole inches for " + shown(centimetres) + " cm");
            return;
        }
        const std::string where = shown(centimetres) + " cm gave " + measureText(*m);
        checkWholeFeetAndInches(*m, where);
        if (m->numerator != 0 || m->denominator != 1) fail(where + ": a fraction in whole inches");
        if (std::fabs(feet) < 1e9L) {
            const Extended inches = m->feet * 12 + m->inches;
            if (!(inches <= feet * 12 + 1e-6L && feet * 12 - inches < 1 + 1e-6L)) fail(where + ": not truncated");
        }
        return;
    }
    const std::optional<FeetAndInches> m = SnapToFeetFraction(centimetres, precision);
    if (!m) {
        if (fits) fail("no measure for " + shown(centimetres) + " cm at 1/" + std::to_string(precision));
        return;
    }
    const std::string where = shown(centimetres) + " cm at 1/" + std::to_string(precision) + " gave " + measureText(*m);
    checkWholeFeetAndInches(*m, where);
    if (m->denominator < 1 || precision % m->denominator != 0) fail(where + ": denominator not a divisor of the step");
    if (m->numerator < 0 || m->numerator >= m->denominator) fail(where + ": not a fraction below one inch");
    if (m->numerator == 0 ? m->denominator != 1 : m->numerator % 2 == 0) fail(where + ": not reduced");
    if (std::fabs(feet) < 1e9L) {
        const Extended inches =
            m->feet * 12 + m->inches + static_cast<Extended>(m->numerator) / m->denominator;
        if (std::fabs(inches - feet * 12) > 0.5L / precision + 1e-6L) fail(where + ": more than half a step away");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Bytes bytes(data, size);
    const uint8_t choice = bytes.take();
    const int precision = 1 << (choice % 7);  // whole inches, then 1/2 to 1/64
    const auto unit = static_cast<MetricUnit>(1 + (choice >> 3) % 3);
    const auto other = static_cast<MetricUnit>(1 + (choice >> 5) % 3);
    unsigned char raw[sizeof(double)];
    for (unsigned char& b : raw) b = bytes.take();
    double x;
    std::memcpy(&x, raw, sizeof x);
    if (!std::isfinite(x)) return 0;

    // The length typed in `unit`, as the window keeps it in centimetres.
    double centimetres = 0;
    try {
        centimetres = NarrowChecked(x * CentimetresPer(unit));
    } catch (const ArithmeticOverflow&) {
        return 0;
    }
    checkMeasure(centimetres, precision);
    finiteOrOverflow("CentimetresToDecimalFeet of " + shown(centimetres), [&] { return CentimetresToDecimalFeet(centimetres); });
    finiteOrOverflow("Rescale of " + shown(x), [&] { return Rescale(x, unit, other); });

    // A measure typed into the fields: feet, inches and a fraction read from the text.
    const std::string_view text = bytes.rest();
    const size_t slash = text.find('/');
    const std::int32_t numerator = ReadSmallWholeNumber(text.substr(0, slash), 0);
    const std::int32_t denominator =
        slash == std::string_view::npos ? 1 : ReadSmallWholeNumber(text.substr(slash + 1), 1);
    const std::optional<std::int64_t> inches = ReadWholeNumber(text.substr(0, slash), 0);
    if (!inches) return 0;
    const double feet = std::trunc(x);
    finiteOrOverflow("FeetInchesToMetric", [&] {
        return FeetInchesToMetric(feet, static_cast<double>(*inches), numerator, denominator, unit);
    });
    const FeetAndInches typed{feet, *inches, numerator, denominator};
    for (int direction : {-1, 1}) {
        finiteOrOverflow("StepCentimetres", [&] {
            const double r = StepCentimetres(typed, precision, direction);
            if (direction < 0 && r < 0) fail("a step down went below zero");
            return r;
        });
    }
    return 0;
}
