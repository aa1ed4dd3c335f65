/*
 * Drives the real main window, TFormPrincipal, through its actions, mouse clicks and key presses,
 * and checks what the user would see. The tests open a fresh window through the fixture and find
 * its parts by object name. Side effects such as messages, started programs and opened pages are
 * read back from the recorders of the test support, so a test first acts and then takes what was
 * recorded. Tool windows run modally, so the code that looks into one is queued on a timer before
 * the call that opens it. The last tests grab labels as images and compare pixels.
 */
#include "app/Unidadpresentacion.h"
#include "app/application.h"
#include "core/widgets.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class MainWindowTest : public GuiTest {
protected:
    // Runs once, before the first test of the suite, because the menu actions can only open tools
    // that are registered by then.
    static void SetUpTestSuite() { RegisterAllTools(); }
    void SetUp() override { GuiTest::SetUp(); }
    // The caller owns the window, so it is destroyed at the end of the caller's scope. It is shown
    // and made active first, since the key and focus tests depend on that.
    std::unique_ptr<TFormPrincipal> open()
    {
        auto w = std::make_unique<TFormPrincipal>();
        showActive(w.get());
        return w;
    }
    // Looks the action up by object name, not by caption, and gives null when no descendant has
    // that name.
    static QAction* action(QWidget* w, const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
};

// The menu tree as "caption" lines, submenus indented by two blanks.
void describe(const QMenu* menu, int depth, QStringList& out)
{
    // Walks depth first, so a submenu's entries follow directly after its own caption. At depth 2
    // "Prefijos" gets four blanks, and a separator becomes "-" with the same indentation.
    for (QAction* a : menu->actions()) {
        out << QString(depth * 2, QLatin1Char(' ')) + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->menu()) describe(a->menu(), depth + 1, out);
    }
}

TEST_F(MainWindowTest, MenuCaptionsAndAccessKeys)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" - Tolvex - Unidades de pesas y medidas"));
    QStringList lines;
    // actions() also returns hidden entries, so "Calculadora" is listed even while no calculator
    // is installed.
    for (QAction* top : w->menuBar()->actions()) {
        lines << top->text();
        if (top->menu()) describe(top->menu(), 1, lines);
    }
    // The comparison is exact: order, the "&" of the access keys, separators and the trailing
    // blanks of "Divisas  " all count.
    const QStringList expected{
        "&Archivo", "  Donaciones", "  Cómo personalizar...", "  &Salir",
        "Unidades de medida",
        "  Buscar unidad...", "  -",
        "  &Numeración", "    Prefijos", "    -", "    Base de numeración", "    Romanos", "    A letras",
        "  Geometría", "    Ángulos planos", "    Funciones Trigonométricas",
        "  -",
        "  &Lineales", "    Longitud", "    Pulgada y fracción", "    Pies y pulgadas", "    Gráficas", "    Zapatos",
        "  &Superficie", "  &Volumen y capacidad", "  &Masa", "  &Densidad", "  &Peso", "  Presión",
        "  Temperatura", "    Unidades", "    Sensación Térmica",
        "  Velocidad",
        "  Fluidos", "    Caudal", "    Velocidad de Filtrado",
        "  Tiempo", "  Energía", "  Potencia",
        "  Electricidad", "    Resistencias eléctricas", "    Equiv. AWG / IEC 60228", "    Cálculo de Conductores",
        "  Iluminación", "  Datos", "  -",
        "  Salud", "    Datos Clínicos", "    Índice de Masa Corporal",
        "  -",
        "  Medidas Antiguas", "    Medidas antiguas de Andalucía", "    Medidas antiguas de Valencia",
        "  -",
        "  Hierros", "    Redondos", "    Mallas",
        "Divisas  ", "  Conversor \"on-line\"",
        "Calculadora",
        "Ayuda", "  Donaciones", "  Cómo personalizar...", "  Léame", "  Acerca de...",
    };
    EXPECT_EQ(lines, expected);

    QStringList tray;
    describe(w->PopupMenu1, 0, tray);
    EXPECT_EQ(tray, (QStringList{"Abrir el Conversor", "-", "Calculadora", "Salir"}));
    EXPECT_EQ(w->PopupMenu1->defaultAction(), action(w.get(), "AbrirelConversor1"));
    EXPECT_TRUE(action(w.get(), "Velocidad1")->isEnabled());
    EXPECT_TRUE(action(w.get(), "Unidades1")->isEnabled());
}

