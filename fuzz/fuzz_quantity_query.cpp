// The unit finder's reading of a quantity in any text, with both separators.
#include "fuzz_support.h"
#include "core/number_rules.h"
#include "core/quantity_query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tolvex;
    using tolvex::fuzz::fail;
    using tolvex::fuzz::quoted;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {',', '.'}) {
        const std::optional<QuantityQuery> q = ReadQuantityQuery(text, separator);
        if (!q) continue;
        // The number is what a field reads, key by key: every key passes the
        // field's filter and the whole text converts to the value found.
        const ConvertResult r = ConvertText(q->number, separator);
        if (!r.ok() || r.value != q->value) fail("number " + quoted(q->number) + " of " + quoted(text));
        std::string typed;
        for (const char key : q->number) {
            const FilterResult f = FilterNumericKey(static_cast<unsigned char>(key),
                                                    {typed, static_cast<int>(typed.size()), 0}, separator);
            if (f.key != static_cast<unsigned char>(key)) fail("key of " + quoted(q->number) + " dropped");
            typed += key;
        }
        if (CheckNumericText(typed, separator) != tsComplete) fail("incomplete number " + quoted(typed));
        // The unit and the target are parts of the text.
        if (text.find(q->unit) == std::string_view::npos || text.find(q->target) == std::string_view::npos)
            fail("unit or target not in " + quoted(text));
        // The number alone reads as itself, and with a unit of letters after it too.
        const std::optional<QuantityQuery> alone = ReadQuantityQuery(q->number, separator);
        if (!alone || alone->number != q->number || !alone->unit.empty() || alone->hasTarget())
            fail("number read again differs for " + quoted(text));
        const std::optional<QuantityQuery> withUnit = ReadQuantityQuery(q->number + " kg", separator);
        if (!withUnit || withUnit->number != q->number || withUnit->unit != "kg")
            fail("number with a unit read again differs for " + quoted(text));
    }
    return 0;
}
