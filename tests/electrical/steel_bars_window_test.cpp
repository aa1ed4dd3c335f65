/*
 * Drives the steel bar table with synthetic mouse, keyboard and context-menu events, then checks
 * captions, selection, clipboard text and closing. A click, a right click or a move of the focus
 * changes which cell is selected, and selected() reads that state back from the window's child
 * cells. copy() relies on a context-menu event having opened the menu first. Table captions are
 * expected with a decimal comma in both separator runs, whereas copied text is compared after
 * localised().
 */
#include "electrical/Unidadhierros.h"
#include "electrical_test_support.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class SteelBarsWindowTest : public SeparatorWindowTest<TFormHierros> {
protected:
    void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w, button, {}, w->rect().center());
    }
    void rightClick(SteelBarCell* c)
    {
        // The context-menu event goes straight to the cell with no right-button press or release,
        // so what follows rests on the cell's handling of this event alone.
        QContextMenuEvent event(QContextMenuEvent::Mouse, c->rect().center(), c->mapToGlobal(c->rect().center()));
        QApplication::sendEvent(c, &event);
    }
    // Every selected cell, by caption.
    QStringList selected() const
    {
        QStringList list;
        for (const SteelBarCell* c : window->findChildren<SteelBarCell*>())
            if (c->isSelected()) list << c->caption();
        return list;
    }
    void copy()
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the clipboard check
        // after it still runs.
        ASSERT_TRUE(window->PopupMenu1->isVisible());
        window->Copiar1->trigger();
        // trigger() does not close an open menu, so it is hidden here; otherwise the visibility
        // check of the next copy could pass on a menu left over from this one.
        window->PopupMenu1->hide();
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(SteelBarsWindowTest);

TEST_P(SteelBarsWindowTest, TheTableAsPrinted)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Barras de acero"));
    EXPECT_EQ(window->size(), QSize(668, 410));
    // Rows 0 to 12 have columns 0 to 11, and header row -1 adds the bar counts 1 to 10 in columns
    // 2 to 11: 156 + 10 = 166 cells.
    EXPECT_EQ(window->findChildren<SteelBarCell*>().size(), 13 * 12 + 10);
    // The bar count is the column minus one, and areas are multiplied before rounding: a 3 mm bar
    // has 0.0707 cm², shown as 0,071, yet two bars show 0,141 and not 0,142.
    const struct {
        int row, column;
        const char* panel;
        const char* caption;
    } cases[] = {
        {0, 0, "Panel19", "3"},      {12, 0, "Panel31", "40"},     {0, 1, "Panel32", "0,05"},
        {12, 1, "Panel44", "9,86"},  {0, 2, "Panel6", "0,071"},    {12, 2, "Panel18", "12,566"},
        {0, 3, "Panel57", "0,141"},  {6, 5, "Panel89", "4,524"},   {12, 11, "Panel173", "125,664"},
        {-1, 2, "Panel4", "1"},      {-1, 3, "Panel47", "2"},      {-1, 11, "Panel55", "10"},
    };
    for (const auto& c : cases) {
        SteelBarCell* cell = window->cell(c.row, c.column);
        ASSERT_TRUE(cell) << c.panel;
        EXPECT_EQ(cell->objectName(), QString::fromLatin1(c.panel));
        EXPECT_EQ(cell->caption(), QString::fromLatin1(c.caption)) << c.panel;
    }
    // The header row has nothing above the diameters, so callers of cell() must expect null there.
    EXPECT_EQ(window->cell(-1, 0), nullptr);
}

