// The density window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidaddensidad.h"
#include "support/test_support.h"
#include "window_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class DensityTest : public WindowTest<TFormDensidad> {
};

TOLVEX_WITH_BOTH_SEPARATORS(DensityTest);

// One input and the texts it must produce. The map may name just some of the fields, and its texts
// use a decimal point whatever separator is being tested.
struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

TEST_P(DensityTest, EveryUnitToSevenDecimals)
{
    // Results are rounded to seven decimals and trailing zeros are dropped: 1 in Edit1 is
    // 0.0005780367 in Edit13, which rounds to 0.0005780 and shows as 0.000578. Negative values
    // convert like positive ones.
    const Typed cases[] = {
        // Water.
        {1, "1000",
         {{2, "1"}, {3, "1"}, {4, "1000"}, {5, "0.0011229"}, {6, "1.9403207"}, {7, "52.3886595"}, {8, "8.3454045"},
          {9, "10.0224069"}, {10, "0.0361273"}, {11, "62.4279606"}, {12, "1685.5549356"}, {13, "0.5780367"},
          {14, "998.8473692"}, {15, "133.5264712"}}},
        // The ounce per US gallon comes from the pound per US gallon as typed.
        {8, "1", {{1, "119.8264273"}, {15, "16"}, {11, "7.4805195"}}},
        {15, "16", {{1, "119.8264273"}, {8, "1"}}},
        {3, "2.5", {{1, "2500"}, {2, "2.5"}, {4, "2500"}}},
        {4, "1", {{1, "1"}, {2, "0.001"}}},
        // Seven decimals, then the display's own exponent form below 0.0001.
        {1, "1", {{5, "1.1E-6"}, {10, "3.61E-5"}, {13, "0.000578"}}},
        {1, "-1000", {{2, "-1"}, {12, "-1685.5549356"}, {15, "-133.5264712"}}},
        {12, "1", {{1, "0.5932764"}, {11, "0.037037"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(DensityTest, PoundPerCubicYardGuardEmptiesTheWindow)
{
    // The guard watches the result in Edit12, about 1.68555 times Edit1. Here 5.9e299 gives
    // 9.94E299 and passes, while 6e299 below gives about 1.011E300 and is refused.
    retype(edit(1), localised(QStringLiteral("5.9e299")));
    expectTexts({{12, "9.94477411977981E299"}});
    EXPECT_TRUE(takeMessages().empty());

    // All three inputs are the same density: Edit4 equals Edit1, and Edit2 is a thousand times
    // larger, so 6e296 there is 6e299 in Edit1.
    const std::pair<int, const char*> over[] = {{1, "6e299"}, {4, "6e299"}, {2, "6e296"}};
    for (const auto& [n, keys] : over) {
        retype(edit(n), localised(QString::fromLatin1(keys)));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner, window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Ohhh..."));
        EXPECT_EQ(shown[0].icon, MessageIcon::Information);
        // The text the user typed, as the field shows it.
        EXPECT_EQ(shown[0].text, QString::fromLatin1(keys).toUpper() + QStringLiteral(" es todo un numerito!"));
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
        // Whichever field was typed in, the window returns to Edit1 as the active one.
        EXPECT_EQ(window->activeEdit(), edit(1));
        retype(edit(n), QStringLiteral("1"));
        // The window must convert again after the guard has emptied it. Edit1 cannot show that
        // when it is the field being typed in, so Edit2 is read instead.
        EXPECT_FALSE(text(n == 1 ? 2 : 1).isEmpty());
    }

    // Typed into the guarded field itself, the value goes through.
    retype(edit(12), QStringLiteral("1e301"));
    EXPECT_TRUE(takeMessages().empty());
    expectTexts({{1, "5.93276421257783E300"}, {14, "5.92592592592593E300"}});
}

TEST_P(DensityTest, OnlyDeleteAmongNonCharacterKeysMakesAFieldActive)
{
    retype(edit(3), QStringLiteral("25"));
    expectTexts({{6, "48.5080181"}});
    // Arrows move the caret of another field without making it active.
    edit(6)->setFocus();
    // Home also puts the caret before the first digit, which the Delete below relies on: it
    // removes the 4 of 48.5080181, and the remaining 8.5080181 is converted as new input.
    QTest::keyClick(edit(6), Qt::Key_Home);
    EXPECT_EQ(window->activeEdit(), edit(3));
    QTest::keyClick(edit(6), Qt::Key_Delete);
    EXPECT_EQ(window->activeEdit(), edit(6));
    expectTexts({{6, "8.5080181"}, {1, "4384.8514327"}, {3, "4.3848514"}});
}

TEST_P(DensityTest, PastedNonNumberEmptiesEveryField)
{
    for (int n : {1, 9}) {
        retype(edit(n), QStringLiteral("3"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x1"));
        edit(n)->selectAll();
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
        // Just the start of the message is compared: the pasted text in quotes, then a line break.
        EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("\"x1\"\n")));
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
        // The failed conversion must not linger once the fields are empty, or it would still be
        // set for the next input.
        EXPECT_FALSE(window->parseFailed());
    }
}

TEST_P(DensityTest, EmptyOrIncompleteTexts)
{
    // A lone minus sign, the first key of any negative number, counts as zero and must not raise
    // an error while the user is still typing.
    retype(edit(11), QStringLiteral("-"));
    EXPECT_EQ(text(1), QStringLiteral("0"));
    for (int n : {1, 11, 15}) {
        retype(edit(n), QStringLiteral("7"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "after emptying Edit" << n;
    }
}

TEST_P(DensityTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // One unit of Edit1 is about 1.12E-6 in Edit5, so 1e305 here would be roughly 8.9E310 in
    // Edit1, beyond the largest double of about 1.8E308. The input itself is a valid number; the
    // conversion is what overflows.
    retype(edit(5), QStringLiteral("1e305"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(DensityTest, LayoutCaptionsAndTabOrder)
{
    // Edit15 is the last entry of the sequence, after the one written as 0, so the order does not
    // simply follow the field numbers.
    ExpectWindowLayout(*window, QStringLiteral("Unidades de densidad"), QSize(597, 335),
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15});
    EXPECT_EQ(window->caption(1)->text(), QStringLiteral("kilogramo/metro³"));
    EXPECT_EQ(window->caption(15)->text(), QStringLiteral("onza/galón (EE.UU. líq)"));
    EXPECT_TRUE(edit(1)->hasFocus());
}

}  // namespace
