// The length window, driven as a user drives it: keys typed into the focused field.
#include "linear/Unidadv.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The fields are numbered from 1 to this number, and the loops and maps below use those numbers,
// not indexes from 0.
constexpr int kFields = 19;

class LengthTest : public WindowTest<TForm3> {
};

TOLVEX_WITH_BOTH_SEPARATORS(LengthTest);

// One metre. The thousandths of an inch come from the inch field's rounded text.
const std::map<int, QString> kOneMetre{
    {1, "0.001"},    {2, "1"},        {3, "100"},        {4, "39.370079"},    {5, "3.28084"},
    {6, "1.093613"}, {7, "0.546807"}, {8, "0.04971"},    {9, "0.0006214"},    {10, "0.0005396"},
    {11, "1000"},    {12, "0.01"},    {13, "0.1"},       {14, "10"},          {15, "0.0001"},
    {16, "6.684581E-12"}, {17, "1.057021E-16"}, {18, "39370.079"}, {19, "3.240735E-17"},
};

struct Typed {
    int field;
    const char* keys;
    // Only the fields listed here have an expected text; a row names those that show the path of
    // the conversion.
    std::map<int, QString> expected;
};

TEST_P(LengthTest, TypedValuesSpreadThroughTheHubs)
{
    const Typed cases[] = {
        {2, "1", kOneMetre},
        // The old nautical mile of 6080 feet, with its fixed foot and inch texts.
        {10, "1",
         {{10, "1"}, {7, "1013.3333333"}, {5, "6080"}, {4, "72960"}, {18, "72960000"}, {3, "185318.4"},
          {2, "1853.184"}, {1, "1.853184"}, {15, "0.1853184"}, {6, "2026.666667"}, {8, "92.121212"},
          {9, "1.1515152"}, {11, "1853184"}}},
        {7, "1013.33333", {{7, "1013.33333"}, {10, "1"}, {5, "6080"}, {4, "72960"}, {18, "72960000"}}},
        // The astronomical unit hands over to the myriametre, which hands over to the
        // kilometre: each reads the rounded text it was given.
        {16, "1", {{16, "1"}, {15, "14959800.771357"}, {1, "149598007.71357"}, {3, "14959800771357"}}},
        {11, "1",
         {{11, "1"}, {3, "0.1"}, {2, "0.001"}, {1, "1E-6"}, {7, "0.000547"}, {4, "0.03937"}, {18, "39.37"}}},
        {12, "1", {{12, "1"}, {2, "100"}, {3, "10000"}, {13, "10"}, {14, "1000"}, {1, "0.1"}, {11, "100000"}}},
        {13, "1", {{13, "1"}, {2, "10"}, {12, "0.1"}, {14, "100"}}},
        {14, "1", {{14, "1"}, {2, "0.1"}, {12, "0.001"}, {13, "0.01"}, {3, "10"}}},
        {15, "1", {{15, "1"}, {1, "10"}, {2, "10000"}, {3, "1000000"}, {16, "6.684581E-8"}}},
        {18, "1", {{18, "1"}, {4, "0.001"}, {3, "0.00254"}}},
        {4, "1",
         {{4, "1"}, {7, "0.013889"}, {5, "0.083333"}, {6, "0.027778"}, {3, "2.54"}, {2, "0.0254"}, {11, "25.4"},
          {18, "1000"}}},
        {5, "1", {{5, "1"}, {7, "0.166667"}, {4, "12"}, {3, "30.48"}, {2, "0.3048"}, {6, "0.333333"}, {18, "12000"}}},
        {6, "1", {{6, "1"}, {7, "0.5"}, {5, "3"}, {4, "36"}, {3, "91.44"}}},
        {8, "1", {{8, "1"}, {7, "11"}, {6, "22"}, {5, "66"}, {4, "792"}, {3, "2011.68"}, {9, "0.0125"}}},
        {9, "1",
         {{9, "1"}, {7, "880"}, {6, "1760"}, {5, "5280"}, {4, "63360"}, {3, "160934.4"}, {2, "1609.344"},
          {1, "1.609344"}, {8, "80"}}},
        {7, "1", {{7, "1"}, {8, "0.090909"}, {6, "2"}, {5, "6"}, {4, "72"}, {3, "182.88"}, {2, "1.8288"}, {18, "72000"}}},
        {3, "100", kOneMetre},
        {1, "1", {{1, "1"}, {3, "100000"}, {2, "1000"}, {15, "0.1"}, {11, "1000000"}, {12, "10"}, {13, "100"}, {14, "10000"}}},
        {2, "-1", {{2, "-1"}, {3, "-100"}, {7, "-0.546807"}, {4, "-39.370079"}, {18, "-39370.079"}, {16, "-6.684581E-12"}}},
    };
    // The rows run one after another in the same window, so each starts with the texts the
    // previous one left, and a listed field that was not rewritten would show up as a stale value.
    // Values pass from field to field: 1 in field 18 makes 0.001 in field 4, which makes 0.00254
    // in field 3.
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(LengthTest, ALeafWrittenByTheFathomDoesNotConvertItsText)
{
    // The chain shows 0.04971; converted back it would make the fathom 0.54681.
    retype(edit(2), QStringLiteral("1"));
    // Field 8 was filled by the program while the focus was in field 2, so its change must not
    // start a conversion of its own. Otherwise its rounded text would overwrite the more precise
    // fathoms.
    EXPECT_EQ(text(8), localised(QStringLiteral("0.04971")));
    EXPECT_EQ(text(7), localised(QStringLiteral("0.546807")));

    // Typed with the focus, the same text converts.
    retype(edit(8), localised(QStringLiteral("0.04971")));
    // Now field 8 is the source: 0.04971 times 11 is 0.54681, and the last digit of the earlier
    // 0.546807 is lost.
    EXPECT_EQ(text(7), localised(QStringLiteral("0.54681")));
    EXPECT_EQ(text(8), localised(QStringLiteral("0.04971")));
}

TEST_P(LengthTest, TheFieldTypedInIsNeverRewrittenEvenWhenItHandsOver)
{
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        // Nine decimals are more than several fields show, so a field written back after its own
        // conversion would give itself away: field 4, for example, rounds to six.
        retype(edit(n), localised(QStringLiteral("0.123456789")));
        EXPECT_EQ(text(n), localised(QStringLiteral("0.123456789"))) << "Edit" << n;
        // Field 3 serves as the witness that a value arrived elsewhere; when it is itself the one
        // typed in, field 2 takes its place.
        EXPECT_NE(text(n == 3 ? 2 : 3), QStringLiteral("0")) << "Edit" << n;
    }
}

