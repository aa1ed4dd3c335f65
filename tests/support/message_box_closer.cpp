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

// Presses the box's default button (or its only one), as a user who has read it.
void pressDefault(QMessageBox* box)
{
    if (!box->isVisible()) return;
    QAbstractButton* button = box->defaultButton();
    if (!button) button = box->button(QMessageBox::Ok);
    if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
    if (button) button->click();
    else box->close();
}

// Once the box is the active window it is answered (see the activation in
// eventFilter); this looks again every 20 ms and, after two seconds without
// activation, presses anyway, so that a window system that never activates the
// box cannot hang a test.
void pressWhenActive(QPointer<QMessageBox> box, int triesLeft)
{
    QTimer::singleShot(20, qApp, [box, triesLeft] {
        if (!box || !box->isVisible()) return;
        if (!box->isActiveWindow() && triesLeft > 0) {
            pressWhenActive(box, triesLeft - 1);
            return;
        }
        pressDefault(box);
    });
}

// Answers the box once the events of its activation are over.
void pressSoon(QMessageBox* box)
{
    QMetaObject::invokeMethod(box, [box] { pressDefault(box); }, Qt::QueuedConnection);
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
            QStringList buttons;
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            shown_.push_back({box->windowTitle(), box->text(), buttons});
            if (box->isActiveWindow()) pressSoon(box);
            pressWhenActive(box, 100);
        }
    } else if (event->type() == QEvent::WindowActivate) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) pressSoon(box);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tolvex::test
