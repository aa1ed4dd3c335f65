// The converter window core: the window protocol shared by every converter, the
// numeric fields and their captions, conversion with messages, clearing, the
// overflow guard and its recovery, and the way a field's value is stored and shown.
#pragma once

#include "display.h"
#include "number_rules.h"
#include "widgets.h"
#include "numeric_edit.h"
#include "services.h"
#include "tool_dialog.h"
#include "unit_placement.h"

#include <QColor>
#include <QDialog>

#include <exception>
#include <stdexcept>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace tolvex {

namespace colours {
inline const QColor navy{0, 0, 128};
inline const QColor teal{0, 128, 128};
inline const QColor blue{0, 0, 255};
inline const QColor red{255, 0, 0};
inline const QColor purple{128, 0, 128};
inline const QColor black{0, 0, 0};
}  // namespace colours

// A text that reads as a number beyond the double range (it can only be pasted).
class ConversionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number in a field's text.
ConvertResult ReadField(const QLineEdit* field);
// The description of a text that reads as a number beyond the double range.
QString OutOfRangeDescription(const QString& text);

// Converts a field text with the "Error de conversión" message: a text that is not
// a number sets `parseFailed` and gives 0; one beyond the double range shows its
// description and throws ConversionFailure, so the handler stops.
double ParseNumber(const QString& text, bool& parseFailed);

// The keystroke filter on a line edit, with the "mmh" box for a number beyond the
// double range. Returns the character to insert, or 0.
char16_t FilterKeyOf(const QLineEdit* field, char16_t key);
// The same, with a failure of the filter sent to the general error report and the
// key dropped.
char16_t FilterKeyOrReport(const QLineEdit* field, char16_t key);

// Whether `w` holds the keyboard focus of its window: the focus the program or the
// user gave it, even while the window is not active. Around a message box the
// window loses its activation and gets it back only later, when the window system
// says so; QWidget::hasFocus() is false all that while.
bool HasKeyboardFocus(const QWidget* w);

// Gives a field its caption as buddy and accessible name, and the caption's look.
void SetCaption(QLabel* label, QWidget* field, const QString& caption, const QColor& colour, bool bold = true);

class ConverterWindow : public ToolDialog {
    Q_OBJECT
public:
    explicit ConverterWindow(QWidget* owner);
    ~ConverterWindow() override;

    static constexpr double OverflowLimit = 1e300;
    // The message of the base field's guard at OverflowLimit.
    static QString OverflowMessage() { return QStringLiteral("Este número excede la capacidad de cálculo"); }

    // The field named "Edit<number>", or nullptr.
    NumericEdit* field(int number) const;
    // The stored value of a field: its latest value at full precision.
    double value(int number) const;
    double value(const NumericEdit* f) const { return value(f->number()); }
    void setValue(int number, double v);
    // The caption label of "Edit<number>", or nullptr.
    QLabel* caption(int number) const;

    // The field the current update started in (the last one a key went down in).
    NumericEdit* activeEdit() const { return ActiveEdit; }
    // Set while the base field's handler writes the other fields, until the next key.
    bool propagating() const { return Propagating; }
    // The flag itself, for links that are skipped while it is set.
    const bool& propagatingFlag() const { return Propagating; }
    // The last text read did not convert.
    bool parseFailed() const { return ParseFailed; }

protected:
    void setActiveEdit(NumericEdit* f) { ActiveEdit = f; }
    void setPropagating(bool on) { Propagating = on; }
    void setParseFailed(bool failed) { ParseFailed = failed; }

    // Creates the unit field "Edit<number>" showing "0", its caption at its left in
    // `grid` (caption in grid column 2*column, field in 2*column + 1).
    NumericEdit* addUnitField(int number, const QString& caption, const QColor& colour, QGridLayout* grid, int row,
                              int column, QLabel** labelOut = nullptr);
    // One unit field for each placement, in order, in `grid` (the window's unit grid
    // when null). Returns the fields in the same order.
    std::vector<NumericEdit*> addUnits(const std::vector<UnitPlacement>& units, QGridLayout* grid = nullptr);
    // A frame of unit fields: a group box in the unit grid at the frame's place,
    // with its heading and spoken name, holding the frame's fields in its own grid.
    struct AddedFrame {
        QGridLayout* grid;                 // the box's grid, for the window's spacing
        std::vector<NumericEdit*> fields;  // in the frame's order
    };
    AddedFrame addUnitFrame(const UnitFrame& frame);
    // The "Volver" button: default button with an OK result, so Enter in a field closes too.
    QPushButton* addBackButton();
    // Tab order: the given fields in order, then the "Volver" button.
    void setTabOrderOf(const std::vector<NumericEdit*>& order);
    QGridLayout* unitGrid() const { return grid_; }
    // Fixed size, title bar with the system menu (close box) only.
    void finishLayout(const QString& caption);

    // Handlers of the window's fields. Defaults: key-down clears `Propagating` and
    // makes the field `ActiveEdit`; key-press applies the keystroke filter.
    virtual void keyDown(NumericEdit* f, QKeyEvent* event);
    virtual char16_t keyPress(NumericEdit* f, char16_t key);
    virtual void change(NumericEdit* f) = 0;

    NumericTextState Check(const NumericEdit* f) const;
    // Check with its answers: an empty field empties every field; a lone "-" or a
    // trailing separator is not a number yet. True only for a complete number.
    bool Checked(NumericEdit* f);
    // Stores the field's text as its value through ParseNumber (sets ParseFailed).
    void ReadWithMessage(NumericEdit* f);
    void ShowInvalidNumber(NumericEdit* f);
    // Empties every unit field, in the order of their numbers; each emptied field's
    // change handler runs.
    virtual void ClearUnitFields();
    void ClearUnitFields(bool resetParseFailed);
    // Overflow recovery of a field: the message, the field emptied with the focus,
    // then "1", "0", "0" typed into it later through posted keys.
    void ResetToHundred(NumericEdit* base, const QString& message = OverflowMessage());
    // A recovery that starts the update again in `f`: the field becomes the one the
    // update starts in, takes the focus and is emptied, then `digits` are typed into
    // it after `delayMs` through posted keys, as the user would type them.
    void startAgainIn(NumericEdit* f, const QString& digits, int delayMs);

    // Stores `v` (narrowed, failing outside the double range) as the field's value,
    // then writes its display; the field's change handler runs before this returns.
    void writeValue(NumericEdit* target, long double v, Display display);
    // Writes a text; a failure raised by the change handlers it sets off goes on here.
    void writeText(NumericEdit* target, const QString& text);

    bool hasKeyboardFocus(const QWidget* w) const;

private:
    void dispatchChange(NumericEdit* f);
    void dispatchKeyDown(NumericEdit* f, QKeyEvent* event);
    char16_t dispatchKeyPress(NumericEdit* f, char16_t key);
    void finishDispatch();

    QGridLayout* grid_ = nullptr;
    QPushButton* back_ = nullptr;
    std::vector<NumericEdit*> fields_;  // indexed by field number
    std::vector<QLabel*> captions_;     // indexed by field number
    std::vector<double> values_;
    NumericEdit* ActiveEdit = nullptr;
    bool Propagating = false;
    bool ParseFailed = false;
    int handlerDepth_ = 0;
    std::exception_ptr pendingFailure_;
};

}  // namespace tolvex
