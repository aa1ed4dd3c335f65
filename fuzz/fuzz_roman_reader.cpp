// The Roman reader on any text: a value shown is positive and written back as
// the very same numeral.
#include "fuzz_support.h"
#include "numeration/roman_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex::numeration;
    using tolvex::fuzz::fail;
    using tolvex::fuzz::quoted;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseRoman(text);
    const RomanReading r = ReadRomanField(text);
    if (r.outcome == RomanOutcome::ShowValue) {
        if (r.value <= 0) fail("value " + std::to_string(r.value) + " from " + quoted(text));
        if (ArabicToRoman(r.value) != text) fail(quoted(text) + " is not the numeral of its value");
    }
    if (r.outcome == RomanOutcome::NotRoman) (void)NotRomanMessage(text);
    return 0;
}
