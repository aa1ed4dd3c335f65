// The words of a number on any field text, and on any whole number.
#include "fuzz_support.h"
#include "numeration/integer_text.h"
#include "numeration/words_rules.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex::numeration;
    using tolvex::fuzz::fail;
    using tolvex::fuzz::quoted;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string words = WordsForFieldText(text);
    // An empty field is the one text allowed to give no words, so text that cannot be read as a
    // number must still produce some.
    if (text.empty() != words.empty()) fail("words " + quoted(words) + " for " + quoted(text));
    if (const auto n = ReadInteger64(text); n && *n >= 0 && words != NumberWords(*n))
        fail("field words differ from the number's words for " + quoted(text));
    if (size >= sizeof(std::int64_t)) {
        std::int64_t n;
        // The copy takes the first eight bytes as they come, so n may be negative; the unsigned
        // cast below keeps the group within 0 to 999 even then.
        std::memcpy(&n, data, sizeof n);
        if (NumberWords(n).empty()) fail("no words for " + std::to_string(n));
        (void)GroupWords(static_cast<int>(static_cast<std::uint64_t>(n) % 1000), n < 0);
    }
    return 0;
}
