// The desktop lane: the program's tool windows on a real X server (xcb), with the
// real message boxes, each answered by pressing its default button once it is
// shown. The tests run inside the application's own event loop, with the main
// window hidden as it is while a tool window runs; a request to quit the program
// is recorded and fails the test.
#pragma once

#include "support/message_box_closer.h"

#include <QDialog>
#include <QPalette>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tolvex::desktop {

// The entries of two window states that differ, one a line.
std::string StateDifference(const std::map<QString, QString>& seen, const std::map<QString, QString>& expected);

// The application's palette as the desktop's theme gave it, before the program
// set anything up.
const QPalette& DesktopPaletteAtStart();

// The boxes answered so far.
test::MessageBoxCloser& boxes();
// Whether anything asked the program to end since the last call.
bool takeQuitRequest();

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    // No box left unchecked, no modal window left, the program still running.
    void TearDown() override;

    // Opens the tool window of a menu command over the hidden main window, shown
    // and active.
    QDialog* openTool(const QString& command);
    void closeTool();
    // The field "Edit<n>" of the tool window.
    QLineEdit* field(int n) const;
    // The widget that takes the keyboard: the focus widget of the active window,
    // or the one the tool window will give the keys to once it is active again.
    QWidget* keyTarget() const;
    // Types the keys, one by one, into whatever control has the focus, as they
    // come from the keyboard.
    void typeKeys(const QString& keys);
    // Clicks the field (showing its page first), selects its text with Home and
    // Shift+End and types over it.
    void retypeField(int n, const QString& keys);
    // Clicks the field, selects its text and pastes `text` with Ctrl+V.
    void pasteInto(int n, const QString& text);
    void selectAllOf(QLineEdit* f);
    // Waits until the program's work for later is done: every single-shot timer
    // it started has fired (the keys a window posts to itself, a report that comes
    // a moment later) and what the X server has sent so far (a box's closing, the
    // activation coming back) is handled.
    static void settle();
    // Every page that holds `w` becomes the current one.
    static void showPageOf(QWidget* w);
    // The texts of every field "Edit<n>" and of every cell of the window's grids.
    std::map<QString, QString> state() const;
    // Captions of the boxes shown since the last call.
    QStringList takeCaptions() { return boxes().takeCaptions(); }

    QPointer<QDialog> tool;
};

// The single-shot timers (QTimer::singleShot) that have not fired yet.
int PendingSingleShots();
// A round trip to the X server, then every event it brought handled: what was
// sent to the program before now has arrived.
void SyncWithX();

// Runs xdotool with the arguments and waits for it, keeping the event loop
// running so that the program handles what it sends; false if it failed.
bool RunXdotool(const QStringList& arguments);
// Types the text through the X server into the focused window, `delayMs` apart.
bool TypeThroughX(const QString& text, int delayMs = 120);
// A real click of the left mouse button at the middle of `rect` of `w`.
bool ClickThroughX(QWidget* w, const QRect& rect);

}  // namespace tolvex::desktop
