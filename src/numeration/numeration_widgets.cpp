#include "numeration_widgets.h"

#include "core/numeric_edit.h"
#include "core/widgets.h"

#include <QValidator>

namespace tolvex {

// Runs on every change of the text: upper-cases it, and turns down a typed or
// pasted text longer than the limit (the field then keeps its previous text).
class TypedEdit::Rules : public QValidator {
public:
    explicit Rules(TypedEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int&) const override
    {
        if (edit_->upperCase_) {
            for (QChar& c : input) c = c.toUpper();
        }
        if (!edit_->writing_ && edit_->typingLimit_ > 0 && input.size() > edit_->typingLimit_) return Invalid;
        return Acceptable;
    }

private:
    TypedEdit* edit_;
};

TypedEdit::TypedEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    setValidator(new Rules(this));
    FitTextToField(this);
    SelectWholeTextOnFocus(this);
}

void TypedEdit::writeText(const QString& text)
{
    const bool wasWriting = writing_;
    writing_ = true;
    setText(text);
    writing_ = wasWriting;
    ShowStartOfText(this);
}

}  // namespace tolvex
