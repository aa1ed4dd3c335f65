// A converter built on one base field, `Edit1`: every other field converts to and
// from it. A window of this kind is its table of units.
#pragma once

#include "converter_core.h"

#include <functional>

namespace tolvex {

class StandardConverter;

struct StandardUnit {
    int number;              // the field is "Edit<number>"
    QString caption;
    QColor colour;
    int column;              // position in the window: column, then row from the top
    int row;
    // The value the base field's handler stores in this field, computed in extended
    // precision from the window's stored values (the base value and any field
    // written before this one). Unused for the base field.
    std::function<long double(const StandardConverter&)> fromBase;
    // The base value that this field's own handler computes from the field's value.
    std::function<long double(double)> toBase;
    Display display = R5;      // how this field is shown
    Display baseDisplay = R5;  // how this field's handler shows the base field
};

struct StandardConverterSetup {
    QString caption;
    std::vector<StandardUnit> units;  // the base field first, then the others in writing order
    bool overflowGuard = true;        // the base field's guard at OverflowLimit
};

class StandardConverter : public ConverterWindow {
    Q_OBJECT
public:
    StandardConverter(QWidget* owner, StandardConverterSetup setup);

    // The stored value of the base field.
    double b() const { return value(1); }

protected:
    void change(NumericEdit* f) override;
    // Runs after a field's value has been shown by the base handler, or typed into
    // the field and carried to the base.
    virtual void valueShown(NumericEdit*) {}

private:
    void baseChange(NumericEdit* base);
    void unitChange(NumericEdit* f, const StandardUnit& unit);

    StandardConverterSetup setup_;
};

}  // namespace tolvex
