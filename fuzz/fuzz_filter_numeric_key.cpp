// The keystroke filter on any field, caret, selection and key. A key it lets in
// is one the field then holds; starting from a text the field can hold, the text
// that results is a number, or one of the states on the way to a number: empty,
// a lone "-", a trailing separator or a trailing "E" (with its sign), each of
// which but the first two the reader takes as a number.
#include "core/number_rules.h"
#include "fuzz_support.h"

#include <algorithm>

namespace {

using namespace tolvex;

// A text a numeric field can hold while the user types: a number (which takes
// in a trailing separator, "E" and exponent sign), nothing, or a lone "-".
bool holdable(std::string_view t, char separator)
{
    return t.empty() || t == "-" || ConvertText(t, separator).ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Bytes in(data, size);
    const char separator = (in.take() & 1) ? ',' : '.';
    const char16_t key = static_cast<char16_t>(in.take());
    const int start = in.take();
    const int length = in.take();
    const std::string_view text = in.rest();

    KeyTarget field;
    field.text = text;
    field.selectionStart = std::min<int>(start, static_cast<int>(text.size()));
    field.selectionLength = std::min<int>(length, static_cast<int>(text.size()) - field.selectionStart);
    const FilterResult r = FilterNumericKey(key, field, separator);

    if (r.outOfRange && r.key != 0) fuzz::fail("a key both taken and out of range");
    if (r.rejectedText.size() > 100) fuzz::fail("rejected text longer than 100 characters");
    if (r.key == 0 || r.key == kBackspace || r.key == kCtrlC || r.key == kCtrlV || r.key == kCtrlX) return 0;
    if (!holdable(text, separator)) return 0;

    // What the field holds once the key replaces the selection.
    std::string after(text);
    after.replace(static_cast<size_t>(field.selectionStart), static_cast<size_t>(field.selectionLength), 1,
                  static_cast<char>(r.key));
    if (!holdable(after, separator))
        fuzz::fail("key '" + std::string(1, static_cast<char>(r.key)) + "' into " + fuzz::quoted(text) +
                   " at " + std::to_string(field.selectionStart) + "+" + std::to_string(field.selectionLength) +
                   " gives " + fuzz::quoted(after));
    return 0;
}