TEST_P(SteelBarsWindowTest, ClickSelectsOneCellAtATime)
{
    SteelBarCell* first = window->cell(6, 5);   // 12 mm, 4 bars
    SteelBarCell* second = window->cell(6, 3);  // 12 mm, 2 bars
    ASSERT_EQ(first->caption(), QStringLiteral("4,524"));
    click(first);
    EXPECT_EQ(selected(), QStringList{QStringLiteral("4,524")});
    EXPECT_TRUE(first->hasFocus());
    // Selection shows as a raised frame and a bold font; both must go back when another cell takes
    // over.
    EXPECT_EQ(first->frameShadow(), QFrame::Raised);
    EXPECT_TRUE(first->font().bold());
    click(second);
    EXPECT_EQ(selected(), QStringList{QStringLiteral("2,262")});
    EXPECT_EQ(first->frameShadow(), QFrame::Sunken);
    EXPECT_FALSE(first->font().bold());
    // A second click unselects; a right click never does.
    click(second);
    EXPECT_TRUE(selected().isEmpty());
    // Selected again first, so that the right click lands on a selected cell; if it toggled as a
    // left click does, the list would be empty below.
    click(second);
    rightClick(second);
    EXPECT_EQ(selected(), QStringList{QStringLiteral("2,262")});
    EXPECT_TRUE(window->PopupMenu1->isVisible());
    EXPECT_EQ(window->PopupMenu1->defaultAction(), window->Copiar1);
    EXPECT_EQ(window->Copiar1->text(), QStringLiteral("Copiar"));
}

TEST_P(SteelBarsWindowTest, CopiarPutsTheCellOnTheClipboard)
{
    const struct {
        int row, column;
        const char* copied;
    } cases[] = {
        {12, 11, "125.664"}, {0, 2, "0.071"}, {-1, 11, "10"}, {4, 0, "8"}, {9, 1, "2.47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copied);
        SteelBarCell* cell = window->cell(c.row, c.column);
        rightClick(cell);
        // No left click comes before, so the right click itself must select the cell and unselect
        // that of the previous case.
        EXPECT_EQ(selected(), QStringList{cell->caption()});
        copy();
        EXPECT_EQ(recorders().clipboard.text, localised(QString::fromLatin1(c.copied)));
    }
}

TEST_P(SteelBarsWindowTest, KeyboardOnly)
{
    // Tab from "Volver" reaches the first cell; each cell reached is selected.
    ASSERT_TRUE(window->BitBtn1->hasFocus());
    // Selection follows the focus here, without Space or a click. Each key is sent to the cell
    // that should have the focus by then.
    QTest::keyClick(window->BitBtn1, Qt::Key_Tab);
    ASSERT_TRUE(window->cell(-1, 2)->hasFocus());
    EXPECT_EQ(selected(), QStringList{QStringLiteral("1")});
    QTest::keyClick(window->cell(-1, 2), Qt::Key_Tab);
    ASSERT_TRUE(window->cell(-1, 3)->hasFocus());
    EXPECT_EQ(selected(), QStringList{QStringLiteral("2")});
    // Arrows move through the table the same way.
    QTest::keyClick(window->cell(-1, 3), Qt::Key_Down);
    // Two steps down from (-1, 3) reach (1, 3), and one step left gives (1, 2), whose caption is
    // 0,126.
    QTest::keyClick(window->cell(0, 3), Qt::Key_Down);
    QTest::keyClick(window->cell(1, 3), Qt::Key_Left);
    ASSERT_TRUE(window->cell(1, 2)->hasFocus());
    EXPECT_EQ(selected(), QStringList{QStringLiteral("0,126")});
    // The menu key opens "Copiar" on the focused cell.
    const QPoint centre = window->cell(1, 2)->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, window->cell(1, 2)->mapToGlobal(centre));
    QApplication::sendEvent(window->cell(1, 2), &menuKey);
    copy();
    EXPECT_EQ(recorders().clipboard.text, localised(QStringLiteral("0.126")));
    // Space unselects and selects again; Enter closes the window.
    QTest::keyClick(window->cell(1, 2), Qt::Key_Space);
    EXPECT_TRUE(selected().isEmpty());
    QTest::keyClick(window->cell(1, 2), Qt::Key_Space);
    EXPECT_EQ(selected(), QStringList{QStringLiteral("0,126")});
    QTest::keyClick(window->cell(1, 2), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