TEST_F(MainWindowTest, CalculatorItemsFollowTheInstalledCalculator)
{
    {
        // The inner scope destroys this window before the executables change, so the second half
        // of the test starts from a window opened with the calculator already present.
        auto w = open();
        EXPECT_FALSE(action(w.get(), "Calculadora1")->isVisible());
        EXPECT_FALSE(action(w.get(), "Calculadora2")->isVisible());
    }
    recorders().files.executables = {QStringLiteral("/usr/bin/galculator")};
    auto w = open();
    EXPECT_TRUE(action(w.get(), "Calculadora1")->isVisible());
    EXPECT_TRUE(action(w.get(), "Calculadora2")->isVisible());
    action(w.get(), "Calculadora2")->trigger();
    ASSERT_EQ(recorders().shell.started.size(), 1u);
    EXPECT_EQ(recorders().shell.started[0], QStringLiteral("/usr/bin/galculator"));
}

TEST_F(MainWindowTest, ToolWindowHidesTheMainWindowUntilItCloses)
{
    auto w = open();
    // The second run shows that each opening starts afresh: the "5" typed in the first must not
    // come back, and the field reads "0" again.
    for (int run = 0; run < 2; ++run) {
        bool hiddenMeanwhile = false;
        QString firstText;
        // Has to be queued before the trigger below, which does not return until the tool closes.
        // The lambda runs inside the tool's own event loop, so its references to these locals are
        // still valid.
        QTimer::singleShot(0, [&] {
            QWidget* tool = QApplication::activeModalWidget();
            ASSERT_NE(tool, nullptr);
            hiddenMeanwhile = w->isHidden();
            auto* edit = tool->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            firstText = edit->text();
            typeInto(edit, QStringLiteral("5"));  // nothing of this survives the window
            tool->close();
        });
        action(w.get(), "Velocidad1")->trigger();
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_EQ(firstText, QStringLiteral("0"));
        EXPECT_TRUE(w->isVisible());
        // The closed tool must also be gone from the window's children; a dialog that was merely
        // hidden would still be found here.
        EXPECT_TRUE(w->findChildren<QDialog*>().isEmpty());
    }
}

TEST_F(MainWindowTest, FailureInAToolWindowIsReportedAndTheMainWindowComesBack)
{
    auto w = open();
    // The return type must be spelled out: a body that only throws would be deduced as void and
    // would not fit a factory that returns a dialog.
    const ToolFactory failing = [](QWidget*) -> QDialog* { throw std::runtime_error("fallo de prueba"); };
    w->RunToolWindow(failing, ToolVariant::Plain);
    EXPECT_TRUE(w->isVisible());
    auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(shown[0].text, QStringLiteral("fallo de prueba"));

    // The same failure takes another form here: Plain gives an ErrorReport, Guarded a warning
    // owned by a window and captioned "Error". Taking the messages above emptied the list, so one
    // is expected again.
    w->RunToolWindow(failing, ToolVariant::Guarded);
    shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Owned);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("fallo de prueba"));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MainWindowTest, OverTheMainWindowKeepsItVisible)
{
    auto w = open();
    bool visibleMeanwhile = false;
    QTimer::singleShot(0, [&] {
        visibleMeanwhile = w->isVisible();
        QApplication::activeModalWidget()->close();
    });
    // A bare QDialog is enough, as only the variant decides whether the main window stays visible.
    w->RunToolWindow([](QWidget* owner) { return new QDialog(owner); }, ToolVariant::OverMain);
    EXPECT_TRUE(visibleMeanwhile);
}

