// The shell around the tools: minimising to the notification area with its
// notice and flag file, the built-in documents and the about window.
#include "app/Unidad2.h"
#include "app/Unidadpresentacion.h"
#include "app/documents.h"
#include "app/tray.h"
#include "app/web_helper.h"
#include "support/test_support.h"
#include "tolvex_settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Gives each test its own temporary folder, to which the flag file and the documents are
// redirected. GoogleTest builds a new fixture object per test, so each one starts without a flag
// and without documents, and may leave files behind freely.
class ShellTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterAllTools();
        SetWebHelperFile(QStringLiteral(TOLVEX_FAKE_WEB_HELPER));
    }
    void SetUp() override
    {
        GuiTest::SetUp();
        // A fatal failure here keeps the test body from running, so nothing is written when there
        // is no temporary folder. The two paths below are only named, not created; some tests rely
        // on that to put something else in their place.
        ASSERT_TRUE(folder.isValid());
        SetTrayFlagFolder(folder.filePath(QStringLiteral("config")));
        SetDocumentFolder(folder.filePath(QStringLiteral("documentos")));
    }
    void TearDown() override
    {
        // The redirections are dropped while the folder still exists; it is deleted later, with
        // the fixture object.
        SetTrayFlagFolder(QString());
        SetDocumentFolder(QString());
        GuiTest::TearDown();
    }
    // Whether there is a notification area is decided by the test, not by the desktop it runs on.
    // The answer is captured by value, since the function is kept by the window and outlives this
    // call, and it is set before the window is shown.
    std::unique_ptr<TFormPrincipal> open(bool trayAvailable = true)
    {
        auto w = std::make_unique<TFormPrincipal>();
        w->setTrayAvailability([trayAvailable] { return trayAvailable; });
        showActive(w.get());
        return w;
    }
    // The user minimises the main window. To the notification area it goes once
    // the program's short pause (200 ms) is over; where it must stay, it is watched
    // well past that pause.
    enum class Goes { ToTheTray, Nowhere };
    // Any answer to the notice must be queued before this call, because the notice comes up while
    // it waits. The wait for the tray ends as soon as the window is hidden; the opposite case
    // watches for 350 ms, 150 more than the program's pause.
    static void minimise(TFormPrincipal* w, Goes goes = Goes::ToTheTray)
    {
        w->showMinimized();
        // Qt still calls a minimised window visible, so this becomes true only when the window has
        // really been hidden.
        const auto hidden = [w] { return !w->isVisible(); };
        if (goes == Goes::ToTheTray) EXPECT_TRUE(WaitUntil(hidden)) << "the window stays on the desktop";
        else EXPECT_FALSE(SeenWithin(350, hidden)) << "the window went";
    }
    QTemporaryDir folder;
};

// Compared character by character, including the space before the two line breaks.
const QString kNotice =
    QStringLiteral("El conversor se va a minimizar junto al reloj del sistema. \n\n¿Desea volver a ver este mensaje?");

TEST_F(ShellTest, TrayIconHasTheProgramsIconHintAndMenu)
{
    auto w = open();
    ASSERT_NE(w->TrayIcon1, nullptr);
    EXPECT_EQ(w->TrayIcon1->toolTip(), QStringLiteral("Tolvex - Conversor"));
    EXPECT_FALSE(w->TrayIcon1->icon().isNull());
    // The same menu object is expected, not merely one with equal entries, so the tests that use
    // its actions exercise the icon's own menu.
    EXPECT_EQ(w->TrayIcon1->contextMenu(), w->PopupMenu1);
    EXPECT_EQ(w->PopupMenu1->defaultAction()->text(), QStringLiteral("Abrir el Conversor"));
    EXPECT_TRUE(w->PopupMenu1->defaultAction()->font().bold());
}

