// The web windows on local pages (no network): the currency window's buttons and
// list, refused new windows, and the document window's tool bar.
#include "app/web_windows.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The upper limit for one page load or one polled condition. Waits end as soon as the signal or
// value arrives, so a passing step rarely uses much of it.
constexpr int kLoadMs = 20000;

// Each test gets its own temporary folder holding three small pages that link to each other by
// relative name. The windows come from the plugin file, and the tests then work on them through
// the dialog's named child widgets.
class WebWindowsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(pages.isValid());
        // The "nueva" link has target="_blank", so clicking it asks for a new window instead of
        // moving the view. The page titles matter as well: the currency window's list is expected
        // to show "Conversor" and "Cambio" once those pages are reached through history.
        page(QStringLiteral("conversor.html"), QStringLiteral("Conversor"),
             QStringLiteral("<a id=\"siguiente\" href=\"cambio.html\">cambio</a>"
                            "<a id=\"nueva\" href=\"cambio.html\" target=\"_blank\">nueva</a>"));
        page(QStringLiteral("cambio.html"), QStringLiteral("Cambio"), QStringLiteral("otra"));
        page(QStringLiteral("inicio.html"), QStringLiteral("Inicio"), QStringLiteral("inicio"));
        QString error;
        web = LoadWebWindowsFrom(QStringLiteral(TOLVEX_WEB_PLUGIN_FILE), &error);
        ASSERT_NE(web, nullptr) << error.toStdString();
    }
    // The body goes in as raw markup, so callers pass ready HTML. The two-argument arg() fills
    // both places in one pass, so a "%1" inside the title or body would not be replaced again.
    void page(const QString& name, const QString& title, const QString& body)
    {
        QFile f(pages.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body).toUtf8());
    }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(pages.filePath(name)); }
    // Runs a step and waits until the view has finished the load it started.
    static bool loads(QWebEngineView* view, const std::function<void()>& step)
    {
        // The spy has to exist before the step runs, or a load that finishes during the step would
        // go unseen.
        QSignalSpy finished(view, &QWebEngineView::loadFinished);
        step();
        // wait() counts only signals that arrive after it is called. A load that already finished
        // inside the step is accepted through the non-empty spy, once the wait has run out. The
        // signal's success flag is not looked at, so tests check the address or the list text
        // afterwards.
        return finished.wait(kLoadMs) || !finished.isEmpty();
    }
    static void click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The window's controls, found as a user's tools find them: by name.
    struct Controls {
        QWebEngineView* view;
        QComboBox* list;
        // Gives null when no button has that name, so a renamed control breaks the tests that use
        // it.
        QToolButton* button(const char* name) const { return window->findChild<QToolButton*>(QLatin1String(name)); }
        QDialog* window;
    };
    static Controls controls(QDialog* w)
    {
        // The values fill Controls in the order its members are declared: view, list, window. A
        // child that is not found becomes null, which is why tests assert the view before using
        // it.
        return {w->findChild<QWebEngineView*>(QStringLiteral("WebBrowser1")),
                w->findChild<QComboBox*>(QStringLiteral("ComboBox1")), w};
    }

    QTemporaryDir pages;
    WebWindows* web = nullptr;
};

TEST_F(WebWindowsTest, CurrencyWindowShowsTheConverterAndMovesBackAndForth)
{
    // The first address is the page shown at the start. The second is the one behind the list's
    // "Este programa" entry.
    std::unique_ptr<QDialog> dialog(
        web->createBrowser(nullptr, services(), {url(QStringLiteral("conversor.html")).toString(),
                                                 url(QStringLiteral("inicio.html")).toString()}));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_NE(c.view, nullptr);
    ASSERT_NE(c.list, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Conversor de divisas \"on-line\""));
    EXPECT_EQ(c.list->currentText(), QStringLiteral("Conversor de divisas \"on-line\""));
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); })) << "the converter page opens at once";
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));

    // This load adds a second entry to the view's history. Without it the back button would have
    // no page to return to, and the forward button nothing to go forward to.
    ASSERT_TRUE(loads(c.view, [&] { c.view->load(url(QStringLiteral("cambio.html"))); }));
    ASSERT_TRUE(loads(c.view, [&] { click(c.button("SpeedButton1")); }));  // Anterior
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));
    EXPECT_EQ(c.list->currentText(), QStringLiteral("Conversor")) << "the list names the page shown";
    ASSERT_TRUE(loads(c.view, [&] { click(c.button("SpeedButton5")); }));  // Siguiente
    EXPECT_EQ(c.list->currentText(), QStringLiteral("Cambio"));

    // Coming back from a dialog over the window keeps the page the user moved to.
    w->hide();
    // No load is expected here, so the test cannot wait for one. It pauses briefly instead, giving
    // an unwanted reload of the start page time to change the address before it is compared.
    showActive(w);
    QTest::qWait(100);
    EXPECT_EQ(c.view->url(), url(QStringLiteral("cambio.html")));
}

