// Every window under a dark desktop theme (the GTK platform theme with GTK's dark
// Adwaita, what Qt takes on a GNOME desktop with a dark theme): each window is
// grabbed, page by page, and every caption, button text, field text and list or
// grid row must stand out from the background it is drawn on, as the windows'
// light design has it. The test program runs with that theme (see CMakeLists.txt).
#include "desktop_support.h"

#include "app/Unidadpresentacion.h"
#include "core/tool_registry.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <functional>

using namespace tolvex;
using namespace tolvex::desktop;

// The window tests' own page switching, for the checks below.
class DarkTheme : public DesktopTest {
public:
    using DesktopTest::showPageOf;
};

namespace {

double Channel(int value)
{
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) { return 0.2126 * Channel(qRed(c)) + 0.7152 * Channel(qGreen(c)) + 0.0722 * Channel(qBlue(c)); }

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text drawn in `area` of `image`: its background is the colour
// most of the area has; its text, the pixel that stands out most from it.
double TextContrast(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) best = std::max(best, Contrast(background, it.key()));
    return best;
}

// The texts of a window: each with the area it is drawn in (in the window's
// coordinates) and the widget whose page must be shown for it.
struct ShownText {
    QString what;
    QWidget* owner;
    QRect area;
};

std::vector<ShownText> TextsOf(QWidget* window)
{
    std::vector<ShownText> texts;
    const auto add = [&](QWidget* w, const QString& text, const QRect& local) {
        if (text.trimmed().isEmpty() || local.width() < 3 || local.height() < 3) return;
        texts.push_back({QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.left(40)), w,
                         QRect(w->mapTo(window, local.topLeft()), local.size())});
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A disabled control's text is faint by design.
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) add(label, label->text(), label->contentsRect());
        // A button's own face, inside its frame.
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button, button->text(), button->rect().adjusted(3, 3, -3, -3));
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) add(edit, edit->text(), edit->rect().adjusted(2, 2, -2, -2));
        else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                const QRect r = list->visualItemRect(list->item(i)).intersected(list->viewport()->rect());
                add(list->viewport(), list->item(i)->text(), r);
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    QTableWidgetItem* it = table->item(row, column);
                    if (!it) continue;
                    const QRect r = table->visualItemRect(it).intersected(table->viewport()->rect());
                    add(table->viewport(), it->text(), r);
                }
        }
    }
    return texts;
}

// The current page of every tab widget of the window.
QString PagesShown(QWidget* window)
{
    QString key;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) key += QString::number(tabs->currentIndex()) + u',';
    return key;
}

// The step buttons of the inch windows have aqua captions on the window face, as
// designed: as faint on a light desktop as on a dark one.
bool DesignedFaint(const QString& window, const QString& control)
{
    return (window == QLatin1String("Fraccindepulgada1") || window == QLatin1String("Piesacm1")) &&
           (control == QLatin1String("SpeedButton1") || control == QLatin1String("SpeedButton2"));
}

// Checks every text of `window`; returns how many were checked.
int CheckTexts(QWidget* window, const QString& name)
{
    QHash<QString, QImage> grabs;
    int checked = 0;
    for (const ShownText& t : TextsOf(window)) {
        if (DesignedFaint(name, t.owner->objectName())) continue;
        DarkTheme::showPageOf(t.owner);
        if (!t.owner->isVisible()) continue;
        const QString pages = PagesShown(window);
        if (!grabs.contains(pages)) grabs.insert(pages, window->grab().toImage());
        const QImage& image = grabs[pages];
        const double ratio = image.devicePixelRatio();
        const QRect area(QPoint(std::lround(t.area.x() * ratio), std::lround(t.area.y() * ratio)),
                         QSize(std::lround(t.area.width() * ratio), std::lround(t.area.height() * ratio)));
        EXPECT_GE(TextContrast(image, area), 3.0) << name.toStdString() << ": " << t.what.toStdString();
        ++checked;
    }
    return checked;
}

}  // namespace

TEST_F(DarkTheme, EveryTextStandsOutFromItsBackground)
{
    // The desktop's own palette is dark: the test sees what a dark desktop gives.
    ASSERT_LT(DesktopPaletteAtStart().color(QPalette::Window).lightness(), 100)
        << "the dark GTK theme is not in force (package qt6-gtk-platformtheme)";
    int checked = 0;
    for (const QString& command : RegisteredTools()) {
        if (command == QLatin1String("Conversoronline1")) continue;  // the web helper's window
        if (!openTool(command)) continue;
        settle();
        checked += CheckTexts(tool, command);
        closeTool();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TFormPrincipal*>(w)) {
            main->show();
            ASSERT_TRUE(test::WaitUntil([&] { return main->isVisible(); }));
            checked += CheckTexts(main, QStringLiteral("ventana principal"));
            main->hide();
        }
    EXPECT_GT(checked, 500);
}
