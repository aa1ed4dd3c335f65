// Answers the real message boxes of the program as a user does: once a box is on
// screen (and, where the window system gives it the activation, active), its
// default button is pressed. The caption and text of every box are recorded in
// the order they were shown, so that a test can check the sequence of messages.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tolvex::test {

struct ShownBox {
    QString caption;
    QString text;
    QStringList buttons;  // the buttons' texts, as shown
};

class MessageBoxCloser : public QObject {
public:
    // Watches every message box of the application while it exists.
    MessageBoxCloser();
    ~MessageBoxCloser() override;

    // The boxes shown so far, and those boxes taken away.
    const std::vector<ShownBox>& shown() const { return shown_; }
    std::vector<ShownBox> take();
    // The captions of the boxes taken away, in order.
    QStringList takeCaptions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<ShownBox> shown_;
};

}  // namespace tolvex::test
