// Small widgets shared by the numeration windows.
#pragma once

#include <QLineEdit>

namespace tolvex {

// A one-line field whose typing limit does not bind the window's own writes: a
// number that the window writes may be longer than what can be typed. Letters
// can be forced to upper case as they arrive, typed or pasted.
class TypedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TypedEdit(const QString& name, QWidget* parent = nullptr);

    // The most characters that typing or pasting can leave; 0 for no limit.
    void setTypingLimit(int limit) { typingLimit_ = limit; }
    int typingLimit() const { return typingLimit_; }
    void setUpperCase(bool on) { upperCase_ = on; }

    // Writes a text from the window itself, past the typing limit if need be.
    // The change handlers run before this returns, and only for a new text.
    void writeText(const QString& text);

private:
    class Rules;
    friend class Rules;
    int typingLimit_ = 0;
    bool upperCase_ = false;
    bool writing_ = false;
};

}  // namespace tolvex
