#include "core/unit_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace tolvex {

namespace {

// Bases of U+00C0..U+00FF. "A", "T", "S" stand for "ae", "th", "ss"; a blank is a
// symbol (the signs of multiplication and division).
constexpr std::string_view kLatin1Letters =
    "aaaaaaAceeeeiiiidnooooo ouuuuyTS"
    "aaaaaaAceeeeiiiidnooooo ouuuuyTy";
static_assert(kLatin1Letters.size() == 64);

// Bases of U+0100..U+017F. "J" and "O" stand for "ij" and "oe".
constexpr std::string_view kLatinExtendedALetters =
    "aaaaaa" "cccccccc" "dddd" "eeeeeeeeee" "gggggggg" "hhhh" "iiiiiiiiii" "JJ" "jj" "kkk"
    "llllllllll" "nnnnnnnnn" "oooooo" "OO" "rrrrrr" "ssssssss" "tttttt" "uuuuuuuuuuuu" "ww" "yyy"
    "zzzzzz" "s";
static_assert(kLatinExtendedALetters.size() == 128);

std::string_view ExpandMarker(char base)
{
    switch (base) {
    case 'A': return "ae";
    case 'T': return "th";
    case 'S': return "ss";
    case 'J': return "ij";
    case 'O': return "oe";
    default: return {};
    }
}

// Vulgar fractions U+2150..U+215E as numerator and denominator.
constexpr std::array<std::string_view, 15> kFractions = {
    "1 7", "1 9", "1 10", "1 3", "2 3", "1 5", "2 5", "3 5", "4 5", "1 6", "5 6", "1 8", "3 8", "5 8", "7 8",
};

enum class CharClass { Letter, Digit, Separator };

// Writes the folded words, one space between words and between a run of letters
// and a run of digits.
class WordWriter {
public:
    explicit WordWriter(std::string& out) : out_(out) {}

    void separator() { last_ = CharClass::Separator; }

    void append(std::string_view chars, CharClass cls)
    {
        if (!out_.empty() && last_ != cls) out_ += ' ';
        out_ += chars;
        last_ = cls;
    }
    void letter(char c) { append(std::string_view(&c, 1), CharClass::Letter); }
    void digit(char c) { append(std::string_view(&c, 1), CharClass::Digit); }
    // Digits and blanks, as in a fraction "1 2".
    void digits(std::string_view text)
    {
        separator();
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t blank = std::min(text.find(' ', start), text.size());
            digit_run(text.substr(start, blank - start));
            separator();
            start = blank + 1;
        }
    }

private:
    void digit_run(std::string_view run)
    {
        if (!run.empty()) append(run, CharClass::Digit);
    }
    std::string& out_;
    CharClass last_ = CharClass::Separator;
};

// Decodes one UTF-8 character at text[pos]; returns its length, or 0 for a byte
// that does not start a well-formed character (overlong forms and surrogates
// included).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

void FoldAscii(char c, WordWriter& out)
{
    if (c >= 'a' && c <= 'z')
        out.letter(c);
    else if (c >= 'A' && c <= 'Z')
        out.letter(static_cast<char>(c - 'A' + 'a'));
    else if (c >= '0' && c <= '9')
        out.digit(c);
    else
        out.separator();
}

void FoldLetterBase(char base, WordWriter& out)
{
    if (base == ' ')
        out.separator();
    else if (const std::string_view expanded = ExpandMarker(base); !expanded.empty())
        out.append(expanded, CharClass::Letter);
    else
        out.letter(base);
}

