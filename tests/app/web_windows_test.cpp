// The web windows on local pages (no network): the currency window's buttons and
// list, refused new windows, and the document window's tool bar; the engine's
// language; and the helper program that runs them.
#include "app/web/web_engine_setup.h"
#include "app/web/web_window_factory.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// This test process hosts web views: the engine is prepared as the helper
// prepares it, before the application exists.
[[maybe_unused]] const bool kEnginePrepared = (PrepareWebEngine(), true);

// The longest wait, in milliseconds, for the engine to do something. A wait ends as soon as its
// condition holds, so the full 20 seconds are normally spent only on a failure.
constexpr int kLoadMs = 20000;

class WebWindowsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(pages.isValid());
        // Both links lead to the same page, but the second asks for a new window through its
        // target. The new-window test clicks that one by its id.
        page(QStringLiteral("conversor.html"), QStringLiteral("Conversor"),
             QStringLiteral("<a id=\"siguiente\" href=\"cambio.html\">cambio</a>"
                            "<a id=\"nueva\" href=\"cambio.html\" target=\"_blank\">nueva</a>"));
        page(QStringLiteral("cambio.html"), QStringLiteral("Cambio"), QStringLiteral("otra"));
        page(QStringLiteral("inicio.html"), QStringLiteral("Inicio"), QStringLiteral("inicio"));
    }
    // Runs once for the suite, before the first window is made, so the tests share one application
    // setup.
    static void SetUpTestSuite() { SetUpWebApplication(); }
    void page(const QString& name, const QString& title, const QString& body)
    {
        // The file closes when the function returns, so the page is complete before a view loads
        // it. An ASSERT here leaves only this function, not the test that called it.
        QFile f(pages.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The two-argument arg() fills both places in one pass, so a percent mark in the title is
        // not taken for the body's place. The texts go in unescaped, which is what lets the body
        // carry links.
        f.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
    }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(pages.filePath(name)); }
    // Runs a step and waits until the view has finished the load it started.
    static bool loads(QWebEngineView* view, const std::function<void()>& step)
    {
        // The spy has to exist before the step runs, or a load that finishes quickly would be
        // missed.
        QSignalSpy finished(view, &QWebEngineView::loadFinished);
        step();
        // wait() only hears signals that come while it waits. If the load ended inside the step,
        // the wait runs out and the spy's record gives the answer. Whether the load succeeded is
        // not asked: the test of the engine's error page depends on a failed load counting as
        // finished.
        return finished.wait(kLoadMs) || !finished.isEmpty();
    }
    static void click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The window's controls, found as a user's tools find them: by name.
    struct Controls {
        // These pointers belong to the dialog and are valid only as long as it lives. One is null
        // when the window has no child of that name, as the view is before it has been created.
        QWebEngineView* view;
        QComboBox* list;
        QToolButton* button(const char* name) const { return window->findChild<QToolButton*>(QLatin1String(name)); }
        QDialog* window;
    };
    static Controls controls(QDialog* w)
    {
        // The order follows the struct's data members: view, list, window.
        return {w->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1")),
                w->findChild<QComboBox*>(QStringLiteral("ComboBox1")), w};
    }

    QTemporaryDir pages;
};

TEST_F(WebWindowsTest, CurrencyWindowShowsTheConverterAndMovesBackAndForth)
{
    // The dialog has no parent, so the unique_ptr is its only owner and deletes it at the end of
    // the test.
    std::unique_ptr<QDialog> dialog(
        CreateCurrencyWindow(nullptr, services(), {url(QStringLiteral("conversor.html")).toString(),
                                                 url(QStringLiteral("inicio.html")).toString()}));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_NE(c.view, nullptr);
    ASSERT_NE(c.list, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Conversor de divisas \"on-line\""));
    EXPECT_EQ(c.list->currentText(), QStringLiteral("Conversor de divisas \"on-line\""));
    // Showing the window is what starts the first load, so it is passed as the step and the spy is
    // already listening.
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); })) << "the converter page opens at once";
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));

    // This second page gives the history something to go back to. Back leads from cambio.html to
    // conversor.html, and forward leads to cambio.html again.
    ASSERT_TRUE(loads(c.view, [&] { c.view->load(url(QStringLiteral("cambio.html"))); }));
    ASSERT_TRUE(loads(c.view, [&] { click(c.button("SpeedButton1")); }));  // Anterior
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));
    // Before the first load the list showed its own entry, "Conversor de divisas..."; now it shows
    // the title from inside the page.
    EXPECT_EQ(c.list->currentText(), QStringLiteral("Conversor")) << "the list names the page shown";
    ASSERT_TRUE(loads(c.view, [&] { click(c.button("SpeedButton5")); }));  // Siguiente
    EXPECT_EQ(c.list->currentText(), QStringLiteral("Cambio"));

    // Coming back from a dialog over the window keeps the page the user moved to.
    w->hide();
    QSignalSpy started(c.view, &QWebEngineView::loadStarted);
    showActive(w);
    // That nothing happens can only be checked over a span of time: 100 ms with the event loop
    // running, in which a reload would announce itself.
    EXPECT_FALSE(SeenWithin(100, [&] { return !started.isEmpty(); })) << "a page loads again";
    EXPECT_EQ(c.view->url(), url(QStringLiteral("cambio.html")));
}

