// Every tool window, opened from its menu command as a user does: its title, its
// size, and an accessible name on every control that takes the keyboard focus.
#include "app/Unidadpresentacion.h"
#include "app/web_helper.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <map>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// How a window's size is held: fixed; resizable down to a smallest size; or
// resizable, opening at its size.
enum class Sizing { Fixed, AtLeast, Opens };

// Rows of the table below that stop after the size leave sizing at Fixed. {"Caudal", {609, 435}}
// therefore asks for a client area of exactly 609 by 435 that cannot be resized.
struct Expected {
    QString title;
    QSize size;  // the client area
    Sizing sizing = Sizing::Fixed;
};

// Title and client size of each tool window, by the command that opens it.
const std::map<QString, Expected>& expectedWindows()
{
    // Built on the first call and returned by reference. The test compares find() from one call
    // with end() from another, which is only valid because both calls reach this same map. Leading
    // spaces in some titles count, since titles are compared whole.
    static const std::map<QString, Expected> table{
        {"Velocidad1", {"Unidades de Velocidad", {573, 231}}},
        {"Unidades1", {"Unidades de temperatura", {356, 246}}},
        {"Superficie1", {"Unidades de superficie", {666, 274}}},
        {"Volumenycapacidad1", {"Unidades de volumen y capacidad", {665, 489}}},
        {"Masa1", {"Unidades de masa", {730, 383}}},
        {"Peso1", {"Unidades de Peso", {616, 353}}},
        {"Densidad1", {"Unidades de densidad", {597, 335}}},
        {"P1", {"Unidades de presión", {660, 321}}},
        {"Energa1", {"Unidades de energía - trabajo - cant. de calor", {735, 400}}},
        {"Potencia", {"Unidades de potencia", {733, 369}}},
        {"Tiempo1", {"Unidades de tiempo", {742, 361}}},
        {"Caudal1", {"Caudal", {609, 435}}},
        {"VelocidaddeFiltrado1", {" Velocidad de Filtrado (Filtration Speed)", {620, 184}}},
        {"Iluminacin1", {" Tolvex - Iluminación", {496, 247}}},
        {"Datos1", {" Datos", {762, 355}}},
        {"Longitud1", {"Unidades de longitud", {590, 396}}},
        {"Fraccindepulgada1", {" Pulgadas <--> milímetros", {538, 320}, Sizing::AtLeast}},
        {"Piesacm1", {" Pies <--> centímetros", {576, 314}}},
        {"Grficas1", {"Unidades gráficas", {531, 210}}},
        {"Zapatos2", {"Medida de zapatos", {670, 263}}},
        {"Prefijos1", {"Prefijos", {536, 400}}},
        {"Basedenumeracin2", {"  Tolvex - Base de numeración", {431, 218}}},
        {"Romanos1", {" Tolvex - números romanos", {383, 178}}},
        {"Aletras1", {" Tolvex - números y letras", {339, 224}}},
        {"ngulosplanos1", {"Ángulos planos", {481, 260}}},
        {"FuncionesTrigonomtricas1", {"Funciones Trigonométricas", {774, 530}}},
        {"CdigoResistencias1", {"Tolvex - código de colores de resistencias", {578, 333}}},
        {"Cables1", {"Cables Eléctricos", {368, 705}}},
        {"ClculodeConductores1", {"Sección Mínima del Conductor", {451, 355}}},
        {"Redondos1", {"Barras de acero", {668, 410}}},
        {"Mallas1", {"Mallas", {587, 315}}},
        {"Cnicas1", {"Unidades de datos clínicos", {681, 386}}},
        {"ndicedeMasaCorporal1", {"Índice de Masa Corporal (IMC)", {506, 427}}},
        {"SensacinTrmica1", {"Sensación Térmica", {520, 263}}},
        {"MedidasantiguasdeAndaluca1", {"Unidades Antiguas de Andalucía", {714, 472}}},
        {"MedidasantiguasdeValencia1", {"Unidades Antiguas de Valencia", {541, 404}}},
        {"Conversoronline1", {"Conversor de divisas \"on-line\"", {662, 449}, Sizing::Opens}},
        {"Acercade2", {"Acerca de Tolvex - conversor de unidades", {398, 280}}},
    };
    return table;
}

// Inside a web view the page itself speaks to assistive technology.
bool insideWebView(const QWidget* w)
{
    // The walk begins at the parent, so the web view itself is not counted as being inside one and
    // still needs a name of its own. The class is matched by its name as text, which needs no web
    // engine header here.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->inherits("QWebEngineView")) return true;
    return false;
}

