// The number-base readers on any text and base: a value read is written back as
// the same digits (leading zeros aside), and stays below the bound.
#include "fuzz_support.h"
#include "numeration/base_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex::numeration;
    using tolvex::fuzz::fail;
    using tolvex::fuzz::quoted;
    tolvex::fuzz::Bytes in(data, size);
    const int base = static_cast<signed char>(in.take());
    const std::string_view text = in.rest();

    (void)BaseFromText(text);
    (void)DigitLimit(base);
    const auto value = ReadInBase(text, base);
    if (!value) return 0;
    if (*value >= kBaseValueBound) fail("value beyond the bound from " + quoted(text));
    if (base < kMinBase || base > kMaxBase) return 0;
    const std::string written = WriteInBase(*value, base);
    const auto again = ReadInBase(written, base);
    if (!again || *again != *value) fail("base " + std::to_string(base) + ": " + quoted(written) + " does not read back");
    if (*value != 0 || text.find_first_not_of('0') != std::string_view::npos) {
        std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
        if (*value != 0 && digits != written)
            fail("base " + std::to_string(base) + ": " + quoted(text) + " written as " + quoted(written));
    }
    return 0;
}