TEST_F(WebWindowsTest, TheListChoosesDestinationsAndCannotBeTypedInto)
{
    std::unique_ptr<QDialog> dialog(
        CreateCurrencyWindow(nullptr, services(), {url(QStringLiteral("conversor.html")).toString(),
                                                 url(QStringLiteral("inicio.html")).toString()}));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));

    // "Su página Web": the box, and the page stays.
    QSignalSpy started(c.view, &QWebEngineView::loadStarted);
    // Setting the index from code only moves the selection. The Return key below is the step that
    // stands for the user's choice.
    c.list->setCurrentIndex(1);
    c.list->setFocus();
    QTest::keyClick(c.list, Qt::Key_Return);
    auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Owned);
    EXPECT_EQ(shown[0].caption, QStringLiteral("¿Su página aquí?"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("Eligiendo esta opción, el mini-browser se dirigirá a su página Web "
                                            "(por un mínimo desembolso previo, naturalmente =)."));
    // The spy was set before the choice, so a load begun while the box was up would be caught as
    // well.
    EXPECT_FALSE(SeenWithin(100, [&] { return !started.isEmpty(); })) << "a page loads after the box";
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));

    // "Este programa" by keyboard: Enter runs the choice.
    c.list->setCurrentIndex(2);
    c.list->setFocus();
    ASSERT_TRUE(loads(c.view, [&] { QTest::keyClick(c.list, Qt::Key_Return); }));
    EXPECT_EQ(c.view->url(), url(QStringLiteral("inicio.html")));

    // Read after the load, because the list's text follows the page shown; read earlier, it would
    // differ without a key being typed.
    const QString before = c.list->currentText();
    QTest::keyClicks(c.list, QStringLiteral("abc"));
    EXPECT_EQ(c.list->currentText(), before) << "nothing can be typed into the list";
}

TEST_F(WebWindowsTest, APageAskingForANewWindowOpensNothing)
{
    std::unique_ptr<QDialog> dialog(CreateCurrencyWindow(nullptr, services(), {url(QStringLiteral("conversor.html")).toString(), {}}));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));
    // Counted after the dialog is shown, so the dialog itself is in the number and only a further
    // window can change it.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    // runJavaScript returns before the page has acted, so the test has to wait for the effect.
    c.view->page()->runJavaScript(QStringLiteral("document.getElementById('nueva').click();"));
    // The view counts the requests in a dynamic property. While that is unset it reads as 0, so
    // the wait simply goes on.
    ASSERT_TRUE(WaitUntil([&] { return c.view->property("newWindowRequests").toInt() > 0; }, kLoadMs))
        << "the page's request for a new window never came";
    EXPECT_EQ(c.view->property("newWindowRequests").toInt(), 1);
    // Looked at only after the request has come. Without the wait above, this would pass before
    // the page had asked for anything.
    EXPECT_FALSE(SeenWithin(100, [&] { return QApplication::topLevelWidgets().size() != windowsBefore; }))
        << "a window opened";
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));
    // A request from the currency window is not passed on to the user's browser either, unlike one
    // from the donations page.
    EXPECT_TRUE(recorders().shell.opened.empty());
}

