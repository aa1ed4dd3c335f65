// The program's side of the web windows, against a stand-in for the helper
// program (tests/app/fake_web_helper.sh): the helper's command line for each menu
// command, the main window hidden while it runs and back when it ends, and every
// way the helper can fail reported.
#include "app/Unidadpresentacion.h"
#include "app/documents.h"
#include "app/tray.h"
#include "app/web_helper.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Counts the times a window is hidden.
class HideCounter : public QObject {
public:
    // Set back to zero at the end of SetUp, so a test sees only the hides that its own steps
    // cause.
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) ++hides;
        // The base class returns false, so the event goes on to the window: the filter counts
        // without changing what happens.
        return QObject::eventFilter(watched, event);
    }
};

// What was seen while the helper ran.
struct Seen {
    bool running = false;  // a stand-in for the helper's window was running
    bool mainHidden = false;
    QString title;
};

class WebHelperTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }
    void SetUp() override
    {
        GuiTest::SetUp();
        // googletest builds a new fixture for each test, so each has its own temporary folder. The
        // log, the tray flag and the documents all go below it.
        ASSERT_TRUE(folder.isValid());
        SetTrayFlagFolder(folder.filePath(QStringLiteral("config")));
        SetDocumentFolder(folder.filePath(QStringLiteral("documentos")));
        SetWebHelperFile(QStringLiteral(TOLVEX_FAKE_WEB_HELPER));
        SetWebAddresses({QStringLiteral("https://divisas.example/"), QStringLiteral("https://tolvex.example/")});
        qputenv("TOLVEX_FAKE_HELPER_LOG", folder.filePath(QStringLiteral("helper.log")).toLocal8Bit());
        qunsetenv("TOLVEX_FAKE_HELPER_END");
        qunsetenv("TOLVEX_FAKE_HELPER_SECONDS");
        main = std::make_unique<TFormPrincipal>();
        // The filter goes on before the window is first shown, and the count is cleared after
        // that, so hides during the start are not charged to the test.
        main->installEventFilter(&hides);
        showActive(main.get());
        hides.hides = 0;
    }
    void TearDown() override
    {
        // The window goes first, while the helper file and the folders it was built with are still
        // set. The settings are global to the process and must not reach the next test.
        main.reset();
        SetWebHelperFile(QString());
        SetTrayFlagFolder(QString());
        SetDocumentFolder(QString());
        qunsetenv("TOLVEX_FAKE_HELPER_LOG");
        qunsetenv("TOLVEX_FAKE_HELPER_END");
        qunsetenv("TOLVEX_FAKE_HELPER_SECONDS");
        GuiTest::TearDown();
    }
    // Chooses the command; `whileRunning` runs once the helper's stand-in is up.
    Seen choose(const char* command, const std::function<void(WebHelperWindow*)>& whileRunning = {})
    {
        Seen seen;
        QTimer::singleShot(0, main.get(), [&] {
            auto* standIn = qobject_cast<WebHelperWindow*>(QApplication::activeModalWidget());
            if (!standIn) return;
            seen.running = true;
            seen.mainHidden = !main->isVisible();
            seen.title = standIn->windowTitle();
            if (whileRunning) whileRunning(standIn);
        });
        QAction* action = main->findChild<QAction*>(QLatin1String(command));
        EXPECT_NE(action, nullptr) << command;
        // A googletest ASSERT cannot be used in a function that returns a value, hence the EXPECT
        // above and this guard against a null action.
        if (action) action->trigger();
        return seen;
    }
    // The helper's log: its process number, then its arguments.
    QStringList helperLog() const
    {
        QFile f(folder.filePath(QStringLiteral("helper.log")));
        // A missing log gives an empty list, which tells the tests that no helper has written one.
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The newline that ends the log leaves an empty last piece: "71\nconversor\n" splits into
        // "71", "conversor" and "". Only that one piece is dropped, so an empty last argument
        // would keep its place.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    QString document(const char* name) const { return QDir(DocumentFolder()).filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    HideCounter hides;
    std::unique_ptr<TFormPrincipal> main;
};