TEST_F(ShellTest, FirstMinimiseAsksAndYesKeepsAsking)
{
    auto w = open();
    // Set before minimising, since the notice takes its answer from here.
    recorders().messages.answers = {MessageAnswer::Yes};
    minimise(w.get());
    auto shown = takeMessages();
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Ownerless);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Minimizando..."));
    EXPECT_EQ(shown[0].text, kNotice);
    EXPECT_EQ(shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(w->isVisible()) << "hidden to the notification area";
    // Yes means "show it again", so nothing may be left on disk that would silence the next
    // notice.
    EXPECT_FALSE(TrayFlagExists());

    // Restored from the icon's menu, then minimised again: asked again.
    w->findChild<QAction*>(QStringLiteral("AbrirelConversor1"))->trigger();
    EXPECT_TRUE(w->isVisible());
    // Being visible is not enough, as a window shown again could still be iconified.
    EXPECT_FALSE(w->isMinimized());
    recorders().messages.answers = {MessageAnswer::Yes};
    minimise(w.get());
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ShellTest, NoWritesTheFlagAndTheNoticeNeverComesAgain)
{
    auto w = open();
    recorders().messages.answers = {MessageAnswer::No};
    minimise(w.get());
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(TrayFlagExists());
    QFile flag(TrayFlagPath());
    ASSERT_TRUE(flag.open(QIODevice::ReadOnly));
    const QByteArray text = flag.readAll();
    // The line breaks on both sides make sure the entry is a complete line of its own and not the
    // first one of the file.
    EXPECT_TRUE(text.contains("\r\nMsg0=#Minimizar al TrayIcon#\r\n")) << text.toStdString();
    // Each CR LF contains one LF, so the two counts agree only when no LF stands alone: three LF
    // with two CR LF would fail.
    EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "every line ends with CR LF";

    w->RestoreFromTray();
    minimise(w.get());
    // No answer was queued this time, and no message may have been asked for, yet the window must
    // still hide.
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(w->isVisible());

    // Another run finds the flag too.
    auto second = open();
    minimise(second.get());
    EXPECT_TRUE(takeMessages().empty());
}

TEST_F(ShellTest, AFlagThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    // The configuration folder's place is taken by a file: nothing can go there.
    QFile blocker(folder.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto w = open();
    recorders().messages.answers = {MessageAnswer::No};
    // The window must stay although the user answered: hiding depends on the flag having been
    // written when the answer is No.
    minimise(w.get(), Goes::Nowhere);
    auto shown = takeMessages();
    // The notice comes first and the error report second, so both must be there before the second
    // is read.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, MessageKind::ErrorReport);
    EXPECT_TRUE(w->isVisible()) << "not hidden: the notice will come again";
}

TEST_F(ShellTest, WithoutANotificationAreaMinimisingNeverHides)
{
    auto w = open(false);
    minimise(w.get(), Goes::Nowhere);
    EXPECT_TRUE(takeMessages().empty());
    // Visible and minimised at once is the ordinary state of an iconified window, with no notice
    // and no hiding.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isMinimized());
}

TEST_F(ShellTest, SalirInTheTrayMenuEndsTheProgramWhileHidden)
{
    auto w = open();
    recorders().messages.answers = {MessageAnswer::Yes};
    minimise(w.get());
    // Takes the notice out of the record; only the exit matters from here on.
    takeMessages();
    ASSERT_FALSE(w->isVisible());
    bool ended = false;
    QObject::connect(w.get(), &TFormPrincipal::closed, [&] { ended = true; });
    // The flag is read right after this call without waiting, so the closed signal has to arrive
    // while the action is being carried out.
    w->findChild<QAction*>(QStringLiteral("Salir2"))->trigger();
    EXPECT_TRUE(ended);
}

TEST_F(ShellTest, DocumentsAreWrittenOnceReplacedWhenStaleAndPrivate)
{
    const QString path = WriteDocument(QStringLiteral("temp___3.html"), CustomisationPage());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(DocumentFolder()).absolutePath());
    const auto permissions = QFile::permissions(DocumentFolder());
    // The owner's bits are checked apart from the others by masks. QFile::permissions also reports
    // what the current user may do, as separate bits, so comparing the whole value with the
    // owner's three would fail.
    EXPECT_EQ(permissions & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther))
        << "readable by the user alone";
    const QDateTime written = QFileInfo(path).lastModified();

    // Until a file written now would carry a later time, a rewrite could not show.
    const QString probe = folder.filePath(QStringLiteral("reloj"));
    ASSERT_TRUE(WaitUntil([&] {
        QFile f(probe);
        // The comma expression closes the file before its time is read, so the written byte has
        // reached it. A new QFileInfo is made on each try, which keeps an old cached time out of
        // the comparison.
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1 && (f.close(), QFileInfo(probe).lastModified() > written);
    })) << "the file times stand still";
    EXPECT_EQ(WriteDocument(QStringLiteral("temp___3.html"), CustomisationPage()), path);
    // Together with the wait above this proves that nothing was rewritten: a second write would
    // carry a later time.
    EXPECT_EQ(QFileInfo(path).lastModified(), written) << "an identical file is left alone";

    // A stale or planted file is replaced by the program's own text.
    QFile planted(path);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("<html>otra cosa</html>");
    planted.close();
    WriteDocument(QStringLiteral("temp___3.html"), CustomisationPage());
    QFile reread(path);
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    // Compares the whole content, so leftovers of the planted text would show as well.
    EXPECT_EQ(reread.readAll(), CustomisationPage());
}