TEST_F(WebWindowsTest, DonationsWindowHasNoForwardAndItsBackButtonCloses)
{
    // The customisation test below shows this same page under another title. The disabled forward
    // button and the back button that closes therefore depend on the title, not on the page.
    std::unique_ptr<QDialog> dialog(CreateDocumentWindow(nullptr, services(), QStringLiteral("Donaciones"),
                                                              pages.filePath(QStringLiteral("conversor.html"))));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_NE(c.view, nullptr);
    showActive(w);
    EXPECT_FALSE(c.button("BotonAdelante")->isEnabled());
    // Clicked without waiting for a load: closing must not depend on how far the page has got.
    click(c.button("boton_atras"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(WebWindowsTest, CustomisationWindowGoesBackInItsHistory)
{
    std::unique_ptr<QDialog> dialog(CreateDocumentWindow(nullptr, services(), QStringLiteral("Cómo personalizar..."),
                                                              pages.filePath(QStringLiteral("conversor.html"))));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));
    EXPECT_TRUE(c.button("BotonAdelante")->isEnabled());
    for (const char* name : {"boton_atras", "BotonAdelante", "BotonActualizar", "SpeedButton1", "SpeedButton2"}) {
        QToolButton* b = c.button(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->accessibleName().isEmpty()) << name;
    }
    ASSERT_TRUE(loads(c.view, [&] { c.view->load(url(QStringLiteral("cambio.html"))); }));
    // Back has to start a load here, or the helper returns false. The check that the window is
    // still visible sets it apart from the donations window, where the same button closes.
    ASSERT_TRUE(loads(c.view, [&] { click(c.button("boton_atras")); }));
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));
    EXPECT_TRUE(w->isVisible());
}

// The donations page's "Donar" asks for a new window: its page goes to the
// user's browser.
TEST_F(WebWindowsTest, DonarOpensTheChosenAmountInTheUsersBrowser)
{
    QFile f(pages.filePath(QStringLiteral("donar.html")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The submit handler opens the value of the selected option and returns false, so the form is
    // not sent and the page stays. With the only option selected, the address asked for ends in
    // cantidad=1.
    f.write("<html><body><form onsubmit=\"window.open(document.getElementById('cantidad').value);return false;\">"
            "<select id=\"cantidad\"><option value=\"https://pago.example/donar?cantidad=1\" selected>$10</option>"
            "</select><input id=\"donar\" type=\"submit\" value=\"Donar\"></form></body></html>");
    // The file object lives until the end of the test, so it is closed by hand. Otherwise the text
    // could still be in its buffer when the engine reads the page.
    f.close();
    std::unique_ptr<QDialog> dialog(CreateDocumentWindow(nullptr, services(), QStringLiteral("Donaciones"),
                                                              pages.filePath(QStringLiteral("donar.html"))));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));
    c.view->page()->runJavaScript(QStringLiteral("document.getElementById('donar').click();"));
    ASSERT_TRUE(WaitUntil([] { return !recorders().shell.opened.empty(); }, kLoadMs)) << "nothing was opened";
    // One click must lead to one opening; a second would mean that the request was handled twice.
    ASSERT_EQ(recorders().shell.opened.size(), 1u);
    EXPECT_EQ(recorders().shell.opened[0], QStringLiteral("https://pago.example/donar?cantidad=1"));
}

