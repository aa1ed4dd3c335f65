/*
 * Drives the cables window by mouse and keyboard and checks which table rows end up highlighted.
 * Rows share one numbering, the AWG rows first and the IEC rows after them, and highlighted() asks
 * every row in that range. Tests compare the whole set, so a row left lit by an earlier click is
 * noticed as well as a missing one. Expected partners come from CableMatches in one test and from
 * fixed row numbers in the others.
 */
#include "electrical/U_cables.h"
#include "electrical/cable_table.h"
#include "support/test_support.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class CablesWindowTest : public OneWindowTest<TFormCables> {
protected:
    // The numbers of the highlighted rows.
    std::set<int> highlighted() const
    {
        std::set<int> rows;
        for (int n = electrical::kFirstAwgRow; n <= electrical::kLastIecRow; ++n)
            if (window->isHighlighted(window->row(n))) rows.insert(n);
        return rows;
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // The row whose first label reads `caption` on one side.
    CableRowPanel* rowNamed(const char* caption, bool iec) const
    {
        // The side picks the range of rows to search, and the caption must match exactly, as in
        // "6.00". A caption that is not there gives null, which callers use without a check, so it
        // must exist on the chosen side.
        for (int n = iec ? electrical::kFirstIecRow : electrical::kFirstAwgRow;
             n <= (iec ? electrical::kLastIecRow : electrical::kLastAwgRow); ++n)
            if (window->row(n)->first->text() == QLatin1String(caption)) return window->row(n);
        return nullptr;
    }
};

TEST_F(CablesWindowTest, OpensAtTheTopOfTheScreenWithNothingHighlighted)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Cables Eléctricos"));
    EXPECT_EQ(window->size(), QSize(368, 705));
    EXPECT_EQ(window->frameGeometry().top(), window->screen()->availableGeometry().top());
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(window->Label2->text(), QStringLiteral("(Brown & Sharpe)"));
    EXPECT_EQ(window->row(24)->second->text(), QStringLiteral("0.518"));
    // Panel names do not follow the row numbers, so code should reach a row through row(n) and not
    // by building its name.
    EXPECT_EQ(window->row(14)->objectName(), QStringLiteral("Panel35"));
    EXPECT_EQ(window->row(27)->objectName(), QStringLiteral("Panel11"));
}

TEST_F(CablesWindowTest, EveryRowHighlightsItselfAndItsPartners)
{
    for (int n = electrical::kFirstAwgRow; n <= electrical::kLastIecRow; ++n) {
        SCOPED_TRACE(window->row(n)->accessibleName().toStdString());
        click(window->row(n));
        const std::vector<int> partners = electrical::CableMatches(n);
        std::set<int> expected(partners.begin(), partners.end());
        // The clicked row is added to its partners by hand. Nothing is cleared between rounds, so
        // each click must also remove the previous group.
        expected.insert(n);
        EXPECT_EQ(highlighted(), expected);
    }
}

TEST_F(CablesWindowTest, ClickingARowOrItsLabel)
{
    // The AWG row "10" by its section label.
    click(rowNamed("10", false)->second);
    EXPECT_EQ(rowNamed("10", false)->second->text(), QStringLiteral("5.26"));
    EXPECT_EQ(highlighted(), (std::set<int>{rowNamed("10", false)->number(), rowNamed("6.00", true)->number()}));
    // The IEC row 70.00 replaces that group with 3/0, 2/0 and 1/0.
    click(rowNamed("70.00", true));
    EXPECT_EQ(highlighted(), (std::set<int>{2, 3, 4, rowNamed("70.00", true)->number()}));
    EXPECT_EQ(window->row(2)->palette().color(QPalette::Window), QColor(219, 255, 255));
    // Headers, the spacer and the banner do nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{window->Panel3, window->Panel4, window->Panel25,
                                                      window->Panel20, window->Label3, window->Label12}) {
        click(w);
        EXPECT_EQ(highlighted(), (std::set<int>{2, 3, 4, rowNamed("70.00", true)->number()})) << w->objectName().toStdString();
    }
}

TEST_F(CablesWindowTest, KeyboardOnly)
{
    // Tab reaches the rows; arrows move along a column; Enter or Space highlights.
    ASSERT_TRUE(window->row(1)->hasFocus());
    QTest::keyClick(window->row(1), Qt::Key_Down);
    ASSERT_TRUE(window->row(2)->hasFocus());
    QTest::keyClick(window->row(2), Qt::Key_Return);
    EXPECT_EQ(highlighted(), (std::set<int>{2, 26, 27}));
    QTest::keyClick(window->row(2), Qt::Key_Up);
    ASSERT_TRUE(window->row(1)->hasFocus());
    QTest::keyClick(window->row(1), Qt::Key_Up);
    EXPECT_TRUE(window->row(1)->hasFocus());
    QTest::keyClick(window->row(1), Qt::Key_Space);
    // Row 26 is a partner of both row 1 and row 2, yet choosing one does not light the other.
    // Highlighting goes one step from the chosen row and does not spread through shared partners.
    EXPECT_EQ(highlighted(), (std::set<int>{1, 25, 26}));
    // Every row is a stop of the Tab key.
    std::set<QString> reached;
    QWidget* w = window->row(1);
    // The set drops repeated names, so 39 names after 39 steps mean that no widget was met twice.
    for (int i = 0; i < 39; ++i, w = w->nextInFocusChain()) reached.insert(w->objectName());
    EXPECT_EQ(reached.size(), 39u);
    // Esc closes the window.
    QTest::keyClick(window->row(1), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