TEST_F(ShellTest, DocumentTextsHoldTheirFixedParts)
{
    const QByteArray page = CustomisationPage();
    for (const char* part : {"<title>C&oacute;mo personalizar Tolvex</title>", "&#0161;Gracias por preguntar!",
                             "C&oacute;mo personalizar Tolvex:", "390", "Formas de pago:", "Tarjetas de cr&eacute;dito",
                             "Transferencia", "Consulte"})
        EXPECT_TRUE(page.contains(part)) << part;
    EXPECT_TRUE(page.endsWith("\r\n"));
    const QByteArray donations = DonationsPage();
    for (const char* part : {"<title>Donaciones</title>", "width=\"650\"", "$10</option>", "$1000</option>",
                             "Seleccione la cantidad y haga clic en el bot&oacute;n &quot;Donar&quot;:",
                             "value=\"Donar\"", "Y muchas gracias,"})
        EXPECT_TRUE(donations.contains(part)) << part;
    // The amount of 10 is the one selected when the page opens.
    EXPECT_TRUE(donations.contains("selected>$10<"));
    const QString readme = QString::fromUtf8(ReadmeText());
    // Split at CR LF only, so the title, the rule of 40 dashes and the empty line are found at 0,
    // 1 and 2 only if the text uses these line ends.
    const QStringList lines = readme.split(QStringLiteral("\r\n"));
    // One version, the build's, in the read-me and in the about window.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Tolvex - conversor de unidades (versión " TOLVEX_VERSION ")")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QString(40, QLatin1Char('-')));
    EXPECT_EQ(lines[2], QString());
    EXPECT_TRUE(readme.contains(QStringLiteral("Este programa es FREEWARE, por lo que puede ser utilizado y distribuido "
                                               "en forma gratuita por cualquier persona o institución.")));
    EXPECT_TRUE(readme.contains(QStringLiteral("Aclaración:")));
    // Looks for a line feed that follows anything other than a carriage return.
    EXPECT_FALSE(readme.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

TEST_F(ShellTest, ReadmeOpensInTheDesktopViewerWhileTheMainWindowStays)
{
    auto w = open();
    w->findChild<QAction*>(QStringLiteral("Lame1"))->trigger();
    // The recorder stands in for the desktop, so the address can be examined without a viewer
    // being started.
    ASSERT_EQ(recorders().shell.opened.size(), 1u);
    const QUrl opened(recorders().shell.opened[0]);
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_EQ(QFileInfo(opened.toLocalFile()).fileName(), QStringLiteral("temp___1.txt"));
    EXPECT_TRUE(QFileInfo(opened.toLocalFile()).absolutePath().startsWith(folder.path()));
    EXPECT_TRUE(w->isVisible());
}

// With no program on the desktop for the text file, the general error report names
// the file, so that it can be opened by hand; the main window stays. Both times:
// when the file is written and when an existing one is shown again.
TEST_F(ShellTest, ReadmeWithNoViewerIsReportedWithItsPath)
{
    // The attempt is still recorded when it fails, which is why one address is expected in each
    // round below.
    recorders().shell.openFails = true;
    auto w = open();
    const QString path = QDir(folder.filePath(QStringLiteral("documentos"))).filePath(QStringLiteral("temp___1.txt"));
    for (const char* when : {"written", "already there"}) {
        w->findChild<QAction*>(QStringLiteral("Lame1"))->trigger();
        EXPECT_EQ(recorders().shell.opened.size(), 1u) << when;
        // Emptied so that the second round, where the file exists already, counts from zero again.
        recorders().shell.opened.clear();
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << when;
        EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport) << when;
        EXPECT_TRUE(shown[0].text.contains(QDir::toNativeSeparators(path))) << when << ": " << shown[0].text.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << when;
        EXPECT_TRUE(w->isVisible()) << when;
    }
}

TEST_F(ShellTest, ADocumentThatCannotBeWrittenStopsTheCommand)
{
    // On Linux, /proc is provided by the kernel and no folder can be created in it, not even by an
    // administrator.
    SetDocumentFolder(QStringLiteral("/proc/no-documents-here"));
    auto w = open();
    w->findChild<QAction*>(QStringLiteral("Cmopersonalizar1"))->trigger();
    auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    EXPECT_TRUE(w->isVisible());
    w->findChild<QAction*>(QStringLiteral("Lame1"))->trigger();
    // The first report was already taken out, so this one belongs to the second command alone.
    EXPECT_EQ(takeMessages().size(), 1u);
    // The command stops at the failed write, before the desktop is asked to open anything.
    EXPECT_TRUE(recorders().shell.opened.empty());
}

TEST_F(ShellTest, CustomisationRemovesTheOldLeftover)
{
    // Nothing has created the folder at this point, and opening a file for writing does not create
    // its parent.
    QDir().mkpath(DocumentFolder());
    QFile old(QDir(DocumentFolder()).filePath(QStringLiteral("temp___2.html")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    auto w = open();
    QString caption;
    bool mainHidden = false;
    // Tied to the main window: should no window open, nothing runs after the test.
    QTimer::singleShot(0, w.get(), [&] {
        // Runs while the document window is open, the only moment when the main window is expected
        // to be hidden. Closing the window lets the trigger below return, so both results are
        // ready when they are checked.
        mainHidden = !w->isVisible();
        if (QWidget* shown = QApplication::activeModalWidget()) {
            caption = shown->windowTitle();
            shown->close();
        }
    });
    w->findChild<QAction*>(QStringLiteral("Cmopersonalizar1"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("Cómo personalizar..."));
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(w->isVisible()) << "back when the document window closes";
    // The object was closed but keeps the name, so this asks the disk whether the file is still
    // there.
    EXPECT_FALSE(old.exists());
    EXPECT_TRUE(QFileInfo::exists(QDir(DocumentFolder()).filePath(QStringLiteral("temp___3.html"))));
}

class AboutTest : public OneWindowTest<TFormAbout> {};

TEST_F(AboutTest, LinksOpenThePageAndMailAndTheAuthorChangesLookUnderTheMouse)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Acerca de Tolvex - conversor de unidades"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("Versión " TOLVEX_VERSION));
    EXPECT_EQ(window->Label6->toolTip(), QStringLiteral("Página del programa"));
    // Reads the palette anew on each call, because the label's look changes between the checks.
    auto colour = [&] { return window->Label6->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(0, 0, 255));
    EXPECT_FALSE(window->Label6->font().underline());

    QTest::mouseMove(window->Label6);
    EXPECT_EQ(colour(), QColor(255, 0, 0));
    EXPECT_TRUE(window->Label6->font().bold());
    EXPECT_TRUE(window->Label6->font().underline());
    // Moves to a spot three pixels from the right and top edges, away from the label, so that it
    // sees the mouse leave. Colour and weight go back, while the underline that was absent at
    // first now stays.
    QTest::mouseMove(window.get(), QPoint(window->width() - 3, 3));
    EXPECT_EQ(colour(), QColor(0, 0, 255));
    EXPECT_FALSE(window->Label6->font().bold());
    EXPECT_TRUE(window->Label6->font().underline());

    QTest::mouseClick(window->Label6, Qt::LeftButton);
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    QTest::mouseClick(window->Label11, Qt::LeftButton);
    // The order of the clicks gives the order of the addresses: the page first, then the two mail
    // links, each built from its label's own text.
    ASSERT_EQ(recorders().shell.opened.size(), 3u);
    EXPECT_TRUE(recorders().shell.opened[0].startsWith(QStringLiteral("http")));
    EXPECT_EQ(recorders().shell.opened[1], QStringLiteral("mailto:") + window->Label5->text());
    EXPECT_EQ(recorders().shell.opened[2], QStringLiteral("mailto:") + window->Label11->text());

    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(ShellTest, AboutOpensOverTheVisibleMainWindow)
{
    auto w = open();
    bool mainVisible = false;
    // Unlike the document window above, this one opens with the main window still on screen, which
    // can only be observed from inside its event loop.
    QTimer::singleShot(0, w.get(), [&] {
        mainVisible = w->isVisible();
        if (QWidget* about = QApplication::activeModalWidget()) about->close();
    });
    w->findChild<QAction*>(QStringLiteral("Acercade2"))->trigger();
    EXPECT_TRUE(mainVisible);
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