// Folds one character beyond ASCII; `original` is its UTF-8 form.
void FoldOther(char32_t cp, std::string_view original, WordWriter& out)
{
    // Marks that join the letters around them: combining accents (a text typed as
    // "a" + accent), the soft hyphen, zero-width characters, variation selectors.
    if ((cp >= 0x0300 && cp <= 0x036F) || cp == 0x00AD || (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 ||
        (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF)
        return;
    if (cp >= 0x00C0 && cp <= 0x00FF) return FoldLetterBase(kLatin1Letters[cp - 0x00C0], out);
    if (cp >= 0x0100 && cp <= 0x017F) return FoldLetterBase(kLatinExtendedALetters[cp - 0x0100], out);
    switch (cp) {
    case 0x00B9: return out.digit('1');
    case 0x00B2: return out.digit('2');
    case 0x00B3: return out.digit('3');
    case 0x00BC: return out.digits("1 4");
    case 0x00BD: return out.digits("1 2");
    case 0x00BE: return out.digits("3 4");
    case 0x00B5:  // micro sign
    case 0x03BC:  // Greek mu
        return out.letter('u');
    case 0x03A9:  // Greek capital omega
    case 0x2126:  // ohm sign
        return out.append("ohm", CharClass::Letter);
    case 0x2103: return out.letter('c');  // degree Celsius
    case 0x2109: return out.letter('f');  // degree Fahrenheit
    case 0x2113: return out.letter('l');  // script l, for the litre
    case 0x212A: return out.letter('k');  // kelvin sign
    case 0x212B: return out.letter('a');  // angstrom sign
    case 0x2070: return out.digit('0');
    case 0x2071: return out.letter('i');
    case 0x207F: return out.letter('n');
    default: break;
    }
    if (cp >= 0x2074 && cp <= 0x2079) return out.digit(static_cast<char>('0' + (cp - 0x2070)));
    if (cp >= 0x2080 && cp <= 0x2089) return out.digit(static_cast<char>('0' + (cp - 0x2080)));
    if (cp >= 0x2150 && cp <= 0x215E) return out.digits(kFractions[cp - 0x2150]);
    if (cp >= 0xFF01 && cp <= 0xFF5E) return FoldAscii(static_cast<char>(cp - 0xFEE0), out);  // full width
    // Symbols and punctuation: the rest of Latin-1, general punctuation, super-
    // and subscript signs, currency, letterlike symbols, number forms, arrows,
    // mathematical and technical signs, shapes and dingbats, the ideographic space.
    if (cp < 0x00C0 || (cp >= 0x2000 && cp <= 0x2BFF) || cp == 0x3000) return out.separator();
    out.append(original, CharClass::Letter);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The caption without a closing part in brackets or parentheses, and the text in
// closing square brackets (empty when there is none).
void SplitCaption(std::string_view caption, std::string_view& head, std::string_view& abbreviation)
{
    head = caption;
    abbreviation = {};
    while (!head.empty() && (head.back() == ' ' || head.back() == ':')) head.remove_suffix(1);
    if (head.empty()) return;
    const char close = head.back();
    if (close != ']' && close != ')') return;
    const std::size_t open = head.rfind(close == ']' ? '[' : '(');
    if (open == std::string_view::npos) return;
    if (close == ']') abbreviation = head.substr(open + 1, head.size() - open - 2);
    head = head.substr(0, open);
}

// The folded text with the words for cubic and square read as the powers they
// stand for: "metro cubico" -> "metro 3", "pies cuadrados" -> "pies 2".
std::string WithPowersAsDigits(std::string_view folded)
{
    static constexpr std::string_view kCubic[] = {"cubico", "cubica", "cubicos", "cubicas"};
    static constexpr std::string_view kSquare[] = {"cuadrado", "cuadrada", "cuadrados", "cuadradas"};
    std::string out;
    out.reserve(folded.size());
    for (std::size_t start = 0; start < folded.size();) {
        const std::size_t blank = std::min(folded.find(' ', start), folded.size());
        const std::string_view word = folded.substr(start, blank - start);
        if (!out.empty()) out += ' ';
        if (std::find(std::begin(kCubic), std::end(kCubic), word) != std::end(kCubic)) out += '3';
        else if (std::find(std::begin(kSquare), std::end(kSquare), word) != std::end(kSquare)) out += '2';
        else out += word;
        start = blank + 1;
    }
    return out;
}

// The folded word, and its singular forms when it reads as a plural: "libras" ->
// "libra", "radianes" -> "radian" (and "radiane"), "pies" -> "pie".
std::vector<std::string> WordForms(std::string_view word)
{
    std::vector<std::string> forms{std::string(word)};
    if (word.size() > 3 && word.back() == 's') forms.emplace_back(word.substr(0, word.size() - 1));
    if (word.size() > 4 && word.substr(word.size() - 2) == "es") forms.emplace_back(word.substr(0, word.size() - 2));
    return forms;
}

// Every word of a folded text in the singular, where it reads as a plural.
std::string Singular(std::string_view folded)
{
    std::string out;
    for (std::size_t start = 0; start < folded.size();) {
        const std::size_t blank = std::min(folded.find(' ', start), folded.size());
        const std::vector<std::string> forms = WordForms(folded.substr(start, blank - start));
        if (!out.empty()) out += ' ';
        out += forms.size() > 1 ? forms[1] : forms[0];
        start = blank + 1;
    }
    return out;
}

}  // namespace

std::string NormalizeSearchText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    WordWriter writer(out);
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) {
            writer.separator();
            ++pos;
        } else if (length == 1) {
            FoldAscii(static_cast<char>(cp), writer);
            ++pos;
        } else {
            FoldOther(cp, text.substr(pos, length), writer);
            pos += length;
        }
    }
    return out;
}

std::string DescribePlace(const CatalogueEntry& entry)
{
    std::string place = entry.window;
    for (const std::string& part : entry.places) place += " › " + part;
    return place;
}

std::string ResultText(const CatalogueEntry& entry)
{
    return entry.caption + " — " + DescribePlace(entry);
}

