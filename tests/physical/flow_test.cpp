/*
 * Drives the flow window, whose 24 fields show one flow in litres, cubic metres, cubic feet,
 * gallons and barrels over different times. The input tests type, paste or delete in one field and
 * compare the others, mostly through litres per second in Edit1. The fixture holds the texts for
 * one litre per second and the shared check for what follows a refused flow: a message, empty
 * fields, then a fresh 1 in Edit1. That last step comes with a delay, so tests wait for it with
 * showsSoon() before comparing.
 */
#include "physical/U_caudal.h"
#include "shared_handler_support.h"

#include <QLayout>
#include <QPushButton>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class FlowTest : public WindowTest<TFormCaudal> {
protected:
    // The guard's answer: the plain message, every field emptied, then one litre per
    // second typed into the base field a moment later.
    void expectStartAgainFromOne(const QString& context)
    {
        // The messages are taken first, and the assertion on their number protects the reads of
        // shown[0] below.
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << context.toStdString();
        EXPECT_EQ(shown[0].kind, MessageKind::Plain);
        EXPECT_EQ(shown[0].caption, applicationTitle());
        EXPECT_EQ(shown[0].text, QStringLiteral("Probemos con un número más chico..."));
        // Has to come before the wait, since the recovery fills the fields again.
        EXPECT_TRUE(allEmpty()) << context.toStdString();
        // Edit20 is derived from the 1, so its text shows that the conversion has run and not just
        // that Edit1 was filled.
        ASSERT_TRUE(showsSoon(20, "543.439650565334")) << context.toStdString();
        expectTexts(kOneLitrePerSecond, context);
        EXPECT_EQ(window->activeEdit(), edit(1));
        EXPECT_TRUE(edit(1)->hasFocus());
    }

    // Times step by 60, 60 and 24, so 1 becomes 60, 3600 and 86400. The gallon and barrel fields
    // do the same: Edit20 is Edit17 times 86400. Fields without an entry, such as Edit10 and
    // Edit15, get their factors checked in the per-field test below.
    const std::map<int, QString> kOneLitrePerSecond{
        {1, "1"},    {2, "60"},    {3, "3600"}, {4, "86400"}, {5, "0.001"}, {6, "0.06"}, {7, "3.6"},
        {8, "86.4"}, {21, "1000"}, {22, "60000"}, {23, "3600000"}, {24, "86400000"}, {9, "0.0353146667214886"},
        {13, "0.264172052358148"}, {14, "15.8503231414889"}, {17, "0.00628981077043211"}, {20, "543.439650565334"},
    };
};

TOLVEX_WITH_BOTH_SEPARATORS(FlowTest);

TEST_P(FlowTest, OneLitrePerSecondInEveryUnit)
{
    retype(edit(1), QStringLiteral("1"));
    expectTexts(kOneLitrePerSecond, QStringLiteral("1 l/s"));
}

TEST_P(FlowTest, EveryFieldCarriesItsValueToLitresPerSecond)
{
    struct Case {
        int field;
        const char* typed;
        const char* litresPerSecond;
    };
    // Every field but Edit1 has a row. Within a family the results divide by 60, 60 and 24: one
    // cubic foot is 28.316846592 litres, so one per minute is 0.4719474432 l/s and one per hour
    // 0.00786579072. The typed text must also stay as it was.
    const Case cases[] = {
        {2, "60", "1"},          {3, "3600", "1"},          {4, "86400", "1"},        {5, "1", "1000"},
        {6, "0.06", "1"},        {7, "3.6", "1"},           {8, "86.4", "1"},         {21, "1000", "1"},
        {22, "60000", "1"},      {23, "3600000", "1"},      {24, "86400000", "1"},    {9, "1", "28.316846592"},
        {10, "1", "0.4719474432"}, {11, "1", "0.00786579072"}, {12, "1", "0.00032774128"}, {13, "1", "3.785411784"},
        {14, "1", "0.0630901964"}, {15, "1", "0.00105150327333333"}, {16, "1", "4.38126363888889E-5"},
        {17, "1", "158.987294928"}, {18, "1", "2.6497882488"}, {19, "1", "0.04416313748"},
        {20, "1", "0.00184013072833333"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        retype(edit(c.field), typed);
        expectTexts({{1, c.litresPerSecond}, {c.field, c.typed}}, QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field));
    }
    // Checked once after the loop, so a message from any of the conversions fails the test.
    EXPECT_TRUE(takeMessages().empty());
}

