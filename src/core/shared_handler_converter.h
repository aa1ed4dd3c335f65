// Converters built on one base field in which every other field shares a single
// change handler. The base field's handler writes every other field from the base
// value (unrounded); the shared handler carries a typed value to the base field.
// A window of this kind is its table of fields plus its guards and messages.
//
// The shared handler reads one of two ways:
//  - TypingField: whatever field's text changed, it converts the field the user is
//    typing in (if that is not the base) and carries it to the base field;
//  - ChangedFieldByTabPosition: it acts only for the field the user is typing in,
//    and takes that field's factor from its position in the tab order.
//
// "The field the user is typing in" is the field in which a key last went down, or
// the field that held the keyboard focus when a change without a key began (an
// edit with the mouse). It is never whatever holds the focus after a message box,
// and it is kept while the window waits to be active again.
#pragma once

#include "converter_core.h"
#include "stored_values.h"

#include <QSize>

#include <functional>
#include <vector>

class QKeyEvent;

namespace tolvex {

class SharedHandlerConverter;

// A row of a unit table.
struct SharedUnit {
    UnitPlacement place{};  // the field "Edit<place.number>", its caption and position
    // Base handler: this field's stored value, computed in extended precision from
    // the window's stored values (the base value and any field written before it in
    // the same run). Unused for the base field and for text copies.
    std::function<long double(const StoredValues&)> fromBase{};
    // Shared handler: the base value from the value typed into this field.
    std::function<long double(long double)> toBase{};
    // The base handler copies the base field's text into this field as it is.
    bool copiesBaseText = false;
    // Accessible name when the caption alone does not tell the field apart.
    QString accessibleName{};
};

// A frame drawn around one column of fields, with its heading and hint.
struct SharedFrame {
    int column = 0;
    QString title;
    QString toolTip;
};

struct SharedHandlerSetup {
    enum class Reading { TypingField, ChangedFieldByTabPosition };

    QString title{};
    QSize clientSize{};
    int base = 1;                      // the base field's number
    std::vector<SharedUnit> units{};   // the base field first, then the others in the base handler's order
    std::vector<int> tabOrder{};       // every field in tab order; the index is the field's tab position
    Reading reading = Reading::TypingField;
    std::vector<int> gapsBeforeRows{}; // a wider gap above these rows
    std::vector<SharedFrame> frames{};
    // ChangedFieldByTabPosition: the largest value a field takes, and the last line
    // of the message for a larger one.
    double largestTyped = 1.5e300;
    QString tooLargeThanks = QStringLiteral("Gracias.");
    bool startsEmpty = false;          // the fields start empty instead of "0"
};

class SharedHandlerConverter : public ConverterWindow {
    Q_OBJECT
public:
    SharedHandlerConverter(QWidget* owner, SharedHandlerSetup setup);

    NumericEdit* baseField() const { return field(setup_.base); }
    // The stored base value.
    double b() const { return value(setup_.base); }
    // The field's position in the tab order, or -1.
    int tabPosition(const NumericEdit* f) const;
    // The field the user is typing in (see above), or nullptr before any typing.
    NumericEdit* typingField() const { return typing_; }
    // The stored values as the unit table reads them.
    const StoredValues& stored() const { return stored_; }

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;

    // What the base guard did with the value about to be spread.
    enum class Guard {
        Pass,       // within bounds: spread it
        Stop,       // answered; the handler stops
        Recovered,  // answered and reset; spread the stored values as they are now
    };
    // The base handler's guard. `value` may lie beyond the double range: a value
    // carried from another field that no double can hold is offered here first.
    virtual Guard guardBase(long double value);
    // A text that does not convert, in either handler. Shows ShowInvalidNumber for
    // ActiveEdit.
    virtual void invalidText();
    // Whether a key going down makes its field ActiveEdit and clears Propagating (a
    // typed character always does). By default only Delete does.
    virtual bool keyDownActivates(const QKeyEvent* event) const;
    // TypingField: whether the shared handler writes the base field now. By default
    // not while the user types in the base field.
    virtual bool writesBase() const { return !isTyping(baseField()); }

    // The unit fields in table order.
    std::vector<NumericEdit*> unitFields() const;

    // The user is typing in `w` (see above).
    bool isTyping(const QWidget* w) const { return w && w == typing_; }
    // Gives the field the keyboard focus; it becomes the field the user types in.
    void giveFocus(NumericEdit* f);
    // A recovery: the base field emptied and focused, then `digits` typed into it
    // through posted keys, the first `delayMs` later.
    void typeIntoBaseLater(const QString& digits, int delayMs);
    // The guard answer of a window that starts again from one base unit: `message`
    // in a plain dialog, every field emptied, then "1" typed into the base field
    // 200 ms later. The handler stops.
    Guard startAgainFromOne(const QString& message);

private:
    struct InvalidText {
        QString description;  // empty: not a number; otherwise out of the double range
    };
    // Converts a field's text; throws InvalidText.
    static double readText(const NumericEdit* f);

    const SharedUnit* unitOf(const NumericEdit* f) const;
    const SharedUnit* unitAtTabPosition(int position) const;

    void baseChange(NumericEdit* base);
    void spread(long double value);
    void writeOthers();
    void sharedChangeTyping(NumericEdit* x);
    void sharedChangeByPosition(NumericEdit* x);
    // Carries a new base value from the shared handler into the base field.
    void carryToBase(long double value);
    void tooLarge(NumericEdit* x, double shown, const QString& caption);

    SharedHandlerSetup setup_;
    StoredValues stored_;
    NumericEdit* typing_ = nullptr;
    int changeDepth_ = 0;
};

}  // namespace tolvex
