/*
 * Answers the program's message and save dialogs from queues that a test fills, front first, and
 * keeps the requests for checking. The recorders outlive each test, so SetUp empties them and
 * TearDown turns messages still recorded into failures. The free functions drive the focus and
 * typing of real widgets.
 */
#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tolvex::test {

MessageAnswer MessageRecorder::show(const MessageRequest& request)
{
    shown.push_back(request);
    if (!answers.empty()) {
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

bool FakeFiles::isExecutableFile(const QString& path) const
{
    return std::find(executables.begin(), executables.end(), path) != executables.end();
}

QString SaveDialogRecorder::askSaveFileName(const SaveFileRequest& request)
{
    asked.push_back(request);
    if (answers.empty()) {
        // Not fatal: the caller goes on with an empty path, as after a cancel.
        ADD_FAILURE() << "unexpected save dialog \"" << request.caption.toStdString() << "\"";
        return {};
    }
    QString path = answers.front();
    answers.pop_front();
    return path;
}

Recorders& recorders()
{
    static Recorders r;
    return r;
}

void GuiTest::SetUp()
{
    Recorders& r = recorders();
    r.messages.shown.clear();
    r.messages.answers.clear();
    r.clipboard.text.clear();
    r.shell.opened.clear();
    r.shell.openFails = false;
    r.shell.started.clear();
    r.files.executables.clear();
    r.saveDialog.asked.clear();
    r.saveDialog.answers.clear();
    // Assigned in place, so the pointer that the test main stored in services() stays valid.
    r.screen = FakeScreen{};
}

void GuiTest::TearDown()
{
    for (const MessageRequest& m : recorders().messages.shown)
        ADD_FAILURE() << "unexpected message \"" << m.caption.toStdString() << "\": " << m.text.toStdString();
    recorders().messages.shown.clear();
}

std::vector<MessageRequest> GuiTest::takeMessages() { return std::exchange(recorders().messages.shown, {}); }

void GuiTest::showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    // A fatal failure leaves only this function; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void typeInto(QWidget* field, const QString& keys)
{
    field->setFocus();
    // Characters outside Latin-1 become 0 here, so the keys must stay within it.
    for (QChar c : keys) QTest::keyClick(field, c.toLatin1());
}

void retype(QWidget* field, const QString& keys)
{
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    typeInto(field, keys);
}

std::vector<QString> tabOrderFrom(QWidget* first, int count)
{
    std::vector<QString> order;
    QWidget* w = first;
    for (int i = 0; i < count; ++i) {
        auto* button = qobject_cast<QPushButton*>(w);
        order.push_back(button ? button->text() : w->objectName());
        // Steps at least once, then past widgets that refuse focus; the chain is circular, so a
        // large count comes round to the first again.
        do w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
    }
    return order;
}

QString localised(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

}  // namespace tolvex::test
