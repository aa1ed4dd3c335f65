// The unit finder on a real X server: Ctrl+F in the main window, the name typed,
// Enter; the unit's window opens with the keyboard focus in the unit's field, its
// text selected, and a number typed then converts at once. Every key comes
// through the X server.
#include "desktop_support.h"
#include "support/wait_until.h"

#include "app/Unidadpresentacion.h"
#include "app/unit_finder.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

using namespace tolvex;
using namespace tolvex::desktop;

namespace {

// The main window, shown and active; nullptr when there is none or it does not
// become active.
TFormPrincipal* ActiveMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<TFormPrincipal*>(w);
        if (!main) continue;
        main->show();
        main->raise();
        main->activateWindow();
        return QTest::qWaitForWindowActive(main) ? main : nullptr;
    }
    return nullptr;
}

// Sends keys through the X server without waiting: the program is inside a modal
// window's loop meanwhile.
// xdotool runs beside the test's own loop, which goes on meanwhile; the ones
// started are remembered until they have ended.
std::vector<qint64>& senders()
{
    static std::vector<qint64> pids;
    return pids;
}
void SendThroughX(const QStringList& arguments)
{
    qint64 pid = 0;
    if (QProcess::startDetached(QStringLiteral("xdotool"), arguments, {}, &pid)) senders().push_back(pid);
    else ADD_FAILURE() << "xdotool did not start";
}
// Every xdotool started has ended and what it sent has arrived and been handled.
bool AllSentArrived()
{
    const bool ended = test::WaitUntil([] {
        return std::all_of(senders().begin(), senders().end(),
                           [](qint64 pid) { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); });
    });
    senders().clear();
    SyncWithX();
    return ended;
}

// One step of the flow, polled every 20 ms from whatever loop runs.
struct Flow {
    int step = 0;
    bool done = false;
    QString failure;
    QString finderTitle, toolTitle, focused, selected, typed, converted;
};

TEST_F(DesktopTest, FinderOpensWithCtrlFAndLandsOnTheField)
{
    TFormPrincipal* main = ActiveMainWindow();
    ASSERT_NE(main, nullptr) << "no active main window";

    Flow flow;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (++ticks > 1000 && !flow.done) {  // twenty seconds
            flow.failure = QStringLiteral("stopped at step %1").arg(flow.step);
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            flow.done = true;
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        auto* finder = qobject_cast<UnitFinder*>(modal);
        switch (flow.step) {
        case 0:  // the finder is open and active: the name, typed
            if (!finder || QApplication::activeWindow() != finder) return;
            flow.finderTitle = finder->windowTitle();
            SendThroughX({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                          QStringLiteral("galon imperial")});
            flow.step = 1;
            return;
        case 1:  // every letter has come: Enter
            if (!finder || finder->Edit1->text() != QLatin1String("galon imperial")) return;
            SendThroughX({QStringLiteral("key"), QStringLiteral("Return")});
            flow.step = 2;
            return;
        case 2:  // the window is open and active with a field in focus
            if (!modal || finder || QApplication::activeWindow() != modal || !QApplication::focusWidget()) return;
            // The landing comes once the window has shown; give it a moment more.
            flow.step = 3;
            return;
        case 3: {
            flow.toolTitle = modal->windowTitle();
            QWidget* focus = QApplication::focusWidget();
            flow.focused = focus ? focus->objectName() : QString();
            if (auto* edit = qobject_cast<QLineEdit*>(focus)) flow.selected = edit->selectedText();
            SendThroughX({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("2")});
            flow.step = 4;
            return;
        }
        case 4: {  // the number has come: the other fields follow
            auto* field = modal ? modal->findChild<QLineEdit*>(QStringLiteral("Edit7")) : nullptr;
            if (!field || field->text() == QLatin1String("0")) return;
            flow.typed = field->text();
            if (auto* litres = modal->findChild<QLineEdit*>(QStringLiteral("Edit16"))) flow.converted = litres->text();
            modal->close();
            flow.step = 5;
            return;
        }
        case 5:
            if (modal) return;
            flow.done = true;
            return;
        }
    });
    poll.start();
    SendThroughX({QStringLiteral("key"), QStringLiteral("ctrl+f")});
    EXPECT_TRUE(test::WaitUntil([&] { return flow.done; }, 30000));
    poll.stop();

    EXPECT_TRUE(flow.failure.isEmpty()) << flow.failure.toStdString();
    EXPECT_EQ(flow.finderTitle, QStringLiteral("Buscar unidad"));
    EXPECT_EQ(flow.toolTitle, QStringLiteral("Unidades de volumen y capacidad"));
    EXPECT_EQ(flow.focused, QStringLiteral("Edit7"));
    EXPECT_EQ(flow.selected, QStringLiteral("0"));
    EXPECT_EQ(flow.typed, QStringLiteral("2"));
    // The litre field has followed the two gallons.
    EXPECT_TRUE(flow.converted.startsWith(QStringLiteral("9.09"))) << flow.converted.toStdString();
    main->hide();
}

