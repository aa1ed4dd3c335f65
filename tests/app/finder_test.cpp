// The unit finder: the catalogue built from the windows' own tables, the searches a
// user makes, the finder window driven by its keys, and the landing on the chosen
// unit in the window its menu command opens.
#include "app/Unidadpresentacion.h"
#include "app/finder_catalogue.h"
#include "app/unit_finder.h"
#include "core/cell_grid.h"
#include "core/converter_core.h"
#include "core/tool_registry.h"
#include "electrical/U_cables.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class FinderTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }

    void SetUp() override
    {
        GuiTest::SetUp();
        main = std::make_unique<TFormPrincipal>();
        showActive(main.get());
        catalogue = std::make_unique<UnitCatalogue>(FinderEntries());
    }
    void TearDown() override
    {
        main.reset();
        GuiTest::TearDown();
    }

    // The entry of a command's control, or nullopt.
    std::optional<std::size_t> entryOf(const QString& command, const QString& control) const
    {
        for (std::size_t i = 0; i < catalogue->size(); ++i) {
            const LandingTarget& t = catalogue->entries()[i].target;
            if (t.command == command.toStdString() && t.control == control.toStdString()) return i;
        }
        return std::nullopt;
    }

    // Opens the entry's window from the main window, lands on the entry, and runs
    // `inspect` on the window once the landing is done; the window is closed then.
    void landAndInspect(const CatalogueEntry& entry, const std::function<void(QDialog*)>& inspect)
    {
        bool inspected = false;
        const LandingTarget target = entry.target;
        main->OpenToolWindow(QString::fromStdString(target.command), [&, target](QDialog* tool) {
            LandOn(tool, target);
            QTimer::singleShot(0, tool, [&, tool] {
                inspect(tool);
                inspected = true;
                tool->close();
            });
        });
        EXPECT_TRUE(inspected) << entry.caption;
    }

    std::unique_ptr<TFormPrincipal> main;
    std::unique_ptr<UnitCatalogue> catalogue;
};

// Runs `inspect` once `ready` holds, or after two seconds, looking every 10 ms
// from whatever event loop runs then.
void inspectWhen(std::function<bool()> ready, std::function<void()> inspect, int triesLeft = 200)
{
    QTimer::singleShot(10, [ready = std::move(ready), inspect = std::move(inspect), triesLeft]() mutable {
        if (ready() || triesLeft == 0) inspect();
        else inspectWhen(std::move(ready), std::move(inspect), triesLeft - 1);
    });
}

