/*
 * Types into the plane angles window and checks that its ten fields and the gauge stay in step. A
 * number typed into one field is converted into the others; Edit8, Edit9 and Edit10 hold the same
 * angle split into degrees, minutes and seconds. Sixty or more in the last two carries upward and
 * moves the focus to the button. The tests also cover which keys a field accepts, and what emptied
 * fields and pasted text do. The suite is instantiated for both decimal separators, so texts with
 * decimals go through localised().
 */
#include "numeration/Unidadangulo.h"
#include "support/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class AngleWindowTest : public WindowTest<TFormAngulo> {};

TEST_P(AngleWindowTest, TitleSizeAndStart)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ángulos planos"));
    EXPECT_EQ(window->size(), QSize(481, 260));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(text(i), QStringLiteral("0")) << i;
    EXPECT_EQ(edit(3)->accessibleName(), QStringLiteral("minuto sexagesimal [']"));
    EXPECT_EQ(edit(10)->accessibleName(), QStringLiteral("''"));
    EXPECT_FALSE(window->Gauge1->accessibleName().isEmpty());
}

TEST_P(AngleWindowTest, EveryFieldFollowsTheTypedOne)
{
    struct Case {
        int field;
        const char* typed;
        // Holds just the fields worth checking for the case, keyed by the number in their Edit
        // name; pie is the expected gauge value.
        std::map<int, QString> shows;
        int pie;
    };
    // 45 in Edit4 is 45/3600 = 0.0125 degrees and 45/60 = 0.75 minutes. 400 in Edit5 is 360
    // degrees, one full turn, so the gauge reads 0 and not 360.
    const Case cases[] = {
        {1, "1",
         {{2, "57.2957795130823"}, {3, "3437.746771"}, {4, "206264.806247"}, {5, "63.661977"}, {6, "0.159155"},
          {7, "0.63662"}, {8, "57"}, {9, "17"}, {10, "44.80625"}},
         57},
        {2, "90",
         {{1, "1.5707963267949"}, {3, "5400"}, {4, "324000"}, {5, "100"}, {6, "0.25"}, {7, "1"}, {8, "90"},
          {9, "0"}, {10, "0"}},
         90},
        {5, "400", {{1, "6.28318530717959"}, {2, "360"}, {6, "1"}, {7, "4"}, {8, "360"}, {9, "0"}, {10, "0"}}, 0},
        {3, "90", {{2, "1.5"}, {4, "5400"}, {8, "1"}, {9, "30"}, {10, "0"}}, 1},
        {4, "45", {{2, "0.0125"}, {3, "0.75"}, {8, "0"}, {9, "0"}, {10, "45"}}, 0},
        {6, "0.5", {{2, "180"}, {5, "200"}, {7, "2"}}, 180},
        {7, "3", {{2, "270"}, {5, "300"}, {6, "0.75"}}, 270},
        {2, "10.4999999992", {{8, "10"}, {9, "30"}, {10, "0"}}, 10},
        {2, "0.15", {{8, "0"}, {9, "9"}, {10, "0"}}, 0},
        {8, "12", {{2, "12"}, {1, "0.20943951023932"}, {9, "0"}, {10, "0"}}, 12},
        {10, "30.5", {{2, "0.00847222222222222"}, {8, "0"}, {9, "0"}}, 0},
    };
    for (const Case& c : cases) {
        const QString typed = localised(QString::fromLatin1(c.typed));
        // Each case needs fields that start at 0: 30.5 typed into Edit10 gives 30.5/3600 =
        // 0.00847222 degrees only while Edit8 and Edit9 hold 0.
        open();
        retype(edit(c.field), typed);
        expectTexts(c.shows, QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field));
        // The field typed into keeps the user's own text and is not rewritten from the converted
        // value.
        EXPECT_EQ(text(c.field), typed);
        EXPECT_EQ(window->Gauge1->value(), c.pie) << c.typed;
        expectNoInfinityShown();
    }
}