TEST_P(FlowTest, ChainsFollowTheValueTypedIntoTheirSource)
{
    // US gallons per second typed: the gallon and barrel chains start from the typed
    // value, the others from the litres.
    retype(edit(13), QStringLiteral("1"));
    // A barrel is 42 gallons, so one gallon per second is 1/42 = 0.0238095238095238 barrels, and
    // 86400/42 = 2057.14285714286 of them per day.
    expectTexts({{1, "3.785411784"}, {14, "60"}, {16, "86400"}, {17, "0.0238095238095238"}, {20, "2057.14285714286"},
                 {21, "3785.411784"}, {9, "0.133680555555556"}});
    // Cubic metres per minute typed: per hour and per day follow it.
    retype(edit(6), QStringLiteral("2"));
    // Going down to seconds divides by 60, giving 0.0333333333333333 in Edit5, while the hour and
    // day fields multiply the typed 2 directly and stay whole.
    expectTexts({{7, "120"}, {8, "2880"}, {5, "0.0333333333333333"}, {1, "33.3333333333333"}});
}

TEST_P(FlowTest, FlowsAboveTheLimitStartAgainFromOneLitrePerSecond)
{
    struct Case {
        int field;
        const char* typed;
        bool refused;
    };
    // The limit is on litres per second, so Edit5, a thousand times larger, reaches it at 1e197.
    // The 1e306 row would be 1E309 l/s, past the largest double, and must end in the same restart
    // and not in an error or an infinite value.
    const Case cases[] = {
        {1, "1e200", false}, {1, "2e200", true},
        {5, "1e197", false}, {5, "2e197", true},  // 1E200 and 2E200 l/s
        {5, "1e306", true},  // more litres per second than any double holds
    };
    for (const Case& c : cases) {
        open();
        const QString typed = QString::fromLatin1(c.typed);
        retype(edit(c.field), typed);
        const QString context = QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field);
        if (c.refused) {
            expectStartAgainFromOne(context);
        } else {
            EXPECT_TRUE(takeMessages().empty()) << context.toStdString();
            // Edit24 has the largest factor, 86400000, so it is the field where an accepted flow
            // grows most.
            EXPECT_FALSE(text(24).isEmpty());
            expectNoInfinityShown();
        }
    }
}

TEST_P(FlowTest, StartingAgainReachesTheBaseFieldWhileTheWindowWaitsForTheFocus)
{
    // The message box leaves another window active: the keys typed by the recovery
    // still go into litres per second and are read there.
    QWidget elsewhere;
    // The callback holds a reference to elsewhere, which is declared first so that it outlives
    // this object.
    FocusTakingMessages boxes([&] {
        elsewhere.show();
        elsewhere.activateWindow();
        if (!QTest::qWaitForWindowActive(&elsewhere)) ADD_FAILURE() << "the other window did not become active";
    });
    // Dividing by 60 leaves about 1.67E200 l/s, still above the limit.
    retype(edit(2), QStringLiteral("1e202"));
    EXPECT_FALSE(edit(1)->hasFocus());
    ASSERT_TRUE(showsSoon(1, "1"));
    ASSERT_TRUE(showsSoon(20, "543.439650565334"));
    expectTexts(kOneLitrePerSecond);
    // Read last, so that a second message raised during the recovery would be counted too.
    ASSERT_EQ(takeMessages().size(), 1u);
}

