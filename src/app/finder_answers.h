// The answers of the unit finder to a quantity: what a converter window shows
// once a number has been typed into one of its fields, computed from the window's
// own unit table without building the window; the conversion into a target unit
// of the same window; the calculators (Roman numerals, numbers in words, number
// bases, plane angles); and where choosing an answer lands, with the keys to type.
#pragma once

#include "core/quantity_query.h"
#include "core/unit_search.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvex {

// What a window shows once a number has been typed into one of its fields, key by
// key, from its opening state.
struct TypedOutcome {
    enum class Kind {
        Shown,     // every field shows a number: `texts`
        Message,   // the window answers with a message of its own: `message`
        NoAnswer,  // the finder gives no number (a key the field drops, a guard of
                   // the window's own, a value beyond the double range)
    };
    Kind kind = Kind::NoAnswer;
    QString message;
    std::map<int, QString> texts;  // the text of every unit field, by field number
};

// The field number of a control named "Edit<n>", or 0.
int EditNumber(const std::string& control);

// A converter window answered from its unit table.
class TableWindow {
public:
    virtual ~TableWindow() = default;
    // The number of the field of the window's base unit.
    virtual int baseField() const = 0;
    // The base unit of a field's own group, in a window of several groups.
    virtual int baseFieldOf(int) const { return baseField(); }
    virtual bool hasField(int number) const = 0;
    // Types `keys` (the number as typed into a field) into the field: "Edit<field>",
    // or the cell or the list row and field the window numbers so.
    virtual TypedOutcome type(int field, const std::string& keys) const = 0;

    // The field a catalogue entry lands on: "Edit<n>" is field n; a window whose
    // units stand in grid cells or list rows numbers them its own way. 0 for none.
    virtual int fieldOf(const LandingTarget& target) const { return EditNumber(target.control); }
    // The control that a field's keys are typed into (the landing selects the cell
    // or the list row first).
    virtual std::string typedControl(int field) const { return "Edit" + std::to_string(field); }
    // A field's unit as the answers write it: `caption` is the caption of the
    // entry that names it, empty where no entry does.
    virtual QString captionOf(int, const QString& caption) const { return caption; }
    // The field of the same group as `field` that the window itself names `target`
    // by (a unit its catalogue entries do not name), or 0.
    virtual int targetNamed(int, const std::string&) const { return 0; }
};

// The window of a menu command answered from its table, or nullptr for a window
// the finder does not answer for.
const TableWindow* TableWindowOf(const std::string& command);

// Where choosing an answer lands: the window and its pages as for a unit, then the
// keys typed into controls in order (each given the focus with its text selected
// first, the keys going through the control's own key handling), then the focus
// on `focus` with its text selected (the last control typed into when empty), on
// its cell `focusRow`, `focusColumn` for a grid.
struct FinderLanding {
    LandingTarget target;
    std::vector<std::pair<std::string, QString>> typing;
    std::string focus;
    int focusRow = -1;
    int focusColumn = -1;
};

// One answer line of the finder.
struct FinderAnswer {
    QString text;    // "100 km/hora = 62,13712 milla/hora"
    QString number;  // what Ctrl+C copies: "62,13712"; empty for a message
    FinderLanding landing;
};

// Among the hits of the first rank, those named exactly as `written`, case and
// all, come first: "F" is the Fahrenheit degree before the femto prefix "[f]",
// "m" the milli prefix before the mega prefix "[M]".
void PreferWrittenCase(const UnitCatalogue& catalogue, std::vector<SearchHit>& hits, const std::string& written);

// The quantity of a unit hit in its window's base unit, as the window shows it.
struct BaseAnswer {
    QString text;    // "5,669904625 kilogramo", or the window's message
    QString number;  // "5,669904625"; empty for a message
};
// For the base unit itself, the number as typed; nothing when the window gives no number.
std::optional<BaseAnswer> BaseQuantity(const CatalogueEntry& entry, const QuantityQuery& query);

// The landing on a unit hit with its quantity typed into its field (no target).
FinderLanding QuantityLanding(const CatalogueEntry& entry, const QuantityQuery& query);

// The answer to "<quantity> en <unit>": among the best unit hits of the quantity's
// words (those of the first hit's rank), the first that stands in an answered
// window with a unit matching the target, that window's best match of it. `unitHits`
// are the hits of the quantity's unit words. Without an answer, `notice` tells why
// (the word of the target that nothing has, or the window that lacks it).
std::optional<FinderAnswer> TargetAnswer(const UnitCatalogue& catalogue, const std::vector<SearchHit>& unitHits,
                                         const QuantityQuery& query, QString* notice = nullptr);

// The calculators: "1987 en romanos", "MCMLXXXVII", "125 en letras", "255 en
// hexadecimal", "255 en base 16". `text` is the whole finder text.
std::optional<FinderAnswer> CalculatorAnswer(const std::string& text, const std::optional<QuantityQuery>& query);

}  // namespace tolvex
