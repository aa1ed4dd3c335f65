// Helpers for the windows whose fields share one change handler.
#pragma once

#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>

namespace tolvex::test {

// Pastes `text` over the whole text of the field with Ctrl+V, as a user does.
inline void pasteOver(QWidget* field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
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
