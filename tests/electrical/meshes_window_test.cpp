/*
 * Operates the welded mesh window through its three lists and checks the sections and the weight
 * it shows. ListBox1 and ListBox2 hold the bar spacings in cm and ListBox3 the diameter in mm. A
 * change in one list recalculates the results from the current items of all three, with no button
 * to press. The helpers click an item by its text and compare the three result fields in the
 * separator of the run.
 */
#include "electrical/Unidadmallas.h"
#include "electrical_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class MeshesWindowTest : public SeparatorWindowTest<TFormMallas> {
protected:
    void clickItem(QListWidget* list, const char* text)
    {
        // The whole text has to match, so "5" would not find "15" or "25".
        const auto items = list->findItems(QString::fromLatin1(text), Qt::MatchExactly);
        // A failed ASSERT leaves just this helper, not the test that called it, but it keeps
        // items[0] from being read in an empty list.
        ASSERT_EQ(items.size(), 1);
        // visualItemRect is relative to the viewport, so the click has to go there and not to the
        // list with its frame.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    }
    void expectResults(const char* a, const char* b, const char* weight)
    {
        EXPECT_EQ(window->Edit1->text(), localised(QString::fromLatin1(a)));
        EXPECT_EQ(window->Edit2->text(), localised(QString::fromLatin1(b)));
        EXPECT_EQ(window->Edit3->text(), localised(QString::fromLatin1(weight)));
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(MeshesWindowTest);

TEST_P(MeshesWindowTest, OpensWithTheFirstItemsComputed)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Mallas"));
    EXPECT_EQ(window->size(), QSize(587, 315));
    EXPECT_EQ(window->ListBox1->currentItem()->text(), QStringLiteral("10"));
    EXPECT_EQ(window->ListBox2->currentItem()->text(), QStringLiteral("10"));
    EXPECT_EQ(window->ListBox3->currentItem()->text(), QStringLiteral("4"));
    expectResults("1.257", "1.257", "2.000");
    EXPECT_EQ(window->Label10->text(), QStringLiteral("Peso ( kg/m² )  = "));
}

TEST_P(MeshesWindowTest, AClickComputesSectionsAndWeight)
{
    const struct {
        const char *a, *b, *diameter, *sectionA, *sectionB, *weight;
    } cases[] = {
        {"15", "20", "8", "3.351", "2.513", "4.667"},
        {"30", "30", "16", "6.702", "6.702", "10.533"},
        {"10", "25", "6", "2.827", "1.131", "3.080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " cm, " << c.diameter << " mm");
        clickItem(window->ListBox1, c.a);
        clickItem(window->ListBox2, c.b);
        clickItem(window->ListBox3, c.diameter);
        // Checked after the third click, because the first two still combine with items of the
        // previous case.
        expectResults(c.sectionA, c.sectionB, c.weight);
    }
}

TEST_P(MeshesWindowTest, KeyboardOnly)
{
    // Arrows in a list compute at once; Tab goes from list to list.
    ASSERT_TRUE(window->ListBox1->hasFocus());
    QTest::keyClick(window->ListBox1, Qt::Key_Down);
    // Down moves the first spacing from 10 to 15: a 4 mm bar has 0.1257 cm², times 100 / 15 is
    // 0.838.
    EXPECT_EQ(window->Edit1->text(), localised(QStringLiteral("0.838")));
    QTest::keyClick(window->ListBox1, Qt::Key_Tab);
    QTest::keyClick(window->Edit1, Qt::Key_Tab);
    ASSERT_TRUE(window->ListBox3->hasFocus());
    QTest::keyClick(window->ListBox3, Qt::Key_End);
    EXPECT_EQ(window->ListBox3->currentItem()->text(), QStringLiteral("16"));
    // The spacings are now 15 and 10. A 16 mm bar has 2.0106 cm², which gives 13.404 and 20.106.
    expectResults("13.404", "20.106", "26.333");
    QTest::keyClick(window->ListBox3, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
