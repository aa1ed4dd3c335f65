// The one-line numeric field of every converter window. For each key it delivers,
// in this order: key-down (every key, Delete and arrows included), then key-press
// for a typed character (the handler may map it to another character or drop it),
// then the change of the text. A change also runs, synchronously, whenever code
// writes a different text, and never for the same text.
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace tolvex {

class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEdit(const QString& name, QWidget* parent = nullptr);

    // The field number n of "Edit<n>", or 0 for a field with another name.
    int number() const { return number_; }

    // The text with every character outside ASCII replaced, one byte per character.
    std::string numericText() const;

    std::function<void(NumericEdit*, QKeyEvent*)> onKeyDown;
    // Returns the character to insert, or 0 to drop the key.
    std::function<char16_t(NumericEdit*, char16_t)> onKeyPress;
    std::function<void(NumericEdit*)> onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int number_ = 0;
};

// How one key reaches a numeric field: `keyDown` for every key, then, for a typed
// character (Backspace as 8, the clipboard keys as 3, 22 and 24), `filter`, which
// returns the character to insert or 0 to drop the key; then `insert` hands the
// key, or its replacement, to the line edit's own handling, where the text change
// runs. Any of these may show a message box, whose nested event loop can close or
// destroy the field: the delivery stops as soon as the field is gone, or no longer
// takes keys by `takesKeys` (a grid's cell editor that was closed), and never
// touches it again. Returns false when the delivery was stopped so.
bool DeliverFilteredKey(QLineEdit& field, QKeyEvent* event, const std::function<void(QKeyEvent*)>& keyDown,
                        const std::function<char16_t(char16_t)>& filter, const std::function<void(QKeyEvent*)>& insert,
                        const std::function<bool()>& takesKeys = {});

// How the program's fields take the keyboard focus: with their whole text
// selected, so that the first key typed replaces it (a minus typed over a "0"
// starts a negative number), when the window opens, on Tab and Shift+Tab and
// when the program itself hands them the focus. A mouse click puts the caret
// where the click lands; a field that gets the focus back with its window (after
// a message box, a menu or another window) keeps its caret and selection.
// NumericEdit and the grids' cell editors do this themselves; other fields that
// take numbers call it once.
void SelectWholeTextOnFocus(QLineEdit* field);

// Converts a widget text to the byte form used by the number rules.
std::string ToNumericText(const QString& text);

}  // namespace tolvex
