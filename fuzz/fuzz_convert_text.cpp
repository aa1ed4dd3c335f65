// Any text, read with either separator: no crash, and a number read is finite.
// Where the C library reads into a 64-bit-mantissa long double (glibc on x86-64),
// the reading is also compared with that of the C library's strtold_l in the "C"
// locale, narrowed to a double: the two must agree on every text, digit for digit
// and in what is out of range and what is no number.
#include "core/number_rules.h"
#include "fuzz_support.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#if defined(__GLIBC__) && LDBL_MANT_DIG == 64
#include <locale.h>
#include <stdlib.h>
#define TOLVEX_FUZZ_WITH_STRTOLD 1
#endif

namespace {

#ifdef TOLVEX_FUZZ_WITH_STRTOLD
// The same grammar, the number rebuilt as "0<int>.<frac>e<exp>" and read by strtold_l.
tolvex::ConvertResult ReadWithStrtold(std::string_view t, char separator)
{
    using tolvex::ConvertStatus;
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const size_t n = t.size();
    size_t i = 0;
    while (i < n && t[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::string number(1, '0');
    bool readSomething = false;
    while (i < n && digit(t[i])) {
        number += t[i++];
        readSomething = true;
    }
    number += '.';
    if (i < n && t[i] == separator) {
        ++i;
        readSomething = true;
        while (i < n && digit(t[i])) number += t[i++];
    }
    if (!readSomething) return {ConvertStatus::NotANumber, 0.0};
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        int exponent = 0;
        while (i < n && digit(t[i]) && exponent < 500) exponent = exponent * 10 + (t[i++] - '0');
        number += negativeExponent ? "e-" : "e";
        number += std::to_string(exponent);
    }
    while (i < n && t[i] == ' ') ++i;
    if (i != n) return {ConvertStatus::NotANumber, 0.0};
    long double value = strtold_l(number.c_str(), nullptr, c);
    if (std::isinf(value)) return {ConvertStatus::NotANumber, 0.0};
    if (negative) value = -value;
    const double narrowed = static_cast<double>(value);
    if (std::isinf(narrowed)) return {ConvertStatus::OutOfRange, 0.0};
    return {ConvertStatus::Ok, narrowed};
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex;
    fuzz::Bytes in(data, size);
    const char separator = (in.take() & 1) ? ',' : '.';
    const std::string_view text = in.rest();
    const ConvertResult r = ConvertText(text, separator);
    if (r.ok() && !std::isfinite(r.value)) fuzz::fail("not finite: " + fuzz::quoted(text));
    if (!r.ok() && r.value != 0.0) fuzz::fail("value kept on failure: " + fuzz::quoted(text));
#ifdef TOLVEX_FUZZ_WITH_STRTOLD
    const ConvertResult expected = ReadWithStrtold(text, separator);
    if (expected.status != r.status || std::memcmp(&expected.value, &r.value, sizeof r.value) != 0) {
        char shown[160];
        std::snprintf(shown, sizeof shown, " read as %.17g (status %d), strtold_l gives %.17g (status %d)", r.value,
                      static_cast<int>(r.status), expected.value, static_cast<int>(expected.status));
        fuzz::fail(fuzz::quoted(text) + shown);
    }
#endif
    return 0;
}