TEST_P(LengthTest, IncompleteTextsChangeNothing)
{
    retype(edit(2), QStringLiteral("1"));
    // The new text has to replace the old one without passing through an empty field, since
    // emptying a field empties all the others and the 100 expected below would be gone.
    retype(edit(2), QStringLiteral("-"));
    expectTexts({{2, "-"}, {3, "100"}, {7, "0.546807"}}, QStringLiteral("a lone minus"));
    retype(edit(9), QStringLiteral("2."));
    // The 2 alone already gave 2 × 880 = 1760 in field 7, and the separator after it leaves that
    // standing.
    expectTexts({{9, "2."}, {7, "1760"}}, QStringLiteral("a trailing separator"));
}

TEST_P(LengthTest, EmptyingAnyFieldEmptiesAllFields)
{
    for (int n : {1, 2, 3, 5, 6, 7, 8, 11, 12, 14, 15, 16, 18}) {
        retype(edit(n), QStringLiteral("7"));
        // One digit was typed, so a single Backspace leaves the field empty, and that must clear
        // the rest instead of counting as zero.
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "after emptying Edit" << n;
    }
}

TEST_P(LengthTest, PastedLetterChangesNothingElseSilently)
{
    for (int n : {2, 7, 16}) {
        retype(edit(n), QStringLiteral("1"));
        // A field other than the one pasted into is remembered, to show that the unreadable text
        // did not reach it.
        const QString before = text(n == 2 ? 7 : 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        // Moves the cursor to the end without selecting, so that the paste adds to the 1 instead
        // of replacing it.
        edit(n)->end(false);
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(n), QStringLiteral("1x"));
        EXPECT_EQ(text(n == 2 ? 7 : 2), before) << "after pasting into Edit" << n;
        // The text "1x" may stay in its field, but it must not bring up a message either.
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST_P(LengthTest, BigNumbersStartAgainFromOneMetre)
{
    for (int n : {11, 18}) {
        retype(edit(n), QStringLiteral("2e300"));
        // The messages are taken before waiting for the recovery. Since the next round again
        // expects exactly one, those of the first must be gone from the list by then.
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner.data(), window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Vaya!"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shown[0].text, QStringLiteral("¡Qué número más grande tienes...!"));
        // "1" arrives in the metre field half a second later, like a typed key.
        ASSERT_TRUE(showsSoon(2, "1")) << "2e300 in Edit" << n;
        // The 1 in field 2 shows only that the key has arrived; the 10 in field 14 shows that its
        // conversion has followed. Comparing the whole map before that could meet texts still left
        // from the big number.
        ASSERT_TRUE(showsSoon(14, "10")) << "2e300 in Edit" << n;
        expectTexts(kOneMetre, QStringLiteral("2e300 in Edit%1").arg(n));
        EXPECT_TRUE(edit(2)->hasFocus());
    }
}

TEST_P(LengthTest, CentimetresBeyondDisplayStartAgainFromHundredCentimetres)
{
    // The same field as above, but with a negative number, takes another way out: a plain message,
    // and a restart from 100 in field 3. That is the same length as 1 in field 2, so the same map
    // of texts applies.
    retype(edit(11), QStringLiteral("-1e304"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(shown[0].text, QStringLiteral("Esto así no funciona... "));
    ASSERT_TRUE(showsSoon(3, "100"));
    ASSERT_TRUE(showsSoon(14, "10"));
    expectTexts(kOneMetre, QStringLiteral("the centimetre recovery"));
    EXPECT_TRUE(edit(3)->hasFocus());
}

TEST_P(LengthTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // 1e305 itself fits in a double, but field 18 would need about 39370 times as much, 3.9e309,
    // which is past the largest double. The outcome is an error report, not one of the two
    // recoveries above.
    retype(edit(2), QStringLiteral("1e305"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(LengthTest, CaptionsLimitsAndTabOrder)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de longitud"));
    // Asks for the name a screen reader would be given, which has to match the visible caption,
    // with its quotation marks intact.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit(4));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("pulgada [inch (\"), in]"));
    EXPECT_EQ(window->caption(5)->text(), QStringLiteral("pie [foot ('), ft]"));
    EXPECT_EQ(window->caption(17)->palette().color(QPalette::WindowText), colours::teal);
    EXPECT_EQ(window->caption(10)->palette().color(QPalette::WindowText), colours::navy);
    for (int i = 1; i <= kFields; ++i) EXPECT_EQ(edit(i)->maxLength(), 310) << "Edit" << i;

    // One stop more than there are fields, because the button comes last. The order does not
    // follow the field numbers: it starts at field 15, and field 18 comes just before field 4.
    const std::vector<QString> order = tabOrderFrom(edit(15), kFields + 1);
    const std::vector<QString> expected{"Edit15", "Edit1",  "Edit12", "Edit13", "Edit2", "Edit14", "Edit3",
                                        "Edit11", "Edit16", "Edit17", "Edit19", "Edit18", "Edit4", "Edit5",
                                        "Edit6",  "Edit7",  "Edit8",  "Edit9",  "Edit10", "Volver"};
    EXPECT_EQ(order, expected);
}

TEST_P(LengthTest, EnterClosesTheWindowWithOk)
{
    typeInto(edit(9), QStringLiteral("3"));
    // The key goes to the field and not to the button, so Enter has to work from where the user is
    // typing. The dialog must then be hidden and report Accepted, not merely disappear.
    QTest::keyClick(edit(9), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
