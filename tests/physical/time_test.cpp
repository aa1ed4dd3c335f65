// The time window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidadtiempo.h"
#include "support/test_support.h"
#include "window_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Tests the time window by typing into its fields and reading what the others show, with the
// seconds (Edit1) as the value that links them. The table of one second is both an ordinary answer
// and the state the window returns to after one of its two limits. That limit, on the elemental
// unit (Edit17), restarts from one second with a delay, while the one on the atomic unit (Edit16)
// empties the window. Values that leave the double range give an error report instead.
const std::map<int, QString> kOneSecond{
    {1, "1"}, {2, "0.0166666666666667"}, {3, "0.000277777777777778"}, {4, "1.15740740740741E-5"}, {10, "1000"},
    {13, "1.15740740740741"}, {16, "4.13414472813864E16"}, {7, "3.17097900029082E-8"}, {17, "1.06387505851313E23"},
    {15, "3000003000.003"}, {23, "3.16887646455381E-8"},
};

class TimeTest : public WindowTest<TFormTiempo> {
protected:
    // The elemental unit's guard: its plain message, then one second everywhere.
    void expectStartAgainFromOneSecond(const QString& context)
    {
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << context.toStdString();
        EXPECT_EQ(shown[0].kind, MessageKind::Plain);
        EXPECT_EQ(shown[0].text, QStringLiteral("Este valor excede la capacidad de cálculo,\nlo siento"));
        EXPECT_EQ(window->activeEdit(), edit(1));
        EXPECT_TRUE(edit(1)->hasFocus());
        // The "1" is written after the message has closed, so the other fields can be compared
        // only once it has appeared.
        ASSERT_TRUE(showsSoon(1, "1")) << context.toStdString();
        expectTexts(kOneSecond, context);
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(TimeTest);

struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

// One in Edit4 is a day: 86400 s, 24 in Edit3 and 1 / 7 = 0.142857142857143 in Edit5. Edit7 holds
// 31536001.97 s, slightly more than 365 days, which is why Edit24 shows 1.00000006246829 instead
// of 1.
TEST_P(TimeTest, EveryUnitUnrounded)
{
    const Typed cases[] = {
        {4, "1", {{1, "86400"}, {2, "1440"}, {3, "24"}, {5, "0.142857142857143"}, {13, "100000"}}},
        {7, "1", {{1, "31536001.97"}, {24, "1.00000006246829"}, {8, "0.1"}, {9, "0.01"}}},
        // The Besselian year.
        {23, "1", {{1, "31556925.97"}, {25, "1.0000008229579"}}},
        {6, "1", {{1, "2592000"}, {4, "30"}}},
        {12, "5", {{1, "5E-9"}, {14, "0.5"}}},
        {9, "1", {{1, "3153600197"}, {7, "100"}}},
        {1, "-60", {{2, "-1"}, {10, "-60000"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
    // Typed last in the same window, so the rows above must leave no trace in these fields.
    retype(edit(1), QStringLiteral("1"));
    expectTexts(kOneSecond, QStringLiteral("one second"));
}

// The month differs from the other fields: two months are 60 days or 5184000 s, and these stay
// when the month's text is emptied.
TEST_P(TimeTest, EmptyingTheMonthLeavesTheOtherFields)
{
    retype(edit(6), QStringLiteral("2"));
    for (const char* keys : {"-", ""}) {
        retype(edit(6), localised(QString::fromLatin1(keys)));
        // An empty string has no keys to type, so Backspace has to remove the minus left by the
        // round before.
        if (*keys == 0) QTest::keyClick(edit(6), Qt::Key_Backspace);
        expectTexts({{1, "5184000"}, {4, "60"}}, QString::fromLatin1(keys));
    }
    // Any other field empties the window.
    retype(edit(4), QStringLiteral("2"));
    QTest::keyClick(edit(4), Qt::Key_Backspace);
    EXPECT_TRUE(allEmpty());
}

TEST_P(TimeTest, AtomicUnitGuardEmptiesTheWindow)
{
    // Seconds above 1e300 atomic units; typed as seconds and as centuries.
    const std::pair<int, const char*> over[] = {{1, "2.5e283"}, {9, "1e276"}};
    // 2.5e283 s x 4.134E16 is about 1.03E300 atomic units. The centuries go much further over,
    // since 1e276 of them are about 3.15E285 s.
    for (const auto& [n, keys] : over) {
        retype(edit(n), localised(QString::fromLatin1(keys)));
        const auto shown = takeMessages();
        // The same seconds are also over the elemental limit, so a single message shows that the
        // atomic guard comes first and ends the run.
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Ohhh..."));
        EXPECT_EQ(shown[0].icon, MessageIcon::Information);
        // The message quotes the text of the field typed in, in upper case, and not the seconds
        // worked out from it: 1E276 for the centuries.
        EXPECT_EQ(shown[0].text, localised(QString::fromLatin1(keys)).toUpper() + QStringLiteral(" es todo un numerito!"));
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(TimeTest, ElementalUnitGuardStartsAgainFromOneSecond)
{
    // Just under the elemental guard: 9e276 s is 9.57E299 elemental units.
    retype(edit(1), QStringLiteral("9e276"));
    expectTexts({{17, "9.57487552661815E299"}});
    EXPECT_TRUE(takeMessages().empty());

    // Written from the seconds, typed into the field itself, and written from the
    // atomic unit typed beyond the seconds that its own guard would allow.
    const std::pair<int, const char*> over[] = {{1, "1e277"}, {17, "1e301"}, {16, "1e301"}, {1, "2.4e283"}};
    // 1e277 s is just over, at about 1.06E300 elemental units. 2.4e283 s comes to about 9.92E299
    // atomic units, so it slips under the atomic guard and is caught by this one.
    for (const auto& [n, keys] : over) {
        retype(edit(n), localised(QString::fromLatin1(keys)));
        expectStartAgainFromOneSecond(QStringLiteral("Edit%1 %2").arg(n).arg(QLatin1String(keys)));
    }
}

TEST_P(TimeTest, PastedNonNumberEmptiesEveryField)
{
    retype(edit(3), QStringLiteral("3"));
    QGuiApplication::clipboard()->setText(QStringLiteral("tres"));
    edit(3)->selectAll();
    QTest::keyClick(edit(3), Qt::Key_V, Qt::ControlModifier);
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_TRUE(allEmpty());
    EXPECT_FALSE(window->parseFailed());
}

TEST_P(TimeTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // 1e300 centuries are about 3.15E309 s, so the seconds themselves overflow and neither guard
    // has a number to judge.
    retype(edit(9), QStringLiteral("1e300"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(TimeTest, LayoutCaptionsAndTabOrder)
{
    std::vector<int> tabs;
    for (int n = 1; n <= 25; ++n) tabs.push_back(n);
    tabs.push_back(0);
    ExpectWindowLayout(*window, QStringLiteral("Unidades de tiempo"), QSize(742, 361), tabs);
    EXPECT_EQ(edit(9)->maxLength(), 50);
    EXPECT_EQ(window->caption(23)->text(), QStringLiteral("año Bessel astr."));
    // The gap after the third row of the middle column.
    EXPECT_GT(edit(13)->y() - edit(12)->y(), edit(12)->y() - edit(11)->y());
}

}  // namespace
