// The matching engine of the unit finder: the entries of the catalogue of every
// unit and window of the program, the folding of a person's text into plain words,
// and the ranked search over a catalogue prepared once. Plain C++ with no toolkit
// types; texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvex {

// What a catalogue entry stands for.
enum class EntryKind {
    Window,          // a tool window, by its title and its menu caption
    UnitField,       // a unit field of a converter window
    HistoricUnit,    // a unit of the old measures, on its page or province set
    Analyte,         // a clinical analyte, by its Spanish and English names
    WireGauge,       // an AWG gauge of the cables window
    CableSection,    // an IEC section of the cables window
    ResistorColour,  // a colour of the resistor code
    ShoeSystem,      // a shoe-size system
};

// Where choosing an entry lands: the menu command that opens its window and the
// place of the unit inside it. Opaque to the search; read by whoever opens it.
struct LandingTarget {
    std::string command;             // name of the menu command (and so its variant)
    std::vector<std::string> pages;  // tab pages to show, outermost first
    std::string control;             // the field, grid, table or list that takes the focus
    int row = -1;                    // list or table row, grid row; -1 for none
    int column = -1;                 // grid column; -1 for none
    std::string item;                // a list or table row found by the text of one of its cells
    bool press = false;              // the control is pressed once it has the focus (a table row panel)
};

struct CatalogueEntry {
    EntryKind kind = EntryKind::UnitField;
    // The unit as the window writes it ("galón imperial [gal]", "Arroba aceite").
    std::string caption;
    // The window's title ("Unidades de volumen").
    std::string window;
    // Where the unit lives inside the window, outermost first: province set, tab
    // page, group. Empty when the window shows it at once.
    std::vector<std::string> places;
    // Further names the entry is found by, each a whole name: an English analyte
    // name, a menu caption, an abbreviation the caption does not show.
    std::vector<std::string> aliases;
    LandingTarget target;
};

// "Unidades de volumen" or "Medidas antiguas de Andalucía › Principales › Aceite".
std::string DescribePlace(const CatalogueEntry& entry);
// The text of a result: "galón imperial [gal] — Unidades de volumen".
std::string ResultText(const CatalogueEntry& entry);

// Folds a text into lower-case words of ASCII letters and digits, one space
// between words: accents and the other marks of Latin letters are dropped
// ("Ñ" -> "n", "æ" -> "ae", "ß" -> "ss"), superscript and subscript digits are
// read as digits, "½" as "1 2", "µ" as "u" and "Ω" as "ohm"; punctuation and
// symbols separate words; a run of letters and a run of digits are two words
// ("metro³" -> "metro 3", "m3" -> "m 3"). Letters of other scripts are kept as
// they are. Bytes that are not UTF-8 separate words.
std::string NormalizeSearchText(std::string_view text);

// How well an entry answers a query, best first.
enum class MatchRank {
    WholeCaption,   // a name of the entry is the query
    CaptionPrefix,  // a name of the entry starts with the query
    WordPrefix,     // every query word starts some word of the entry
    Anywhere,       // every query word is inside some word of the entry
};

struct SearchHit {
    std::size_t entry;  // index in the catalogue
    MatchRank rank;
};

// A catalogue with every entry folded once, so that each key of a search only
// compares folded texts.
//
// The names of an entry are its caption, the caption without a closing part in
// brackets or parentheses ("libra av.[lb]" -> "libra av."), the abbreviation in
// those square brackets ("lb") and each alias, each also with its words for cubic
// and square read as the powers ("metro cúbico" is also "metro 3", so that
// "metro³" names it whole); a query is compared with the names both as typed and
// read the same way. Its words are the words of its
// caption, aliases and places; the window title is not among them (the window is
// an entry of its own).
class UnitCatalogue {
public:
    UnitCatalogue() = default;
    explicit UnitCatalogue(std::vector<CatalogueEntry> entries);

    const std::vector<CatalogueEntry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

    // Entries in which every word of the query matches, best rank first and, within
    // a rank, in catalogue order, except that among the whole matches the windows
    // and the converters' unit fields come before the other kinds, and in each of
    // the two an entry whose caption is the query before the others ("nudo" before
    // "nudo [milla marina]"). A query word in the plural finds its singular when it is not
    // found as written ("libras", "radianes"). A query with no words finds nothing.
    std::vector<SearchHit> search(std::string_view query) const;

    // The first blank-delimited word of the query, as written, that no entry has
    // (even in the singular); empty when every word is found somewhere.
    std::string missingWord(std::string_view query) const;

private:
    struct Folded {
        std::vector<std::string> names;
        std::string words;  // every word preceded by one space: " metro cubico m 3"
        std::string caption;  // the caption itself, folded
    };
    std::vector<CatalogueEntry> entries_;
    std::vector<Folded> folded_;
};

}  // namespace tolvex
