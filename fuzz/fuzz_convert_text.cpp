// Any text, read with either separator: no crash, and a number read is finite.
#include "core/number_rules.h"
#include "fuzz_support.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex;
    fuzz::Bytes in(data, size);
    const char separator = (in.take() & 1) ? ',' : '.';
    const std::string_view text = in.rest();
    const ConvertResult r = ConvertText(text, separator);
    if (r.ok() && !std::isfinite(r.value)) fuzz::fail("not finite: " + fuzz::quoted(text));
    if (!r.ok() && r.value != 0.0) fuzz::fail("value kept on failure: " + fuzz::quoted(text));
    return 0;
}
