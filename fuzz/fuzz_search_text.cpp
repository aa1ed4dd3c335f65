// The unit finder's folding of any text, and the search of a catalogue whose one
// entry has that text for caption.
#include "fuzz_support.h"
#include "core/unit_search.h"

namespace {

// Folded text is UTF-8 words with one space between them and none at either end.
bool WellFormed(std::string_view folded)
{
    if (folded.empty()) return true;
    if (folded.front() == ' ' || folded.back() == ' ' || folded.find("  ") != std::string_view::npos) return false;
    for (std::size_t pos = 0; pos < folded.size();) {
        const unsigned char lead = static_cast<unsigned char>(folded[pos]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || pos + length > folded.size()) return false;
        if (length == 1 && lead >= 'A' && lead <= 'Z') return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(folded[pos + i]) & 0xC0) != 0x80) return false;
        pos += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex;
    using tolvex::fuzz::fail;
    using tolvex::fuzz::quoted;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string folded = NormalizeSearchText(text);
    if (!WellFormed(folded)) fail("folded text " + quoted(folded) + " for " + quoted(text));
    if (NormalizeSearchText(folded) != folded) fail("folding twice changes " + quoted(text));

    CatalogueEntry entry;
    entry.caption = std::string(text);
    const UnitCatalogue catalogue({entry});
    const std::vector<SearchHit> hits = catalogue.search(text);
    if (folded.empty() != hits.empty()) fail("an entry and its own caption " + quoted(text));
    if (!hits.empty() && (hits.size() != 1 || hits[0].rank != MatchRank::WholeCaption))
        fail("its own caption is not a whole match: " + quoted(text));
    return 0;
}
