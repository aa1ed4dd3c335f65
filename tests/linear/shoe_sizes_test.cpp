// The shoe sizes table, read as a user reads it.
#include "linear/Unidadz.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class ShoeSizesTest : public OneWindowTest<TFZapatos> {
protected:
    // Returns the text of a numbered label. A missing label records a failure and gives a null
    // string, so the calling test can go on. That null string equals an expected empty text, so
    // for empty cells only the check in here tells a missing label from a blank one.
    QString cell(int n) const
    {
        QLabel* p = window->panel(n);
        EXPECT_NE(p, nullptr) << "Panel" << n;
        return p ? p->text() : QString();
    }
};

TEST_F(ShoeSizesTest, WindowAndRowHeaders)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Medida de zapatos"));
    EXPECT_EQ(window->size(), QSize(670, 263));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const std::pair<int, const char*> headers[] = {
        {1, "Sistema Métrico Europeo"}, {4, "De Mujeres"}, {20, "De Hombres"}, {19, "Aprox. en centímetros"},
        {22, "Sistema Métrico Europeo"}, {21, "De Hombres"}, {23, "Aprox. en centímetros"}};
    for (const auto& [n, text] : headers) EXPECT_EQ(cell(n), QString::fromUtf8(text)) << "Panel" << n;
    // Every cell of the table is on screen, none overlapping the button.
    for (int n = 1; n <= 63; ++n) {
        // Numbers without a label are passed over here, so this loop does not prove that a given
        // panel exists.
        if (QLabel* p = window->panel(n)) {
            EXPECT_TRUE(p->isVisible()) << "Panel" << n;
            // A label's geometry is relative to its parent, so the parent's position is added
            // before it is compared with the button's rectangle.
            EXPECT_FALSE(p->geometry().translated(p->parentWidget()->pos()).intersects(window->BitBtn1->geometry()))
                << "Panel" << n;
            // A blank cell passes only if it has an accessible name; a cell with text needs none.
            EXPECT_FALSE(p->accessibleName().isEmpty() && p->text().isEmpty()) << "Panel" << n;
        }
    }
}

TEST_F(ShoeSizesTest, EachEuropeanSizeWithItsColumn)
{
    struct Column {
        // These are panel numbers, not sizes. A women value of 0 marks a column with no women's
        // cell, and its womenText is then null and is not read.
        int european, women, men, centimetres;
        const char *size, *womenText, *menText, *cmText;
    };
    const Column columns[] = {
        {2, 3, 32, 33, "36", "5 1/2", "", "22 1/2"},
        {7, 14, 44, 45, "39", "8 - 8 1/2", "6 - 6 1/2", "24 1/2"},
        {11, 18, 60, 61, "43", "11", "9", "27"},
        {24, 0, 34, 35, "44", nullptr, "9 1/2 - 10", "27 1/2"},
        {30, 0, 58, 59, "50", nullptr, "15", "32"},
        {31, 0, 62, 63, "", nullptr, "", ""},  // the last column of the second block is empty
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(cell(c.european), QString::fromUtf8(c.size));
        if (c.women) {
            EXPECT_EQ(cell(c.women), QString::fromUtf8(c.womenText));
        }
        EXPECT_EQ(cell(c.men), QString::fromUtf8(c.menText));
        EXPECT_EQ(cell(c.centimetres), QString::fromUtf8(c.cmText));
    }
    // Sizes 36 to 38 have no men's size.
    for (int n : {32, 36, 40}) EXPECT_EQ(cell(n), QString()) << "Panel" << n;
    // Panel 7 is a European size and panel 14 the women's size below it in the same column: the
    // first is navy and bold, the second is not bold.
    EXPECT_EQ(window->panel(7)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(window->panel(7)->font().bold());
    EXPECT_FALSE(window->panel(14)->font().bold());
}

TEST_F(ShoeSizesTest, EnterOrVolverCloses)
{
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Return has hidden the window, so it is shown again before the button is tried.
    open();
    QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