TEST_P(FlowTest, TextThatDoesNotConvertIsShownBackAndNothingElseChanges)
{
    for (int n : {1, 7, 24}) {
        // 1e999 is written like a number but exceeds the double range. It is treated as text that
        // does not convert, not as a flow above the limit, so no restart follows.
        for (const char* pasted : {"abc", "1e999"}) {
            open();
            retype(edit(1), QStringLiteral("1"));
            pasteOver(edit(n), QString::fromLatin1(pasted));
            const auto shown = takeMessages();
            ASSERT_EQ(shown.size(), 1u) << pasted << " in Edit" << n;
            EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
            EXPECT_EQ(shown[0].text, QStringLiteral("\"%1\"\nNo es un número válido.").arg(QLatin1String(pasted)));
            EXPECT_EQ(edit(n)->selectedText(), QString::fromLatin1(pasted));
            for (const auto& [m, t] : kOneLitrePerSecond) {
                // The field pasted into still shows the rejected text, so it has no one-litre
                // value to compare.
                if (m == n) continue;
                EXPECT_EQ(text(m), localised(t)) << "Edit" << m << " after " << pasted << " in Edit" << n;
            }
        }
    }
}

TEST_P(FlowTest, DeleteKeyBringsTheFieldsInLineAfterAnEditWithTheMouse)
{
    retype(edit(1), QStringLiteral("1"));
    edit(3)->setFocus();
    edit(3)->selectAll();
    // insert() replaces the selection without any key event. Edit1 then shows 2, from 7200 l/h,
    // but Edit2 keeps its old 60 where 2 l/s would be 120.
    edit(3)->insert(QStringLiteral("7200"));  // as a paste with the mouse
    expectTexts({{1, "2"}, {2, "60"}}, QStringLiteral("the mouse edit"));
    QTest::keyClick(edit(3), Qt::Key_Home);
    // With the caret at the start, Delete removes the 7 and leaves 200. This key event converts to
    // every field: 200/3600 gives 0.0555555555555556 and 200/60 gives 3.33333333333333.
    QTest::keyClick(edit(3), Qt::Key_Delete);
    expectTexts({{3, "200"}, {1, "0.0555555555555556"}, {2, "3.33333333333333"}}, QStringLiteral("Delete"));
}

TEST_P(FlowTest, FieldsHoldAtMost310Characters)
{
    // Zeros keep the value at 0 however many are cut off, so the test sees just the length limit.
    // A zero flow shows as 0 in the other fields, unlike an empty field, which empties them.
    pasteOver(edit(9), QString(400, QLatin1Char('0')));
    EXPECT_EQ(text(9).size(), 310);
    expectTexts({{1, "0"}, {20, "0"}});
}

TEST_P(FlowTest, EmptyingAnyFieldEmptiesEveryField)
{
    // Edit1 is the base field and the others are derived from it in normal use, so emptying has to
    // work from both kinds.
    for (int n : {1, 8, 24, 20}) {
        retype(edit(n), QStringLiteral("4"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(FlowTest, WindowLayout)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Caudal"));
    EXPECT_EQ(window->size(), QSize(609, 435));
    const QSize needed = window->layout()->minimumSize();
    EXPECT_LE(needed.width(), 609);
    EXPECT_LE(needed.height(), 435);
    // Here the tab order is simply the field numbers, 1 to 24, followed by the button as the 25th
    // stop.
    std::vector<QString> expected;
    for (int n = 1; n <= 24; ++n) expected.push_back(QStringLiteral("Edit%1").arg(n));
    expected.push_back(QStringLiteral("Volver"));
    EXPECT_EQ(tabOrderFrom(edit(1), 25), expected);
    EXPECT_EQ(edit(14)->accessibleName(), QStringLiteral("galón/minuto (USGPM)"));
}

}  // namespace
