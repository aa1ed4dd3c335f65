#include "desktop_support.h"

#include "app/Unidadpresentacion.h"
#include "app/application.h"
#include "app/window_system.h"
#include "core/cell_grid.h"
#include "core/desktop_look.h"
#include "core/services.h"
#include "core/tool_registry.h"
#include "support/wait_until.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace tolvex::desktop {

namespace {

bool gQuitRequested = false;

// Records a request to end the program and keeps it from ending the test run.
class QuitWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit) {
            gQuitRequested = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

TFormPrincipal*& mainWindow()
{
    static TFormPrincipal* w = nullptr;
    return w;
}

}  // namespace

test::MessageBoxCloser& boxes()
{
    static test::MessageBoxCloser closer;
    return closer;
}

bool takeQuitRequest() { return std::exchange(gQuitRequested, false); }

QPalette& desktopPalette()
{
    static QPalette palette;
    return palette;
}

const QPalette& DesktopPaletteAtStart() { return desktopPalette(); }

void DesktopTest::SetUp()
{
    boxes().take();
    takeQuitRequest();
}

int PendingSingleShots()
{
    int pending = 0;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        for (const QObject* o : dispatcher->children())
            if (o->inherits("QSingleShotTimer")) ++pending;
    return pending;
}

void SyncWithX()
{
    QGuiApplication::sync();
    test::ProcessPendingEvents();
}

void DesktopTest::TearDown()
{
    closeTool();
    settle();
    for (const test::ShownBox& b : boxes().take())
        ADD_FAILURE() << "unexpected box \"" << b.caption.toStdString() << "\": " << b.text.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window is left";
    EXPECT_FALSE(takeQuitRequest()) << "the program was asked to end";
}

QDialog* DesktopTest::openTool(const QString& command)
{
    closeTool();
    const ToolFactory factory = FindTool(command);
    if (!factory) {
        ADD_FAILURE() << "no window for " << command.toStdString();
        return nullptr;
    }
    tool = factory(mainWindow());
    tool->show();
    tool->activateWindow();
    // On Wayland the compositor, not the program, activates windows (Qt's
    // wayland platform says it cannot): there the window is waited for shown.
    if (QApplication::platformName() == QLatin1String("wayland"))
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tool)) << command.toStdString();
    else
        EXPECT_TRUE(QTest::qWaitForWindowActive(tool)) << command.toStdString();
    return tool;
}

void DesktopTest::closeTool()
{
    if (!tool) return;
    tool->close();
    delete tool.data();
}

QLineEdit* DesktopTest::field(int n) const
{
    return tool ? tool->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n)) : nullptr;
}

QWidget* DesktopTest::keyTarget() const
{
    if (QWidget* f = QApplication::focusWidget()) return f;
    if (tool && tool->focusWidget()) return tool->focusWidget();
    return tool;
}

void DesktopTest::typeKeys(const QString& keys)
{
    for (QChar c : keys) {
        QWidget* target = keyTarget();
        if (!target) return;
        QTest::keyClick(target, c.toLatin1());
        // What the key did on the X side (a box closed, the activation back)
        // arrives before the next key.
        SyncWithX();
    }
}

// A click into the field, then Home and Shift+End. (A synthetic Ctrl+A carries
// the text "a", which no real keyboard sends with Ctrl held.)
void DesktopTest::selectAllOf(QLineEdit* f)
{
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(4, f->height() / 2));
    QTest::keyClick(keyTarget(), Qt::Key_Home);
    QTest::keyClick(keyTarget(), Qt::Key_End, Qt::ShiftModifier);
}

void DesktopTest::retypeField(int n, const QString& keys)
{
    QLineEdit* f = field(n);
    ASSERT_NE(f, nullptr) << "Edit" << n;
    showPageOf(f);
    selectAllOf(f);
    typeKeys(keys);
}

void DesktopTest::pasteInto(int n, const QString& text)
{
    QLineEdit* f = field(n);
    ASSERT_NE(f, nullptr) << "Edit" << n;
    showPageOf(f);
    selectAllOf(f);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(keyTarget(), Qt::Key_V, Qt::ControlModifier);
}

void DesktopTest::settle()
{
    // What arrives may start more: until nothing is left once all is handled.
    for (int round = 0; round < 100; ++round) {
        EXPECT_TRUE(test::WaitUntil([] { return PendingSingleShots() == 0; }))
            << PendingSingleShots() << " timers never fired";
        SyncWithX();
        if (PendingSingleShots() == 0) return;
    }
    ADD_FAILURE() << "the program goes on starting timers";
}

void DesktopTest::showPageOf(QWidget* w)
{
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(p);
    }
}

std::map<QString, QString> DesktopTest::state() const
{
    std::map<QString, QString> s;
    if (!tool) return s;
    for (QLineEdit* e : tool->findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("Edit"))) s[e->objectName()] = e->text();
    for (CellGrid* g : tool->findChildren<CellGrid*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                s[QStringLiteral("%1[%2,%3]").arg(g->objectName()).arg(r).arg(c)] = g->cellText(r, c);
    return s;
}

std::string StateDifference(const std::map<QString, QString>& seen, const std::map<QString, QString>& expected)
{
    std::string out;
    for (const auto& [name, text] : expected) {
        const auto it = seen.find(name);
        const QString shown = it == seen.end() ? QStringLiteral("(missing)") : it->second;
        if (shown != text)
            out += "\n  " + name.toStdString() + ": \"" + shown.toStdString() + "\", expected \"" + text.toStdString() + "\"";
    }
    return out;
}

bool RunXdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000)) return false;
    // The program must go on handling events while the keys arrive.
    if (!test::WaitUntil([&] { return xdotool.state() == QProcess::NotRunning; }, 30000)) return false;
    // Its events have reached the program and been handled.
    SyncWithX();
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool TypeThroughX(const QString& text, int delayMs)
{
    return RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(delayMs), text});
}

bool ClickThroughX(QWidget* w, const QRect& rect)
{
    const QPoint at = w->mapToGlobal(rect.center());
    return RunXdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace tolvex::desktop

// Entry of a desktop test program: the application set up as the program does,
// with the real services, and the tests run from inside its event loop.
int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tolvex::PrepareWindowSystem();
    tolvex::ToolkitStart toolkit;
    QApplication app(argc, argv);
    toolkit.finish();
    tolvex::desktop::desktopPalette() = QGuiApplication::palette();
    tolvex::installQtServices();
    // settle() sees the program's single-shot timers among the event dispatcher's
    // children, where this Qt keeps them until they fire: checked once here.
    QTimer::singleShot(1, &app, [] {});
    if (tolvex::desktop::PendingSingleShots() != 1 ||
        !tolvex::test::WaitUntil([] { return tolvex::desktop::PendingSingleShots() == 0; })) {
        std::fprintf(stderr, "the pending single-shot timers cannot be seen with this Qt\n");
        return 1;
    }
    tolvex::SetUpApplication();
    tolvex::SetDecimalSeparator('.');
    tolvex::desktop::QuitWatcher quitWatcher;
    app.installEventFilter(&quitWatcher);
    (void)tolvex::desktop::boxes();
    tolvex::TFormPrincipal mainWindow;
    tolvex::desktop::mainWindow() = &mainWindow;
    ::testing::InitGoogleTest(&argc, argv);
    int result = 1;
    QTimer::singleShot(0, &app, [&] {
        result = RUN_ALL_TESTS();
        QCoreApplication::exit(result);
    });
    QApplication::exec();
    return result;
}