// The helper's command line chooses the window; each keeps its title, size, font
// and accessible names.
TEST_F(WebWindowsTest, TheArgumentsChooseTheWindowWithItsTitleSizeAndNames)
{
    const QString document = pages.filePath(QStringLiteral("inicio.html"));
    struct Case {
        QStringList arguments;
        QString title;
        QSize size;
    };
    // The argument lists come from the same functions that build the command line in the helper
    // program's test, so the order of the arguments is not repeated here.
    for (const Case& c : {
             Case{CurrencyWindowArguments({url(QStringLiteral("conversor.html")).toString(), QString()}),
                  QStringLiteral("Conversor de divisas \"on-line\""), {662, 449}},
             Case{DocumentWindowArguments(QStringLiteral("Cómo personalizar..."), document),
                  QStringLiteral("Cómo personalizar..."), {702, 532}},
             Case{DocumentWindowArguments(QStringLiteral("Donaciones"), document), QStringLiteral("Donaciones"),
                  {702, 532}},
         }) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QString error;
        std::unique_ptr<QDialog> w(CreateWebWindow(c.arguments, services(), &error));
        ASSERT_NE(w, nullptr) << error.toStdString();
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->size(), c.size);
        EXPECT_EQ(w->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(w->font().pointSize(), 8);
        // Every control the keyboard reaches has an accessible name (inside the web
        // view the page itself speaks).
        for (QWidget* control : w->findChildren<QWidget*>()) {
            // The window is not shown in this test, so isVisible() would be false for every
            // control and skip them all. isVisibleTo() asks whether the control would be seen if
            // the window were.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(w.get()) || control->focusProxy())
                continue;
            bool inView = false;
            // Starts at the control itself, so the web view is left out along with what lies
            // inside it.
            for (const QWidget* p = control; p && !inView; p = p->parentWidget()) inView = p->inherits("QWebEngineView");
            if (inView) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            // Only a control that has an accessible interface can fail here, and it does so when
            // its name is empty or blank.
            EXPECT_FALSE(a && a->text(QAccessible::Name).trimmed().isEmpty())
                << control->objectName().toStdString() << " (" << control->metaObject()->className() << ")";
        }
    }
    // Four refusals: no arguments, a kind without its addresses, an unknown kind with the right
    // number of arguments, and a document with an empty path.
    for (const QStringList& wrong : {QStringList{}, QStringList{QStringLiteral("conversor")},
                                     QStringList{QStringLiteral("ventana"), QStringLiteral("a"), QStringLiteral("b")},
                                     QStringList{QStringLiteral("documento"), QStringLiteral("Donaciones"), QString()}}) {
        // A new string for each pass, so the message of an earlier refusal cannot stand in for a
        // missing one.
        QString error;
        std::unique_ptr<QDialog> w(CreateWebWindow(wrong, services(), &error));
        EXPECT_EQ(w, nullptr) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

// The helper paints its window before the web view exists: the window has its
// title, size and tool bar with an empty page area, and once given its view it
// loads the page its arguments name, even though it was shown before.
TEST_F(WebWindowsTest, AWindowShownBeforeItsViewLoadsItsPageOnceTheViewComes)
{
    struct Case {
        QStringList arguments;
        QString title;
        QSize size;
        QUrl page;
    };
    for (const Case& c : {
             Case{CurrencyWindowArguments({url(QStringLiteral("conversor.html")).toString(), QString()}),
                  QStringLiteral("Conversor de divisas \"on-line\""), {662, 449}, url(QStringLiteral("conversor.html"))},
             Case{DocumentWindowArguments(QStringLiteral("Donaciones"), pages.filePath(QStringLiteral("inicio.html"))),
                  QStringLiteral("Donaciones"), {702, 532}, url(QStringLiteral("inicio.html"))},
         }) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QString error;
        // Later leaves the view out, so the window can be shown before any web engine object is
        // made. CreateWebWindowView below adds it.
        std::unique_ptr<QDialog> w(CreateWebWindow(c.arguments, services(), &error, ViewCreation::Later));
        ASSERT_NE(w, nullptr) << error.toStdString();
        showActive(w.get());
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->size(), c.size);
        EXPECT_EQ(w->findChild<QWebEngineView*>(), nullptr) << "no web engine before the first paint";
        // One lower limit serves both kinds of window; the five buttons of a document window are
        // named in the customisation test.
        EXPECT_GE(w->findChildren<QToolButton*>().size(), 5);

        CreateWebWindowView(w.get());
        // Looked up only now, because a search before the view was created would have kept a null
        // pointer.
        const Controls controlsNow = controls(w.get());
        ASSERT_NE(controlsNow.view, nullptr);
        // The spy cannot be attached before the view exists, so the test relies on the load ending
        // after CreateWebWindowView has returned.
        QSignalSpy finished(controlsNow.view, &QWebEngineView::loadFinished);
        ASSERT_TRUE(WaitUntil([&] { return !finished.isEmpty(); }, kLoadMs)) << "the page never finished loading";
        EXPECT_EQ(controlsNow.view->url(), c.page);
        // Waited for separately, since the view may be shown only some time after its load has
        // finished.
        ASSERT_TRUE(WaitUntil([&] { return controlsNow.view->isVisible(); }, kLoadMs)) << "the view is not shown";
        // The lower of the two windows is 449 high, which leaves up to 149 for the tool bar and
        // borders before this fails.
        EXPECT_GT(controlsNow.view->height(), 300) << "the view fills the page area";
    }
}