UnitCatalogue::UnitCatalogue(std::vector<CatalogueEntry> entries) : entries_(std::move(entries))
{
    folded_.reserve(entries_.size());
    for (const CatalogueEntry& entry : entries_) {
        Folded folded;
        const auto addFoldedName = [&](std::string text) {
            if (text.empty()) return;
            for (const std::string& known : folded.names)
                if (known == text) return;
            folded.names.push_back(std::move(text));
        };
        const auto addName = [&](std::string_view name) {
            const std::string text = NormalizeSearchText(name);
            addFoldedName(text);
            addFoldedName(WithPowersAsDigits(text));
        };
        const auto addWords = [&](std::string_view text) {
            const std::string words = NormalizeSearchText(text);
            if (words.empty()) return;
            folded.words += ' ';
            folded.words += words;
        };
        std::string_view head, abbreviation;
        SplitCaption(entry.caption, head, abbreviation);
        addName(entry.caption);
        addName(head);
        addName(abbreviation);
        addWords(entry.caption);
        for (const std::string& alias : entry.aliases) {
            addName(alias);
            addWords(alias);
        }
        for (const std::string& place : entry.places) addWords(place);
        folded.caption = NormalizeSearchText(entry.caption);
        folded_.push_back(std::move(folded));
    }
}

std::vector<SearchHit> UnitCatalogue::search(std::string_view query) const
{
    const std::string folded = NormalizeSearchText(query);
    std::vector<SearchHit> hits;
    if (folded.empty()) return hits;
    const std::string powers = WithPowersAsDigits(folded);
    const std::string singular = Singular(folded);
    const std::string singularPowers = WithPowersAsDigits(singular);
    const auto isQuery = [&](const std::string& name) {
        return name == folded || name == powers || name == singular || name == singularPowers;
    };
    const auto startsQuery = [&](const std::string& name) {
        return StartsWith(name, folded) || StartsWith(name, powers) || StartsWith(name, singular) ||
               StartsWith(name, singularPowers);
    };

    // Each query word in its forms, as " form", to be found at the start of a word.
    std::vector<std::vector<std::string>> atWordStart;
    for (std::size_t start = 0; start < folded.size();) {
        const std::size_t blank = std::min(folded.find(' ', start), folded.size());
        std::vector<std::string> forms = WordForms(std::string_view(folded).substr(start, blank - start));
        for (std::string& form : forms) form.insert(0, 1, ' ');
        atWordStart.push_back(std::move(forms));
        start = blank + 1;
    }

    // One list per rank, each in catalogue order, joined at the end. Among the
    // whole matches, the windows and the converters' unit fields come before the
    // other kinds, and in each of the two an entry whose caption is the query
    // before one whose caption has more words ("nudo" before "nudo [milla marina]").
    std::array<std::vector<std::size_t>, 4> byRank;
    std::vector<std::pair<int, std::size_t>> whole;
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        const Folded& entry = folded_[i];
        bool everyWordStarts = true;
        bool everyWordInside = true;
        for (const std::vector<std::string>& forms : atWordStart) {
            bool starts = false, inside = false;
            for (const std::string& form : forms) {
                if (entry.words.find(form) != std::string::npos) {
                    starts = inside = true;
                    break;
                }
                if (!inside && entry.words.find(std::string_view(form).substr(1)) != std::string::npos) inside = true;
            }
            everyWordStarts = everyWordStarts && starts;
            if (!inside) {
                everyWordInside = false;
                break;
            }
        }
        if (!everyWordInside) continue;
        MatchRank rank = everyWordStarts ? MatchRank::WordPrefix : MatchRank::Anywhere;
        for (const std::string& name : entry.names) {
            if (isQuery(name)) {
                rank = MatchRank::WholeCaption;
                break;
            }
            if (startsQuery(name)) rank = MatchRank::CaptionPrefix;
        }
        if (rank == MatchRank::WholeCaption) {
            const EntryKind kind = entries_[i].kind;
            const bool converterKind = kind == EntryKind::Window || kind == EntryKind::UnitField;
            whole.emplace_back((converterKind ? 0 : 2) + (isQuery(entry.caption) ? 0 : 1), i);
        } else {
            byRank[static_cast<std::size_t>(rank)].push_back(i);
        }
    }
    std::stable_sort(whole.begin(), whole.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& w : whole) hits.push_back({w.second, MatchRank::WholeCaption});
    for (std::size_t rank = 1; rank < byRank.size(); ++rank)
        for (std::size_t i : byRank[rank]) hits.push_back({i, static_cast<MatchRank>(rank)});
    return hits;
}

std::string UnitCatalogue::missingWord(std::string_view query) const
{
    for (std::size_t start = 0; start < query.size();) {
        std::size_t blank = query.find_first_of(" \t", start);
        if (blank == std::string_view::npos) blank = query.size();
        const std::string_view word = query.substr(start, blank - start);
        start = blank + 1;
        const std::string folded = NormalizeSearchText(word);
        if (folded.empty()) continue;
        // Every folded part of the written word must be inside some entry's words.
        bool found = true;
        for (std::size_t p = 0; p < folded.size() && found;) {
            const std::size_t b = std::min(folded.find(' ', p), folded.size());
            const std::vector<std::string> forms = WordForms(std::string_view(folded).substr(p, b - p));
            found = std::any_of(folded_.begin(), folded_.end(), [&](const Folded& entry) {
                return std::any_of(forms.begin(), forms.end(),
                                   [&](const std::string& f) { return entry.words.find(f) != std::string::npos; });
            });
            p = b + 1;
        }
        if (!found) return std::string(word);
    }
    return {};
}

}  // namespace tolvex
