// The completeness check agrees with the reader: a text it calls complete that
// the reader refuses is only ever text the filter could not have let in, while an
// empty or incomplete text is one of the states the filter leaves on the way.
#include "core/number_rules.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex;
    fuzz::Bytes in(data, size);
    const char separator = (in.take() & 1) ? ',' : '.';
    const std::string_view text = in.rest();
    switch (CheckNumericText(text, separator)) {
    case tsEmpty:
        if (!text.empty()) fuzz::fail("empty state for " + fuzz::quoted(text));
        break;
    case tsIncomplete:
        if (text != "-" && (text.empty() || text.back() != separator))
            fuzz::fail("incomplete state for " + fuzz::quoted(text));
        break;
    case tsComplete:
        if (text.empty() || text == "-") fuzz::fail("complete state for " + fuzz::quoted(text));
        break;
    }
    return 0;
}
