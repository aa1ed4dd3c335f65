// A converter built on one base field (`Edit1` unless the table says otherwise):
// every other field converts to and from it. A window of this kind is its table of
// units, plus the options and hooks for what its own handlers do differently.
#pragma once

#include "converter_core.h"
#include "stored_values.h"

#include <QSize>

#include <functional>

namespace tolvex {

class StandardConverter;

// A row of a unit table.
struct StandardUnit {
    UnitPlacement place{};  // the field "Edit<place.number>", its caption and position
    // The value the base field's handler stores in this field, computed in extended
    // precision from the window's stored values (the base value and any field
    // written before this one). Unused for the base field.
    std::function<long double(const StoredValues&)> fromBase{};
    // The base value that this field's own handler computes from the field's value.
    std::function<long double(double)> toBase{};
    Display display = R5;      // how this field is shown
    Display baseDisplay = R5;  // how this field's handler shows the base field
    QString hint{};            // tool tip of the caption
};

// A guard of the base handler on one field: before the field is written, a value
// above `limit` shows the window's message and empties the window from its base.
struct FieldGuard {
    int number = 0;            // the field checked; 0 for none
    double limit = ConverterWindow::OverflowLimit;
    std::function<void(StandardConverter&)> message{};
};

// A drawn group around some fields and their captions.
struct FieldFrame {
    enum Kind { Box, Bracket };  // a bracket is open at the top
    std::vector<int> fields{};
    Kind kind = Box;
};

struct StandardConverterSetup {
    QString caption{};
    std::vector<StandardUnit> units{};  // the base field first, then the others in writing order
    bool overflowGuard = true;          // the base field's guard at OverflowLimit
    QSize clientSize{};                 // the window's fixed client size; empty: what the layout needs
    // Tab order by field number, 0 standing for the "Volver" button; empty: column by column.
    std::vector<int> tabOrder{};
    bool keyDownOnlyForDelete = false;  // key-down makes the field active only for Delete
    bool keyPressActivates = false;     // a typed character makes its field active too
    bool clearKeepsParseFailed = false; // the handler, not the clearing, resets ParseFailed
    FieldGuard guard{};
    std::vector<FieldFrame> frames{};
    bool captionsRightAligned = false;  // captions set against their fields
};

class StandardConverter : public ConverterWindow {
    Q_OBJECT
public:
    StandardConverter(QWidget* owner, StandardConverterSetup setup);

    // The stored value of the base field.
    double b() const { return value(baseNumber_); }
    int baseNumber() const { return baseNumber_; }
    // The stored values as the unit table reads them.
    const StoredValues& stored() const { return stored_; }

protected:
    void change(NumericEdit* f) override;
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    using ConverterWindow::ClearUnitFields;
    void ClearUnitFields() override;
    void paintEvent(QPaintEvent* event) override;

    // Runs after a field's value has been shown by the base handler, or typed into
    // the field and carried to the base.
    virtual void valueShown(NumericEdit*) {}
    // Reads the focused base field into its stored value; false stops the base handler.
    virtual bool readBase(NumericEdit* base);
    // The base value's guard, before the other fields are written.
    virtual void baseGuard(NumericEdit* base);
    // A field's own check of its value, once read, before it is carried to the base.
    virtual void fieldRead(NumericEdit*) {}
    // Whether emptying the field empties the window; when false, emptying it or
    // leaving it unfinished changes nothing.
    virtual bool emptyClears(const NumericEdit*) const { return true; }
    // Whether a failure while computing or writing the guarded field trips the guard
    // too; when false, the failure goes on to the general error report.
    virtual bool failureTripsGuard() const { return false; }

private:
    void baseChange(NumericEdit* base);
    void unitChange(NumericEdit* f, const StandardUnit& unit);
    void writeFromBase(NumericEdit* f, const StandardUnit& unit);
    // Writes the guarded field; false when the guard tripped and the window was emptied.
    bool writeGuarded(NumericEdit* base, NumericEdit* f, const StandardUnit& unit);
    void orderTabs(QWidget* back);

    StandardConverterSetup setup_;
    int baseNumber_ = 1;
    StoredValues stored_;
};

}  // namespace tolvex