TEST_F(MainWindowTest, LabelsShowTheirMessagesAndOpenTheExamplesPage)
{
    auto w = open();
    struct Case {
        const char* label;
        const char* caption;
    };
    for (const Case c : {Case{"Label3", "e-mail"}, Case{"Label4", "Sitio Web"}, Case{"Label2", "Nada"}}) {
        auto* label = w->findChild<QLabel*>(QLatin1String(c.label));
        QTest::mouseClick(label, Qt::LeftButton);
        auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.label;
        EXPECT_EQ(shown[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner, w.get());
        EXPECT_EQ(shown[0].icon, MessageIcon::None);
    }
    // Confirms that the loop has drained the recorder, so the single message expected below can
    // only come from the Return key.
    EXPECT_EQ(takeMessages().size(), 0u);
    auto* label2 = w->findChild<QLabel*>(QStringLiteral("Label2"));
    label2->setFocus();
    QTest::keyClick(label2, Qt::Key_Return);  // keyboard users reach the labels too
    EXPECT_EQ(takeMessages().size(), 1u);

    QTest::mouseClick(w->findChild<QLabel*>(QStringLiteral("Label7")), Qt::LeftButton);
    ASSERT_EQ(recorders().shell.opened.size(), 1u);
    EXPECT_TRUE(recorders().shell.opened[0].startsWith(QStringLiteral("http")));
}

TEST_F(MainWindowTest, EscapeClosesTheProgram)
{
    auto w = open();
    // The spy must exist before the key is sent, as it counts only later signals. A count of
    // exactly 1 also rules out a close reported twice.
    QSignalSpy closed(w.get(), &TFormPrincipal::closed);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

// The window system shows each window's own title: no application name is added
// after it. Every window carries the program's icon.
TEST_F(MainWindowTest, TitlesAreTheWindowsOwnAndEveryWindowHasTheIcon)
{
    SetUpApplication();
    SetDecimalSeparator('.');
    // A display name set explicitly would be appended to every title shown.
    const QString name = QGuiApplication::applicationName();
    // Qt falls back to the application name while no display name is set, so reading "probe" back
    // proves that none was set.
    QGuiApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    // The name belongs to the whole process, so it is put back for the tests that follow.
    QGuiApplication::setApplicationName(name);

    auto w = open();
    EXPECT_FALSE(w->windowIcon().isNull());
    for (int size : {16, 32, 48}) EXPECT_FALSE(w->windowIcon().pixmap(size).isNull()) << size;
}

// The focus starts on the first control that reacts; the heading and the logo
// line, which do nothing, are not tab stops.
TEST_F(MainWindowTest, FocusStartsOnALabelThatReactsAndInertLabelsAreSkipped)
{
    auto w = open();
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>(QStringLiteral("Label4")));
    for (const char* name : {"Label10", "Label5"})
        EXPECT_EQ(w->findChild<QWidget*>(QLatin1String(name))->focusPolicy(), Qt::NoFocus) << name;
}

// The bounding box of the pixels of `image` that differ from `other` (or, with no
// other, from the colour of its top left corner).
QRect Differing(const QImage& image, const QImage* other = nullptr)
{
    // Starts null, and uniting with a null rectangle yields the other one. Differing pixels at
    // (3,2) and (10,8) give a box at (3,2), 8 wide and 7 high; no difference leaves it empty.
    QRect box;
    // Takes the corner as background, so the image must not be empty and its text must not touch
    // that pixel.
    const QRgb corner = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != (other ? other->pixel(x, y) : corner)) box |= QRect(x, y, 1, 1);
    return box;
}

// The focus frame of a clickable label goes round its text, never through it:
// no pixel that the focus changes lies within the text's ink.
TEST_F(MainWindowTest, LabelFocusFramesGoRoundTheirText)
{
    auto w = open();
    int checked = 0;
    for (ClickableLabel* label : w->findChildren<ClickableLabel*>()) {
        if (label->focusPolicy() == Qt::NoFocus) continue;
        label->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitUntil([&] { return label->hasFocus(); }));
        const QImage focused = label->grab().toImage();
        // Moving the focus to a button makes the label draw itself without its frame, for the
        // second picture.
        w->findChild<QWidget*>(QStringLiteral("BitBtn1"))->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitUntil([&] { return !label->hasFocus(); }));
        const QImage plain = label->grab().toImage();
        ASSERT_EQ(focused.size(), plain.size());
        const QRect ink = Differing(plain);
        // An empty box contains no point, so without this check a blank label would pass the loop
        // below.
        ASSERT_FALSE(ink.isEmpty()) << label->objectName().toStdString();
        // The frame's pixels, row by row: none of them inside the ink's box.
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y)) {
                    // contains() counts the box's edge pixels as inside, so a frame that merely
                    // touches the ink's outermost row or column fails too.
                    ASSERT_FALSE(ink.contains(x, y)) << label->objectName().toStdString() << ": the focus frame at "
                                                     << x << "," << y << " crosses the text";
                }
        ++checked;
    }
    // Keeps the test from passing with nothing examined, for instance if the labels stopped taking
    // the focus and were all skipped.
    EXPECT_GE(checked, 4);
}

}  // namespace
