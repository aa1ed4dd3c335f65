// Helpers for the windows whose fields share one change handler.
#pragma once

#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

namespace tolvex::test {

// Pastes `text` over the whole text of the field with Ctrl+V, as a user does.
inline void pasteOver(QWidget* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The text of every unit field of a window, by field number.
template <class Window>
std::map<int, QString> fieldTexts(const Window& window)
{
    std::map<int, QString> texts;
    for (int n = 1; window.field(n); ++n) texts[n] = window.field(n)->text();
    return texts;
}

// Types `typed` into the field but its last key, then the last key alone; returns
// what every field showed before that last key.
template <class Window>
std::map<int, QString> typeAllButLastThenLast(const Window& window, QWidget* field, const QString& typed)
{
    retype(field, typed.chopped(1));
    const std::map<int, QString> before = fieldTexts(window);
    typeInto(field, typed.right(1));
    return before;
}

// A message service that records like the test recorder, then, while its box is
// up, lets `whileUp` move the keyboard focus elsewhere, as a real box does. The
// focus is not handed back: the window gets it again only later.
class FocusTakingMessages : public MessageService {
public:
    explicit FocusTakingMessages(std::function<void()> whileUp) : whileUp_(std::move(whileUp))
    {
        previous_ = services().messages;
        services().messages = this;
    }
    ~FocusTakingMessages() override { services().messages = previous_; }
    MessageAnswer show(const MessageRequest& request) override
    {
        const MessageAnswer answer = previous_->show(request);
        if (whileUp_) whileUp_();
        return answer;
    }

private:
    std::function<void()> whileUp_;
    MessageService* previous_ = nullptr;
};

}  // namespace tolvex::test