// The engine's own pages speak Spanish, and web sites are asked for Spanish.
TEST_F(WebWindowsTest, TheEngineSpeaksSpanish)
{
    // Only the beginning is compared, so "es" and "es-ES" both pass as the first language asked
    // for.
    EXPECT_TRUE(QWebEngineProfile::defaultProfile()->httpAcceptLanguage().startsWith(QLatin1String("es")))
        << QWebEngineProfile::defaultProfile()->httpAcceptLanguage().toStdString();

    // An address the engine will not reach (a port it refuses): its own error page,
    // the page a missing network brings too.
    std::unique_ptr<QDialog> dialog(CreateCurrencyWindow(nullptr, services(), {QStringLiteral("http://127.0.0.1:9/"), {}}));
    const Controls c = controls(dialog.get());
    // The load fails on purpose. loads() still returns true, because it waits for the end of a
    // load and not for its success.
    ASSERT_TRUE(loads(c.view, [&] { showActive(dialog.get()); }));
    // The error page comes a moment after the load has finished: the page is asked
    // for its text again after each answer, until it has some.
    QString text;
    // True from a question until its answer, so that no more than one is under way at a time.
    bool asking = false;
    const auto ask = [&] {
        asking = true;
        // A page without a body yet answers with an empty text instead of a script error. The
        // answer arrives later, through references to this test's variables.
        c.view->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                                      [&](const QVariant& v) {
                                          text = v.toString();
                                          asking = false;
                                      });
    };
    // The first call finds no text and asks. Calls made while the question is open only return
    // false. An empty answer clears the flag, so the next call asks again; an answer with text
    // ends the wait.
    const bool shown = WaitUntil([&] {
        if (!text.trimmed().isEmpty()) return true;
        if (!asking) ask();
        return false;
    }, kLoadMs);
    // The last question's answer is let in before its variables go.
    ASSERT_TRUE(WaitUntil([&] { return !asking; }, kLoadMs)) << "the page never answered";
    // Checked only after the last answer is in: a failed ASSERT leaves the test at once, and an
    // answer arriving later would write to variables that no longer exist.
    ASSERT_TRUE(shown) << "the page never showed a text";
    EXPECT_TRUE(text.contains(QStringLiteral("No se puede acceder a este sitio"))) << text.toStdString();
    // The English wording must be absent as well, so a page that mixes both languages fails.
    EXPECT_FALSE(text.contains(QStringLiteral("This site can"))) << text.toStdString();
}

// The helper program itself: it says when its window is shown, and refuses a
// command line that asks for no window.
TEST_F(WebWindowsTest, TheHelperProgramShowsItsWindowAndSaysSo)
{
    QProcess helper;
    // The helper's error output goes straight to the test's own, where it helps to explain a
    // failure. Its standard output stays apart, to be read below.
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(QStringLiteral(TOLVEX_WEB_HELPER_FILE),
                 CurrencyWindowArguments({url(QStringLiteral("conversor.html")).toString(), QString()}));
    ASSERT_TRUE(helper.waitForStarted());
    QByteArray said;
    // Reading takes the output away, and the announcement may arrive in pieces. The parts are
    // joined first, so one split over two reads is still found.
    ASSERT_TRUE(WaitUntil([&] { return (said += helper.readAllStandardOutput()).contains(kHelperWindowShown); }, kLoadMs))
        << "the helper said only: " << said.toStdString();
    EXPECT_EQ(helper.state(), QProcess::Running) << "the window stays until closed";
    // Asks the helper to end and waits until it has. How it ends is not checked, since the request
    // to stop came from here.
    helper.terminate();
    ASSERT_TRUE(helper.waitForFinished(kLoadMs));

    QProcess refused;
    refused.start(QStringLiteral(TOLVEX_WEB_HELPER_FILE), {QStringLiteral("ventana")});
    ASSERT_TRUE(refused.waitForFinished(kLoadMs));
    // An exit code means something only after a normal end. With this check first, a crash cannot
    // pass for a refusal.
    EXPECT_EQ(refused.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(refused.exitCode(), 0);
    // A refused command line must not bring the announcement, since the starting program would
    // take it to mean that a window is open.
    EXPECT_FALSE(refused.readAllStandardOutput().contains(kHelperWindowShown));
}

}  // namespace