QString accessibleName(QWidget* w)
{
    // A widget for which Qt has no accessible interface gives an empty name, so the caller lists
    // it as unnamed.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

class ToolWindowsTest : public GuiTest {
protected:
    // Runs once before the suite's first test, so the tools are registered and the helper's
    // settings are in place before a main window is built.
    static void SetUpTestSuite()
    {
        RegisterAllTools();
        SetWebHelperFile(QStringLiteral(TOLVEX_FAKE_WEB_HELPER));
        // Blank pages stand for both web addresses, so opening the currency window needs no
        // network.
        SetWebAddresses({QStringLiteral("about:blank"), QStringLiteral("about:blank")});
    }
};

// What was seen of the tool window while it ran.
struct Seen {
    // Stays false when the timer finds no modal window, which is how a command that opens nothing
    // is told from a window with an empty title.
    bool opened = false;
    QString title;
    QSize size, minimum, maximum;
    QStringList unnamed;  // focusable controls without an accessible name
    bool inHelper = false;  // a web window: its size and controls are the helper's (web_windows_test)
};

TEST_F(ToolWindowsTest, EveryToolWindowHasItsTitleSizeAndAccessibleNames)
{
    TFormPrincipal main;
    showActive(&main);
    int opened = 0;
    for (const QString& command : ToolCommandNames()) {
        QAction* action = main.findChild<QAction*>(command);
        ASSERT_NE(action, nullptr) << command.toStdString();
        // A command left out of the build must still exist in the menu, but disabled. It is
        // skipped before the table is searched and does not add to the count of opened windows.
        if (WindowLeftOutOfThisBuild(command)) {
            EXPECT_FALSE(action->isEnabled()) << command.toStdString();
            continue;
        }
        ASSERT_TRUE(action->isEnabled()) << "no window for " << command.toStdString();
        SCOPED_TRACE(command.toStdString());
        const auto expected = expectedWindows().find(command);
        ASSERT_NE(expected, expectedWindows().end()) << "no expected title and size for " << command.toStdString();

        Seen seen;
        // Set before the command is triggered, because trigger() returns only after the modal
        // window closes. The timer fires inside that window's own event loop, while seen is still
        // alive.
        QTimer::singleShot(0, [&] {
            QWidget* tool = QApplication::activeModalWidget();
            if (!tool) return;
            seen.opened = true;
            seen.title = tool->windowTitle();
            seen.inHelper = qobject_cast<WebHelperWindow*>(tool) != nullptr;
            seen.size = tool->size();
            seen.minimum = tool->minimumSize();
            seen.maximum = tool->maximumSize();
            for (QWidget* w : tool->findChildren<QWidget*>()) {
                // isVisibleTo() passes over controls that were hidden on purpose within the tool.
                // A control with a focus proxy hands the focus on, so the proxy is the one that
                // needs the name.
                if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(tool) || w->focusProxy() || insideWebView(w))
                    continue;
                // A name made only of spaces counts as missing. The controls are gathered rather
                // than checked one by one, so a single failure message lists them together.
                if (accessibleName(w).trimmed().isEmpty())
                    seen.unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
            }
            // Ends the modal loop and lets trigger() return. What the checks need is copied into
            // seen beforehand, since the window may be gone afterwards.
            tool->close();
        });
        action->trigger();
        ++opened;

        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.title, expected->second.title);
        if (seen.inHelper) continue;
        switch (expected->second.sizing) {
        case Sizing::Fixed:
            EXPECT_EQ(seen.size, expected->second.size);
            // A fixed window has equal minimum and maximum sizes, so the right opening size alone
            // is not enough.
            EXPECT_EQ(seen.minimum, seen.maximum) << "the window can be resized";
            break;
        // Only the smallest size is compared: the row with 538 by 320 also accepts a window that
        // opens larger.
        case Sizing::AtLeast:
            EXPECT_EQ(seen.minimum, expected->second.size);
            break;
        case Sizing::Opens:
            EXPECT_EQ(seen.size, expected->second.size);
            break;
        }
        EXPECT_TRUE(seen.unnamed.isEmpty()) << seen.unnamed.join(QStringLiteral(", ")).toStdString();
    }
    // Without this, an empty command list, or one with every command left out, would pass with
    // nothing checked.
    EXPECT_GT(opened, 0);
}

}  // namespace