// A quantity and a target through the X server: "100 km/h en mph" typed, Enter;
// the velocity window opens with the 100 typed into its km/hora field and the
// keyboard focus on the milla/hora field, its text (the finder's answer) selected.
TEST_F(DesktopTest, FinderAnswersAQuantityAndLandsOnTheTargetField)
{
    TFormPrincipal* main = ActiveMainWindow();
    ASSERT_NE(main, nullptr) << "no active main window";

    const QString query = QStringLiteral("100 km/h en mph");
    int step = 0;
    QString answer, toolTitle, focused, selected, kmh;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* finder = qobject_cast<UnitFinder*>(modal);
        switch (step) {
        case 0:  // the finder is open and active: the query, typed
            if (!finder || QApplication::activeWindow() != finder) return;
            SendThroughX({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), query});
            step = 1;
            return;
        case 1:  // every key has come: the answer is the first line; Enter
            if (!finder || finder->Edit1->text() != query) return;
            answer = finder->ListBox1->model()->index(0, 0).data().toString();
            SendThroughX({QStringLiteral("key"), QStringLiteral("Return")});
            step = 2;
            return;
        case 2: {  // the window is open and active, the focus on the target's field
            if (!modal || finder || QApplication::activeWindow() != modal) return;
            auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!focus || focus->objectName() != QLatin1String("Edit6") || !focus->hasSelectedText()) return;
            toolTitle = modal->windowTitle();
            focused = focus->objectName();
            selected = focus->selectedText();
            if (auto* field = modal->findChild<QLineEdit*>(QStringLiteral("Edit1"))) kmh = field->text();
            modal->close();
            step = 3;
            return;
        }
        case 3:
            if (!modal) step = 4;
            return;
        }
    });
    poll.start();
    SendThroughX({QStringLiteral("key"), QStringLiteral("ctrl+f")});
    const bool done = test::WaitUntil([&] { return step == 4; }, 30000);
    poll.stop();
    if (QWidget* left = QApplication::activeModalWidget()) left->close();
    EXPECT_TRUE(done) << "stopped at step " << step;
    EXPECT_EQ(answer, QStringLiteral("100 km/hora = 62.13712 milla/hora"));
    EXPECT_EQ(toolTitle.trimmed(), QStringLiteral("Unidades de Velocidad"));
    EXPECT_EQ(focused, QStringLiteral("Edit6"));
    EXPECT_EQ(selected, QStringLiteral("62.13712"));
    EXPECT_EQ(kmh, QStringLiteral("100"));
    main->hide();
}

// Ctrl+K opens it too; Escape closes the finder alone: the main window, whose own
// Escape ends the program, stays.
TEST_F(DesktopTest, FinderOpensWithCtrlKAndEscapeClosesItAlone)
{
    TFormPrincipal* main = ActiveMainWindow();
    ASSERT_NE(main, nullptr) << "no active main window";
    bool closed = false;
    const QMetaObject::Connection watch = QObject::connect(main, &TFormPrincipal::closed, [&] { closed = true; });

    bool opened = false, gone = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* finder = qobject_cast<UnitFinder*>(QApplication::activeModalWidget());
        if (!opened && finder && QApplication::activeWindow() == finder) {
            opened = true;
            SendThroughX({QStringLiteral("key"), QStringLiteral("Escape")});
        } else if (opened && !finder) {
            gone = true;
        }
    });
    poll.start();
    SendThroughX({QStringLiteral("key"), QStringLiteral("ctrl+k")});
    EXPECT_TRUE(test::WaitUntil([&] { return gone; }, 15000));
    poll.stop();
    if (auto* left = qobject_cast<UnitFinder*>(QApplication::activeModalWidget())) left->close();
    EXPECT_TRUE(AllSentArrived()) << "xdotool never ended";
    EXPECT_TRUE(opened);
    EXPECT_FALSE(closed) << "Escape closed the main window";
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(main)) << "the main window is not active after the finder";
    QObject::disconnect(watch);
    main->hide();
}

}  // namespace
