#include "message_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <utility>

namespace tolvex::test {

namespace {

// Presses the box's default button once the box is the active window, as a user
// who reads it first would; after two seconds without activation it is pressed
// anyway, so that a window system that never activates it cannot hang a test.
void pressWhenActive(QPointer<QMessageBox> box, int triesLeft)
{
    QTimer::singleShot(20, qApp, [box, triesLeft] {
        if (!box || !box->isVisible()) return;
        if (!box->isActiveWindow() && triesLeft > 0) {
            pressWhenActive(box, triesLeft - 1);
            return;
        }
        QAbstractButton* button = box->defaultButton();
        if (!button) button = box->button(QMessageBox::Ok);
        if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
        if (button) button->click();
        else box->close();
    });
}

}  // namespace

MessageBoxCloser::MessageBoxCloser() { qApp->installEventFilter(this); }

MessageBoxCloser::~MessageBoxCloser()
{
    if (qApp) qApp->removeEventFilter(this);
}

std::vector<ShownBox> MessageBoxCloser::take() { return std::exchange(shown_, {}); }

QStringList MessageBoxCloser::takeCaptions()
{
    QStringList captions;
    for (const ShownBox& b : take()) captions << b.caption;
    return captions;
}

bool MessageBoxCloser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            shown_.push_back({box->windowTitle(), box->text()});
            pressWhenActive(box, 100);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tolvex::test
