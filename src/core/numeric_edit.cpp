#include "numeric_edit.h"

#include "number_rules.h"
#include "widgets.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

namespace tolvex {

std::string ToNumericText(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) out += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : kForeignCharacter;
    return out;
}

namespace {

// Watches the focus of the fields given to SelectWholeTextOnFocus. A field whose
// caret the person has placed (a click, a key typed into it) or that lost the
// focus to another window, a menu or a popup is marked, so that the focus coming
// back with its window leaves its caret and selection alone.
class WholeTextOnFocus : public QObject {
public:
    static WholeTextOnFocus& instance()
    {
        static auto* filter = new WholeTextOnFocus;
        return *filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A field being destroyed still gets its last focus events, when it is no
        // longer a line edit.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            field->setProperty(kCaretPlaced, true);
            return false;
        case QEvent::FocusOut:
            field->setProperty(kCaretPlaced, returns(static_cast<QFocusEvent*>(event)->reason()));
            return false;
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MouseFocusReason) return false;
            if (returns(reason) && field->property(kCaretPlaced).toBool()) return false;
            field->setProperty(kCaretPlaced, false);
            // Before the line edit's own handling, which keeps a selection it finds.
            field->selectAll();
            return false;
        }
        default: return false;
        }
    }

private:
    // The focus leaves for, or comes back from, another window, a menu or a popup.
    static bool returns(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
               reason == Qt::MenuBarFocusReason;
    }

    static constexpr const char* kCaretPlaced = "tolvexCaretPlaced";
};

}  // namespace

void SelectWholeTextOnFocus(QLineEdit* field) { field->installEventFilter(&WholeTextOnFocus::instance()); }

NumericEdit::NumericEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    SelectWholeTextOnFocus(this);
    setObjectName(name);
    static const QRegularExpression pattern(QStringLiteral("^Edit(\\d+)$"));
    const auto match = pattern.match(name);
    if (match.hasMatch()) number_ = match.captured(1).toInt();
    // Composed characters would bypass the keystroke filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Every number the program writes shows whole, exponent included.
    FitTextToField(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange) onChange(this);
    });
}

std::string NumericEdit::numericText() const { return ToNumericText(text()); }

void NumericEdit::keyPressEvent(QKeyEvent* event)
{
    DeliverFilteredKey(
        *this, event,
        [this](QKeyEvent* e) {
            if (onKeyDown) onKeyDown(this, e);
        },
        onKeyPress ? std::function<char16_t(char16_t)>([this](char16_t key) { return onKeyPress(this, key); })
                   : std::function<char16_t(char16_t)>(),
        [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}

bool DeliverFilteredKey(QLineEdit& field, QKeyEvent* event, const std::function<void(QKeyEvent*)>& keyDown,
                        const std::function<char16_t(char16_t)>& filter, const std::function<void(QKeyEvent*)>& insert,
                        const std::function<bool()>& takesKeys)
{
    const QPointer<QLineEdit> guard(&field);
    const auto alive = [&] { return guard && (!takesKeys || takesKeys()); };
    if (keyDown) keyDown(event);
    if (!alive()) {
        event->accept();
        return false;
    }

    char16_t typed = 0;
    if (event->matches(QKeySequence::Paste)) typed = kCtrlV;
    else if (event->matches(QKeySequence::Copy)) typed = kCtrlC;
    else if (event->matches(QKeySequence::Cut)) typed = kCtrlX;
    else if (event->key() == Qt::Key_Backspace) typed = kBackspace;
    else if (event->text().size() == 1 && event->text().at(0).isPrint()) typed = event->text().at(0).unicode();

    if (typed == 0 || !filter) {
        insert(event);
        return guard;
    }
    const char16_t key = filter(typed);
    if (!alive()) {
        event->accept();
        return false;
    }
    if (key == 0) {
        event->accept();
        return true;
    }
    if (key == typed) {
        insert(event);
        return guard;
    }
    // The filter replaced the character: insert the replacement instead.
    const QChar c(key);
    QKeyEvent replaced(event->type(), c.toUpper().unicode(), event->modifiers() & ~Qt::KeypadModifier, QString(c),
                       event->isAutoRepeat(), static_cast<ushort>(event->count()));
    insert(&replaced);
    event->setAccepted(replaced.isAccepted());
    return guard;
}

}  // namespace tolvex