// The texts of every unit field and grid cell of a window.
std::map<QString, QString> FieldTexts(const QDialog* tool)
{
    std::map<QString, QString> texts;
    for (const QLineEdit* e : tool->findChildren<QLineEdit*>())
        if (e->objectName().startsWith(QLatin1String("Edit"))) texts[e->objectName()] = e->text();
    for (const CellGrid* g : tool->findChildren<CellGrid*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                texts[QStringLiteral("%1[%2,%3]").arg(g->objectName()).arg(r).arg(c)] = g->cellText(r, c);
    return texts;
}

// Windows whose fields are not units of their own: the clinical window's two
// fields take the selected analyte's units (the analytes are found instead), the
// trigonometric window's fields are functions of its angle.
const std::set<QString> kNotUnitWindows{QStringLiteral("Cnicas1"), QStringLiteral("FuncionesTrigonomtricas1")};

// Every unit field of every converter window, walked from the command table: found
// by its caption, first (only entries of the same name rank with it), written as
// the window writes it; landing on it gives that very field the keyboard focus with
// its text selected, and a number typed then converts at once.
TEST_F(FinderTest, EveryConverterUnitFieldIsFoundFirstByItsCaptionAndLandsOnIt)
{
    int fields = 0;
    for (const QString& command : ToolCommandNames()) {
        const ToolFactory factory = FindTool(command);
        if (!factory || kNotUnitWindows.count(command) || command == QLatin1String("Conversoronline1")) continue;
        std::unique_ptr<QDialog> window(factory(nullptr));
        auto* converter = dynamic_cast<ConverterWindow*>(window.get());
        if (!converter) continue;
        SCOPED_TRACE(command.toStdString());

        for (int n = 1; n < 200; ++n) {
            if (!converter->field(n)) continue;
            const QLabel* label = converter->caption(n);
            ASSERT_NE(label, nullptr) << "Edit" << n;
            const QString caption = label->text();
            // The split of a degree value has only signs for captions.
            if (NormalizeSearchText(caption.toStdString()).empty()) continue;
            SCOPED_TRACE("Edit" + std::to_string(n) + " \"" + caption.toStdString() + "\"");
            ++fields;

            const auto entry = entryOf(command, QStringLiteral("Edit%1").arg(n));
            ASSERT_TRUE(entry.has_value()) << "not in the catalogue";
            const CatalogueEntry& e = catalogue->entries()[*entry];
            EXPECT_EQ(QString::fromStdString(e.caption), caption);
            EXPECT_EQ(QString::fromStdString(e.window), window->windowTitle().trimmed());

            const std::vector<SearchHit> hits = catalogue->search(caption.toStdString());
            ASSERT_FALSE(hits.empty());
            bool found = false;
            for (const SearchHit& h : hits) {
                if (h.entry == *entry) {
                    found = true;
                    break;
                }
                // Only an entry with the very same name may stand before it.
                EXPECT_EQ(h.rank, MatchRank::WholeCaption) << "before it: " << ResultText(catalogue->entries()[h.entry]);
            }
            EXPECT_TRUE(found);
            EXPECT_EQ(hits.front().rank, MatchRank::WholeCaption);

            landAndInspect(e, [&](QDialog* tool) {
                auto* field = tool->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
                ASSERT_NE(field, nullptr);
                EXPECT_TRUE(HasKeyboardFocus(field)) << "focus on "
                                                     << (tool->focusWidget() ? tool->focusWidget()->objectName()
                                                                             : QStringLiteral("nothing"))
                                                            .toStdString();
                EXPECT_TRUE(field->isVisible()) << "its page is not shown";
                EXPECT_EQ(field->selectedText(), field->text());
                const std::map<QString, QString> before = FieldTexts(tool);
                QTest::keyClicks(tool->focusWidget(), QStringLiteral("2"));
                EXPECT_EQ(field->text(), QStringLiteral("2"));
                const std::map<QString, QString> after = FieldTexts(tool);
                int changed = 0;
                for (const auto& [name, text] : after)
                    if (name != field->objectName() && before.at(name) != text) ++changed;
                EXPECT_GT(changed, 0) << "nothing converted";
            });
        }
    }
    EXPECT_GT(fields, 0);
}

// The searches a user makes, with the first result each gives.
TEST_F(FinderTest, SearchesGiveTheirFirstResults)
{
    const struct {
        const char* query;
        const char* first;  // the result's text; empty for no result
    } cases[] = {
        // A unit of a window with a base field.
        {"km/hora", "km/hora — Unidades de Velocidad"},
        // A unit of a hub network, by caption and by its abbreviation.
        {"galón imperial", "galón imperial [gal] — Unidades de volumen y capacidad › G.B."},
        {"daN", "decanewton [daN] — Unidades de Peso"},
        // Same-named units told apart by their frames.
        {"cuarto seco", "cuarto [qt] — Unidades de volumen y capacidad › EE.UU. seco"},
        {"lb", "libra av.[lb] — Unidades de Peso"},
        {"lb avoir", "lb avoird. — Unidades de masa"},
        {"arroba", "arroba — Unidades de Peso"},
        // A unit of a window whose fields share one handler.
        {"lux", "lux — Tolvex - Iluminación"},
        // Units on tab pages.
        {"cantaro", "cántaro — Unidades Antiguas de Valencia › Líquidos › Vino"},
        {"pulgada ²", "Pulgada ² — Unidades Antiguas de Valencia › Superficie"},
        // Columns of a grid, on their pages.
        {"arroba aceite", "Arroba aceite — Unidades Antiguas de Andalucía › Principales › Longitud - Peso - Capacidad"},
        {"cuartillo vinos", "Cuartillo — Unidades Antiguas de Andalucía › Vinos y Licores"},
        {"panilla", "Panilla — Unidades Antiguas de Andalucía › Aceite"},
        // Analytes by their Spanish and English names.
        {"glucosa", "Glucosa — Unidades de datos clínicos"},
        {"glucose", "Glucosa — Unidades de datos clínicos"},
        // Gauges and sections.
        {"awg 10", "AWG 10 (5.26 mm²) — Cables Eléctricos"},
        {"calibre 0000", "AWG 0000 (4/0] (107.0 mm²) — Cables Eléctricos"},
        {"2.5 mm²", "2.5 mm² (IEC 60228) — Cables Eléctricos"},
        // Resistor colours and shoe-size systems.
        {"marron", "marrón — Tolvex - código de colores de resistencias"},
        {"de mujeres", "De Mujeres — Medida de zapatos"},
        // Windows by title and by menu caption.
        {"zapatos", "Medida de zapatos — Unidades de medida › Lineales › Zapatos"},
        {"datos clinicos", "Unidades de datos clínicos — Unidades de medida › Salud › Datos Clínicos"},
        // Case, accents and symbols do not matter.
        {"METRO CUBICO", "metro cúbico [m³] — Unidades de volumen y capacidad"},
        {"m3", "metro cúbico [m³] — Unidades de volumen y capacidad"},
        {"metro³", "metro cúbico [m³] — Unidades de volumen y capacidad"},
        {"radian", "radián — Ángulos planos"},
        // Words in any order, and word prefixes.
        {"gal imp", "galón imperial [gal] — Unidades de volumen y capacidad › G.B."},
        {"imperial galón", "galón imperial [gal] — Unidades de volumen y capacidad › G.B."},
        {"sexag seg", "segundo sexagesimal [''] — Ángulos planos"},
        // Nothing.
        {"xyzzy", ""},
        {"", ""},
        {"¿?", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<SearchHit> hits = catalogue->search(c.query);
        if (*c.first == '\0') {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(ResultText(catalogue->entries()[hits.front().entry]), c.first);
    }
}

// The catalogue holds every kind, every window by its title, and nothing twice.
TEST_F(FinderTest, CatalogueHoldsEveryWindowAndEveryKind)
{
    std::map<EntryKind, int> kinds;
    std::set<std::string> windows;
    std::set<std::tuple<std::string, std::string, int, int, std::string>> places;
    for (const CatalogueEntry& e : catalogue->entries()) {
        ++kinds[e.kind];
        if (e.kind == EntryKind::Window) windows.insert(e.target.command);
        const auto place = std::tuple(e.target.command, e.target.control, e.target.row, e.target.column, e.target.item);
        EXPECT_TRUE(e.kind == EntryKind::Window || e.kind == EntryKind::ResistorColour ||
                    e.kind == EntryKind::ShoeSystem || places.insert(place).second)
            << "twice: " << ResultText(e);
    }
    for (const QString& command : ToolCommandNames())
        EXPECT_TRUE(windows.count(command.toStdString())) << command.toStdString();
    EXPECT_EQ(kinds[EntryKind::Analyte], 138);
    EXPECT_EQ(kinds[EntryKind::WireGauge], 24);
    EXPECT_EQ(kinds[EntryKind::CableSection], 15);
    EXPECT_EQ(kinds[EntryKind::ResistorColour], 12);
    EXPECT_EQ(kinds[EntryKind::ShoeSystem], 4);
    EXPECT_GT(kinds[EntryKind::HistoricUnit], 0);
    EXPECT_GT(kinds[EntryKind::UnitField], 0);
}

// The titles the catalogue gives the windows are the windows' own.
TEST_F(FinderTest, WindowTitlesAreTheWindowsOwn)
{
    for (const QString& command : ToolCommandNames()) {
        const ToolFactory factory = FindTool(command);
        if (!factory) continue;
        if (command == QLatin1String("Conversoronline1")) continue;  // run by the web helper
        std::unique_ptr<QDialog> window(factory(nullptr));
        EXPECT_EQ(ToolWindowTitle(command), window->windowTitle().trimmed()) << command.toStdString();
    }
}

// The landing on what is not a field: a grid column's cell of the first row, an
// analyte of the list, a row of the cables table.
TEST_F(FinderTest, LandsOnGridCellsAnalytesAndTableRows)
{
    const auto first = [&](const char* query) -> const CatalogueEntry& {
        const std::vector<SearchHit> hits = catalogue->search(query);
        EXPECT_FALSE(hits.empty()) << query;
        return catalogue->entries()[hits.empty() ? 0 : hits.front().entry];
    };

    landAndInspect(first("panilla"), [](QDialog* tool) {
        auto* grid = tool->findChild<CellGrid*>(QStringLiteral("StringGrid10"));
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        EXPECT_TRUE(HasKeyboardFocus(grid));
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 2);
        // A number typed goes into that cell, and the set follows.
        const QString base = tool->findChild<QLineEdit*>(QStringLiteral("Edit13"))->text();
        QTest::keyClicks(tool->focusWidget(), QStringLiteral("4"));
        EXPECT_EQ(grid->cellText(0, 2), QStringLiteral("4"));
        EXPECT_NE(tool->findChild<QLineEdit*>(QStringLiteral("Edit13"))->text(), base);
    });

    landAndInspect(first("glucose"), [](QDialog* tool) {
        auto* list = tool->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(HasKeyboardFocus(list));
        ASSERT_GE(list->currentRow(), 0);
        EXPECT_EQ(list->item(list->currentRow(), 1)->text(), QStringLiteral("Glucose"));
        EXPECT_EQ(tool->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Glucosa"));
    });

    landAndInspect(first("awg 10"), [](QDialog* tool) {
        auto* cables = qobject_cast<TFormCables*>(tool);
        ASSERT_NE(cables, nullptr);
        CableRowPanel* row = cables->row(14);  // AWG 10
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(HasKeyboardFocus(row));
        EXPECT_TRUE(cables->isHighlighted(row));
    });
}

// The finder window: its title and accessible names, the list at every key, Down
// into the list, Escape, and nothing kept from one opening to the next.
TEST_F(FinderTest, FinderWindowFollowsItsKeys)
{
    UnitFinder finder(*catalogue, main.get());
    showActive(&finder);
    EXPECT_EQ(finder.windowTitle(), QStringLiteral("Buscar unidad"));
    EXPECT_FALSE(finder.Edit1->accessibleName().isEmpty());
    EXPECT_FALSE(finder.ListBox1->accessibleName().isEmpty());
    EXPECT_TRUE(HasKeyboardFocus(finder.Edit1));
    EXPECT_EQ(finder.ListBox1->model()->rowCount(), 0);

    std::vector<std::size_t> counts;
    for (QChar c : QStringLiteral("gal imp")) {
        QTest::keyClick(finder.Edit1, c.toLatin1());
        counts.push_back(finder.hits().size());
        EXPECT_EQ(static_cast<std::size_t>(finder.ListBox1->model()->rowCount()), finder.hits().size());
    }
    EXPECT_GT(counts.front(), counts.back());
    ASSERT_FALSE(finder.hits().empty());
    const QModelIndex top = finder.ListBox1->model()->index(0, 0);
    EXPECT_EQ(top.data().toString(), QStringLiteral("galón imperial [gal] — Unidades de volumen y capacidad › G.B."));
    EXPECT_EQ(top.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("galón imperial [gal], Unidades de volumen y capacidad › G.B."));

    QTest::keyClick(finder.Edit1, Qt::Key_Down);
    EXPECT_TRUE(HasKeyboardFocus(finder.ListBox1));
    EXPECT_EQ(finder.ListBox1->currentIndex().row(), 0);
    QTest::keyClick(finder.ListBox1, Qt::Key_Up);
    EXPECT_TRUE(HasKeyboardFocus(finder.Edit1));

    bool mainClosed = false;
    QObject::connect(main.get(), &TFormPrincipal::closed, [&] { mainClosed = true; });
    QTest::keyClick(finder.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(mainClosed) << "Escape reached the main window";
    EXPECT_FALSE(finder.isVisible());
    EXPECT_EQ(finder.chosen(), nullptr);

    UnitFinder again(*catalogue, main.get());
    EXPECT_TRUE(again.Edit1->text().isEmpty());
    EXPECT_EQ(again.ListBox1->model()->rowCount(), 0);
}

// From the main window: the command stands first in its menu with its shortcuts;
// Ctrl+F opens the finder, the typed text and Enter open the unit's window at
// its field, ready for a number; a click opens a result too.
TEST_F(FinderTest, CtrlFTypeEnterOpensTheWindowAtTheField)
{
    auto* menu = main->findChild<QMenu*>(QStringLiteral("Otros1"));
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->actions().size(), 2);
    QAction* find = menu->actions().at(0);
    EXPECT_EQ(find->text(), QStringLiteral("Buscar unidad..."));
    EXPECT_TRUE(menu->actions().at(1)->isSeparator());
    EXPECT_EQ(find->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_F),
                                                       QKeySequence(Qt::CTRL | Qt::Key_K)}));

    for (const auto& [key, byClick] : {std::pair{Qt::Key_F, false}, std::pair{Qt::Key_K, true}}) {
        SCOPED_TRACE(byClick ? "Ctrl+K, a click" : "Ctrl+F, Enter");
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QString finderTitle, toolTitle, focused, selected;
        bool mainHidden = false;
        QTimer::singleShot(0, [&, byClick = byClick] {
            auto* finder = qobject_cast<UnitFinder*>(QApplication::activeModalWidget());
            if (!finder) return;
            finderTitle = finder->windowTitle();
            QTest::keyClicks(finder->Edit1, QStringLiteral("galon imperial"));
            // The tool window is inspected once it has shown and landed.
            inspectWhen(
                [] {
                    QWidget* tool = QApplication::activeModalWidget();
                    return tool && !qobject_cast<UnitFinder*>(tool) && tool->focusWidget() &&
                           tool->focusWidget()->objectName() == QLatin1String("Edit7");
                },
                [&] {
                    QWidget* tool = QApplication::activeModalWidget();
                    if (!tool) return;
                    if (qobject_cast<UnitFinder*>(tool)) {
                        tool->close();  // nothing was opened: the test fails, and ends
                        return;
                    }
                    toolTitle = tool->windowTitle();
                    mainHidden = !main->isVisible();
                    focused = tool->focusWidget() ? tool->focusWidget()->objectName() : QString();
                    if (auto* edit = qobject_cast<QLineEdit*>(tool->focusWidget())) selected = edit->selectedText();
                    tool->close();
                });
            if (byClick) {
                // The list lays its rows out.
                const QModelIndex row = finder->ListBox1->model()->index(0, 0);
                ASSERT_TRUE(WaitUntil([&] { return finder->ListBox1->visualRect(row).isValid(); })) << "no first row";
                const QRect first = finder->ListBox1->visualRect(row);
                // One click opens the row's window.
                QTest::mouseClick(finder->ListBox1->viewport(), Qt::LeftButton, {}, first.center());
            } else {
                QTest::keyClick(finder->Edit1, Qt::Key_Return);
            }
        });
        QTest::keyClick(main.get(), key, Qt::ControlModifier);
        EXPECT_EQ(finderTitle, QStringLiteral("Buscar unidad"));
        EXPECT_EQ(toolTitle, QStringLiteral("Unidades de volumen y capacidad"));
        EXPECT_TRUE(mainHidden);
        EXPECT_EQ(focused, QStringLiteral("Edit7"));
        EXPECT_EQ(selected, QStringLiteral("0"));
        EXPECT_TRUE(main->isVisible());
    }
}

}  // namespace
