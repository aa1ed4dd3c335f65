#include "core/quantity_query.h"

#include "core/number_rules.h"

#include <vector>

namespace tolvex {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212, as some keyboards and pages write it

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsSeparator(char c) { return c == ',' || c == '.'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A number at the start of `s`: its length in `s` and its typed form, or a
// length of 0. Sign, digits with at most one separator (one digit at least),
// then an exponent only when digits follow the "E".
std::size_t ScanNumber(std::string_view s, char separator, std::string& typed)
{
    typed.clear();
    std::size_t pos = 0;
    if (s.substr(0, kMinusSign.size()) == kMinusSign) {
        typed += '-';
        pos = kMinusSign.size();
    } else if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        if (s[0] == '-') typed += '-';
        pos = 1;
    }
    bool digits = false;
    bool separatorSeen = false;
    for (; pos < s.size(); ++pos) {
        if (IsDigit(s[pos])) {
            typed += s[pos];
            digits = true;
        } else if (IsSeparator(s[pos]) && !separatorSeen) {
            typed += separator;
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        std::size_t exp = pos + 1;
        std::string sign;
        if (exp < s.size() && (s[exp] == '-' || s[exp] == '+')) {
            if (s[exp] == '-') sign = "-";
            ++exp;
        }
        if (exp < s.size() && IsDigit(s[exp])) {
            typed += 'E';
            typed += sign;
            for (pos = exp; pos < s.size() && IsDigit(s[pos]); ++pos) typed += s[pos];
        }
    }
    // A second separator or more digits glued on ("1,5.3") is no number of ours.
    if (pos < s.size() && (IsSeparator(s[pos]) || IsDigit(s[pos]))) return 0;
    // A number that ends in its separator ("12,") is typed as the number before it.
    if (!typed.empty() && typed.back() == separator) typed.pop_back();
    return pos;
}

struct Source {
    std::string number;
    std::string_view unit;
};

// The number and the unit of the part before any target.
std::optional<Source> ReadSource(std::string_view part, char separator)
{
    part = Trimmed(part);
    if (part.empty()) return std::nullopt;
    Source source;
    if (const std::size_t length = ScanNumber(part, separator, source.number); length > 0) {
        const std::string_view rest = part.substr(length);
        // Glued on, the unit must start with something other than a sign or a letter
        // that could still belong to a number ("3-4" is not three of "-4").
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) return std::nullopt;
        source.unit = Trimmed(rest);
        return source;
    }
    const std::size_t blank = part.find_last_of(" \t\n\r");
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view last = part.substr(blank + 1);
    if (ScanNumber(last, separator, source.number) != last.size()) return std::nullopt;
    source.unit = Trimmed(part.substr(0, blank));
    return source;
}

// Whether the blank-delimited word at [start, end) of `text` is "en" or "a".
bool IsConnector(std::string_view word)
{
    if (word.size() == 1) return word[0] == 'a' || word[0] == 'A';
    return word.size() == 2 && (word[0] == 'e' || word[0] == 'E') && (word[1] == 'n' || word[1] == 'N');
}

}  // namespace

std::optional<QuantityQuery> ReadQuantityQuery(std::string_view text, char separator)
{
    // The connecting words, as word positions, the last first: "3 a en m2" is three
    // ares in square metres.
    std::vector<std::pair<std::size_t, std::size_t>> connectors;
    for (std::size_t pos = 0; pos < text.size();) {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
        std::size_t end = pos;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        if (end > pos && IsConnector(text.substr(pos, end - pos))) connectors.emplace_back(pos, end);
        pos = end;
    }
    std::optional<Source> source;
    std::string_view target;
    for (auto c = connectors.rbegin(); c != connectors.rend(); ++c) {
        const std::string_view after = Trimmed(text.substr(c->second));
        if (after.empty()) continue;
        if (auto s = ReadSource(text.substr(0, c->first), separator)) {
            source = std::move(s);
            target = after;
            break;
        }
    }
    if (!source) source = ReadSource(text, separator);
    if (!source) return std::nullopt;

    const ConvertResult number = ConvertText(source->number, separator);
    if (!number.ok()) return std::nullopt;
    QuantityQuery query;
    query.number = std::move(source->number);
    query.value = number.value;
    query.unit = std::string(source->unit);
    query.target = std::string(target);
    return query;
}

}  // namespace tolvex