TEST_P(AngleWindowTest, MinutesOfSixtyOrMoreCarryIntoTheDegrees)
{
    // With 10 degrees typed first, 75 minutes are one degree and 15 minutes: 11, 15 and 11.25 in
    // decimal degrees.
    const std::pair<const char*, std::map<int, QString>> cases[] = {
        {"75", {{8, "11"}, {9, "15"}, {2, "11.25"}, {10, "0"}}},
        {"60", {{8, "11"}, {9, "0"}, {2, "11"}}},
        {"120", {{8, "12"}, {9, "0"}, {2, "12"}}},
    };
    for (const auto& [minutes, shows] : cases) {
        open();
        retype(edit(8), QStringLiteral("10"));
        retype(edit(9), QString::fromLatin1(minutes));
        expectTexts(shows, QString::fromLatin1(minutes));
        EXPECT_EQ(QApplication::focusWidget(), window->BitBtn1) << minutes;
    }
    // A further Enter closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_P(AngleWindowTest, SecondsCarryKeepsTheMinutes)
{
    retype(edit(8), QStringLiteral("10"));
    retype(edit(9), QStringLiteral("20"));
    retype(edit(10), QStringLiteral("75"));
    // 75 seconds add one minute to the 20 and leave 15. In minutes that is 10 × 60 + 21.25 =
    // 621.25, and in seconds 621.25 × 60 = 37275.
    expectTexts({{8, "10"}, {9, "21"}, {10, "15"}, {2, "10.3541666666667"}, {3, "621.25"}, {4, "37275"}});
    EXPECT_EQ(QApplication::focusWidget(), window->BitBtn1);

    // Seconds that carry through the minutes into the degrees.
    open();
    retype(edit(8), QStringLiteral("10"));
    retype(edit(9), QStringLiteral("59"));
    retype(edit(10), QStringLiteral("65"));
    // 65 seconds leave 5 and make the minutes 60, which in turn become a degree: 11 + 5/3600 is
    // 11.00138888...
    expectTexts({{8, "11"}, {9, "0"}, {10, "5"}, {2, "11.0013888888889"}});
}

TEST_P(AngleWindowTest, OnlyDigitsAndOneSeparatorCanBeTyped)
{
    // Each row is the field, the keys and the text that stays. Point and comma both give the
    // separator in force, and a second one is dropped. Edit8 and Edit9 take no separator at all,
    // so 1.5 becomes 15. Signs and exponents are dropped too, which turns -12e3 into 123.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "1.5.2", "1.52"}, {1, "1,5,2", "1.52"}, {2, "-12e3", "123"}, {5, "a1 b2", "12"},
        {8, "1.5", "15"},     {9, "3,0", "30"},     {10, "1.2.3", "1.23"},
    };
    for (const auto& [n, typed, kept] : cases) {
        open();
        retype(edit(n), QString::fromLatin1(typed));
        EXPECT_EQ(text(n), localised(QString::fromLatin1(kept))) << typed << " in Edit" << n;
    }
    // A separator may replace a selection that holds the old one.
    open();
    retype(edit(1), localised(QStringLiteral("1.5")));
    edit(1)->selectAll();
    QTest::keyClicks(edit(1), QStringLiteral(".25"));
    EXPECT_EQ(text(1), localised(QStringLiteral(".25")));
}

TEST_P(AngleWindowTest, EmptyingAFieldChangesNothingElse)
{
    retype(edit(2), QStringLiteral("45"));
    edit(2)->selectAll();
    QTest::keyClick(edit(2), Qt::Key_Delete);
    EXPECT_EQ(text(2), QString());
    // The other fields still show the 45 degrees: 45/360 is 0.125 turns. Emptying a field must not
    // be read as typing 0.
    expectTexts({{1, "0.785398163397448"}, {8, "45"}, {6, "0.125"}});
    QTest::keyClicks(edit(2), QStringLiteral("30"));
    expectTexts({{1, "0.523598775598299"}, {8, "30"}});
    // A trailing separator waits for the decimals.
    QTest::keyClicks(edit(2), QStringLiteral("."));
    expectTexts({{8, "30"}});
    QTest::keyClicks(edit(2), QStringLiteral("5"));
    // The text is now 30.5, and the half degree appears as 30 minutes.
    expectTexts({{8, "30"}, {9, "30"}});
}

TEST_P(AngleWindowTest, PastedTextThatIsNotANumberLeavesTheFields)
{
    retype(edit(2), QStringLiteral("45"));
    edit(5)->setFocus();
    edit(5)->selectAll();
    // insert() goes past the key presses, so letters that typing would drop reach the field and
    // the conversion has to refuse them.
    edit(5)->insert(QStringLiteral("12abc"));  // as a paste from the context menu does
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("No es un número válido.")));
    expectTexts({{2, "45"}, {1, "0.785398163397448"}, {6, "0.125"}});
    // A pasted number goes through, busy flags of an earlier update or not.
    edit(5)->selectAll();
    edit(5)->insert(QStringLiteral("100"));
    // 100 gon are 90 degrees, or one right angle; the refused text must not have left the fields
    // blocked.
    expectTexts({{2, "90"}, {7, "1"}});
}

TEST_P(AngleWindowTest, SecondsHintShowsTheWholeText)
{
    retype(edit(2), localised(QStringLiteral("57.2957795130823")));
    // The hint follows the text of Edit10 at each change, and goes away once the field is empty.
    EXPECT_EQ(edit(10)->toolTip(), text(10));
    retype(edit(10), QString());
    edit(10)->selectAll();
    QTest::keyClick(edit(10), Qt::Key_Backspace);
    EXPECT_TRUE(edit(10)->toolTip().isEmpty());
}

TOLVEX_WITH_BOTH_SEPARATORS(AngleWindowTest);

}  // namespace