TEST_F(WebWindowsTest, TheListChoosesDestinationsAndCannotBeTypedInto)
{
    std::unique_ptr<QDialog> dialog(
        web->createBrowser(nullptr, services(), {url(QStringLiteral("conversor.html")).toString(),
                                                 url(QStringLiteral("inicio.html")).toString()}));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));

    // "Su página Web": the box, and the page stays.
    c.list->setCurrentIndex(1);
    c.list->setFocus();
    // Choosing the entry from code only sets the list's selection; the Return key is what runs it.
    // Entry 1 answers with a message and no navigation, while entry 2 below loads the second
    // address.
    QTest::keyClick(c.list, Qt::Key_Return);
    auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Owned);
    EXPECT_EQ(shown[0].caption, QStringLiteral("¿Su página aquí?"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("Eligiendo esta opción, el mini-browser se dirigirá a su página Web "
                                            "(por un mínimo desembolso previo, naturalmente =)."));
    QTest::qWait(50);
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));

    // "Este programa" by keyboard: Enter runs the choice.
    c.list->setCurrentIndex(2);
    c.list->setFocus();
    ASSERT_TRUE(loads(c.view, [&] { QTest::keyClick(c.list, Qt::Key_Return); }));
    EXPECT_EQ(c.view->url(), url(QStringLiteral("inicio.html")));

    const QString before = c.list->currentText();
    QTest::keyClicks(c.list, QStringLiteral("abc"));
    EXPECT_EQ(c.list->currentText(), before) << "nothing can be typed into the list";
}

TEST_F(WebWindowsTest, APageAskingForANewWindowOpensNothing)
{
    std::unique_ptr<QDialog> dialog(web->createBrowser(nullptr, services(), {url(QStringLiteral("conversor.html")).toString(), {}}));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));
    // Counted just before the click, because other top-level widgets may already exist. Only a
    // change in the number matters.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    c.view->page()->runJavaScript(QStringLiteral("document.getElementById('nueva').click();"));
    // The script runs asynchronously in the page, so the test polls the view's counter until the
    // request has arrived. Checking the windows at once could pass before the page had asked for
    // anything.
    QTRY_COMPARE_WITH_TIMEOUT(c.view->property("newWindowRequests").toInt(), 1, kLoadMs);
    QTest::qWait(100);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(c.view->url(), url(QStringLiteral("conversor.html")));
    // The refused request is not handed to the user's browser either, unlike in the donations
    // window, where "Donar" is expected to reach the shell.
    EXPECT_TRUE(recorders().shell.opened.empty());
}

TEST_F(WebWindowsTest, DonationsWindowHasNoForwardAndItsBackButtonCloses)
{
    // This call and the one in the customisation test differ only in the title, so the title
    // selects the behaviour: here forward is disabled and back closes the window, there both
    // buttons work on the history.
    std::unique_ptr<QDialog> dialog(web->createDocumentWindow(nullptr, services(), QStringLiteral("Donaciones"),
                                                              pages.filePath(QStringLiteral("conversor.html"))));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_NE(c.view, nullptr);
    showActive(w);
    EXPECT_FALSE(c.button("BotonAdelante")->isEnabled());
    click(c.button("boton_atras"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(WebWindowsTest, CustomisationWindowGoesBackInItsHistory)
{
    std::unique_ptr<QDialog> dialog(web->createDocumentWindow(nullptr, services(), QStringLiteral("Cómo personalizar..."),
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
    // A second page is needed so that back has somewhere to go. The window must still be visible
    // afterwards, which tells a step in the history from a close.
    ASSERT_TRUE(loads(c.view, [&] { c.view->load(url(QStringLiteral("cambio.html"))); }));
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
    // Submitting the form calls window.open with the value of the selected option, and "return
    // false" stops the form from navigating the view itself. The address passed on is therefore
    // the option's value, with cantidad=1.
    f.write("<html><body><form onsubmit=\"window.open(document.getElementById('cantidad').value);return false;\">"
            "<select id=\"cantidad\"><option value=\"https://pago.example/donar?cantidad=1\" selected>$10</option>"
            "</select><input id=\"donar\" type=\"submit\" value=\"Donar\"></form></body></html>");
    // Closing writes out the buffered text, so the view reads a complete page.
    f.close();
    std::unique_ptr<QDialog> dialog(web->createDocumentWindow(nullptr, services(), QStringLiteral("Donaciones"),
                                                              pages.filePath(QStringLiteral("donar.html"))));
    QDialog* w = dialog.get();
    const Controls c = controls(w);
    ASSERT_TRUE(loads(c.view, [&] { showActive(w); }));
    c.view->page()->runJavaScript(QStringLiteral("document.getElementById('donar').click();"));
    // The request travels from the page to the shell recorder asynchronously, hence the polling.
    // The size_t cast gives both sides the same type, which the macro needs.
    QTRY_COMPARE_WITH_TIMEOUT(recorders().shell.opened.size(), size_t(1), kLoadMs);
    EXPECT_EQ(recorders().shell.opened[0], QStringLiteral("https://pago.example/donar?cantidad=1"));
}

}  // namespace