TEST_F(WebHelperTest, EachCommandRunsTheHelperWithItsWindowWhileTheMainWindowStepsAside)
{
    struct Case {
        const char* command;
        QString title;
        QStringList arguments;
    };
    // The first argument names the kind of window. "conversor" is followed by the two addresses,
    // "documento" by the title and the path of the file to show.
    const Case cases[] = {
        {"Conversoronline1", QStringLiteral("Conversor de divisas \"on-line\""),
         {QStringLiteral("conversor"), QStringLiteral("https://divisas.example/"),
          QStringLiteral("https://tolvex.example/")}},
        {"Cmopersonalizar1", QStringLiteral("Cómo personalizar..."),
         {QStringLiteral("documento"), QStringLiteral("Cómo personalizar..."), document("temp___3.html")}},
        {"Donaciones1", QStringLiteral("Donaciones"),
         {QStringLiteral("documento"), QStringLiteral("Donaciones"), document("Donaciones_Tolvex.html")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A log left by the previous command could otherwise pass for this one's.
        QFile::remove(folder.filePath(QStringLiteral("helper.log")));
        const Seen seen = choose(c.command);
        EXPECT_TRUE(seen.running);
        EXPECT_TRUE(seen.mainHidden) << "the main window steps aside while the helper's window is open";
        EXPECT_EQ(seen.title, c.title);
        EXPECT_TRUE(main->isVisible()) << "back when the helper ends";
        const QStringList log = helperLog();
        ASSERT_FALSE(log.isEmpty());
        // mid(1) skips the process number in the first line and leaves the arguments in their
        // order.
        EXPECT_EQ(log.mid(1), c.arguments);
        // Only document windows have a file to check: their third argument is its path, whereas
        // the converter's is an address.
        if (c.arguments[0] == QLatin1String("documento")) {
            EXPECT_TRUE(QFileInfo(c.arguments[2]).isFile()) << "the document is written first";
        }
        EXPECT_TRUE(takeMessages().empty());
    }
}

// A helper that cannot be started is reported, and the main window never leaves.
TEST_F(WebHelperTest, AHelperThatCannotStartIsReportedAndTheMainWindowStays)
{
    const QString notAProgram = folder.filePath(QStringLiteral("tolvex-web"));
    {
        // The inner block closes the file, so its contents are on disk before the program tries to
        // run it.
        QFile f(notAProgram);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");  // not executable
    }
    // Two ways to fail, a path in a folder that does not exist and a file without permission to
    // run, each tried with three commands: six passes.
    for (const QString& file : {folder.filePath(QStringLiteral("nada/tolvex-web")), notAProgram}) {
        SetWebHelperFile(file);
        for (const char* command : {"Conversoronline1", "Cmopersonalizar1", "Donaciones1"}) {
            SCOPED_TRACE(std::string(command) + " " + file.toStdString());
            const Seen seen = choose(command);
            EXPECT_FALSE(seen.running);
            const auto shown = takeMessages();
            // Exactly one message on each pass also shows that taking the messages empties the
            // record.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
            EXPECT_TRUE(shown[0].text.contains(QStringLiteral("componente web"))) << shown[0].text.toStdString();
            EXPECT_TRUE(main->isVisible());
            // Visibility alone would also hold for a window that hid and came back. The count
            // stays at zero through all six passes, so it never left.
            EXPECT_EQ(hides.hides, 0);
        }
    }
}

// A helper that ends badly is reported once the main window is back.
TEST_F(WebHelperTest, AHelperThatEndsBadlyIsReported)
{
    for (const char* end : {"3", "crash"}) {
        SCOPED_TRACE(end);
        qputenv("TOLVEX_FAKE_HELPER_END", end);
        const Seen seen = choose("Conversoronline1");
        EXPECT_TRUE(seen.running);
        EXPECT_TRUE(main->isVisible());
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("componente web"))) << shown[0].text.toStdString();
    }
}

// Closing the stand-in (the program going away) ends the helper with it.
TEST_F(WebHelperTest, ClosingTheStandInEndsTheHelper)
{
    qputenv("TOLVEX_FAKE_HELPER_SECONDS", "60");
    bool announced = false;
    pid_t helper = 0;
    // Signal 0 sends nothing and only asks whether the process exists. A child that has ended but
    // was not yet waited for still exists in that sense, so the helper must also have been
    // collected.
    bool endedWithTheStandIn = false;
    const Seen seen = choose("Donaciones1", [&](WebHelperWindow* standIn) {
        announced = WaitUntil([&] { return standIn->helperWindowShown(); }, 10000);
        const QStringList log = helperLog();
        if (!log.isEmpty()) helper = static_cast<pid_t>(log[0].toLongLong());
        standIn->close();
        // Still in the stand-in's own run: the helper has gone already.
        endedWithTheStandIn = helper > 0 && ::kill(helper, 0) != 0;
    });
    EXPECT_TRUE(seen.running);
    EXPECT_TRUE(announced) << "the helper said its window was shown";
    EXPECT_GT(helper, 0);
    EXPECT_TRUE(endedWithTheStandIn) << "the helper still runs";
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(takeMessages().empty());
}

}  // namespace
