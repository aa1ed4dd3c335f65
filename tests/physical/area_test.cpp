// The area window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidadsup.h"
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

constexpr int kFields = 13;

// Adds nothing to the common fixture; the separate type gives this suite its own name and window.
class AreaTest : public WindowTest<TFormSup> {
};

TOLVEX_WITH_BOTH_SEPARATORS(AreaTest);

struct Typed {
    int field;
    const char* keys;
    // Fields missing from the map are not compared.
    std::map<int, QString> expected;
};

// One hectare, whichever field it is typed into, down the chain of hubs and out to
// every leaf.
const std::map<int, QString> kOneHectare{
    {1, "0.01"},          {2, "1"},        {3, "10000"},           {4, "100000000"},
    {5, "15500031.000062"}, {6, "107639.1041671"}, {7, "11959.900463"}, {8, "2.4710538"},
    {9, "0.003861"},      {10, "10000"},   {11, "10"},             {12, "100"},
    {13, "18.9393939"},
};

TEST_P(AreaTest, TypedValuesSpreadThroughTheHubs)
{
    // Computed fields are rounded to seven decimals, but each conversion starts from the full
    // value: one acre shows 0.4046856 hectares and 4046.8564224 square metres, where the rounded
    // text would give 4046.856. One square foot is about 3.6e-8 square miles, so field 9 shows 0.
    // The window stays open between cases, so each one also has to overwrite the values of the one
    // before.
    const Typed cases[] = {
        {2, "1", kOneHectare},
        // Square metres from the unrounded hectare value.
        {8, "1",
         {{8, "1"}, {2, "0.4046856"}, {3, "4046.8564224"}, {1, "0.0040469"}, {12, "40.4685642"}, {4, "40468564.224"},
          {5, "6272640"}, {6, "43560"}, {7, "4840"}, {9, "0.0015625"}, {10, "4046.8564224"}, {11, "4.0468564"},
          {13, "7.6645008"}}},
        {9, "1",
         {{9, "1"}, {1, "2.5899881"}, {8, "640"}, {2, "258.998811"}, {3, "2589988.110336"}, {12, "25899.8811034"}}},
        // A leaf of the square-inch end of the chain reaches every hub.
        {6, "1",
         {{6, "1"}, {5, "144"}, {4, "929.0304"}, {3, "0.092903"}, {10, "0.092903"}, {2, "9.3E-6"},
          {12, "0.000929"}, {1, "1E-7"}, {9, "0"}, {8, "2.3E-5"}, {7, "0.1111111"}, {11, "9.29E-5"},
          {13, "0.000176"}}},
        {7, "1", {{7, "1"}, {5, "1296"}, {4, "8361.2736"}, {6, "9"}, {3, "0.8361274"}}},
        {12, "100", kOneHectare},
        {1, "0.01", kOneHectare},
        {3, "10000", kOneHectare},
        {11, "10", kOneHectare},
        {4, "1e8", {{4, "1E8"}, {3, "10000"}, {2, "1"}, {5, "15500031.000062"}, {6, "107639.1041671"}}},
        {5, "1", {{5, "1"}, {4, "6.4516"}, {3, "0.0006452"}, {6, "0.0069444"}, {7, "0.0007716"}}},
        {13, "1", {{13, "1"}, {3, "528"}, {10, "528"}, {2, "0.0528"}, {11, "0.528"}}},
        // The centiare copies the square metres' text as it is typed.
        {3, "25.50", {{3, "25.50"}, {10, "25.50"}, {2, "0.00255"}}},
        {10, "2e3", {{10, "2E3"}, {3, "2E3"}, {2, "0.2"}, {13, "3.7878788"}}},
        {2, "-1", {{1, "-0.01"}, {3, "-10000"}, {8, "-2.4710538"}, {5, "-15500031.000062"}, {9, "-0.003861"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, c.keys);
    }
}

TEST_P(AreaTest, ALeafWrittenByAHubDoesNotConvertItsRoundedText)
{
    // The dunam field shows 1.2345679 but the square metres keep every typed digit.
    retype(edit(2), localised(QStringLiteral("0.123456789")));
    EXPECT_EQ(text(11), localised(QStringLiteral("1.2345679")));
    EXPECT_EQ(text(13), localised(QStringLiteral("2.3381968")));
    // Had the rounded 1.2345679 in field 11 been converted back, this would read 1234.5679.
    EXPECT_EQ(text(3), localised(QStringLiteral("1234.56789")));
    EXPECT_EQ(text(10), localised(QStringLiteral("1234.56789")));

    // Typed into the same leaf with the focus, it converts.
    retype(edit(11), localised(QStringLiteral("1.2345679")));
    EXPECT_EQ(text(3), localised(QStringLiteral("1234.5679")));
    // Now the rounded number is the input: 1234.5679 square metres are 0.12345679 hectares, shown
    // as 0.1234568.
    EXPECT_EQ(text(2), localised(QStringLiteral("0.1234568")));
    EXPECT_EQ(text(11), localised(QStringLiteral("1.2345679")));
}

TEST_P(AreaTest, TheFieldTypedInIsNeverRewritten)
{
    // Nine decimals are more than a computed field shows, so a rewrite would be visible as
    // 0.1234568.
    for (int n : {1, 2, 3, 4, 5, 9, 12}) {
        retype(edit(n), localised(QStringLiteral("0.123456789")));
        EXPECT_EQ(text(n), localised(QStringLiteral("0.123456789"))) << "Edit" << n;
    }
}

TEST_P(AreaTest, IncompleteTextsChangeNothing)
{
    retype(edit(2), QStringLiteral("1"));
    // A lone minus is not yet a number, nor is it an emptied field: the others keep the values for
    // 1.
    retype(edit(2), QStringLiteral("-"));
    expectTexts({{2, "-"}, {3, "10000"}, {1, "0.01"}}, "a lone minus");
    // Read as 5, so the copy in field 10 has no separator while the typed field keeps it.
    retype(edit(3), QStringLiteral("5."));
    expectTexts({{3, "5."}, {2, "0.0005"}, {10, "5"}}, "a trailing separator");
    // typeInto adds to the text in the field, where retype replaces it.
    typeInto(edit(3), QStringLiteral("5"));
    expectTexts({{3, "5.5"}, {2, "0.00055"}, {10, "5.5"}}, "the separator completed");
}

TEST_P(AreaTest, EmptyingAnyFieldEmptiesEveryField)
{
    for (int n : {1, 3, 5, 6, 10, 13}) {
        retype(edit(n), QStringLiteral("7"));
        // The field holds one character, so a single Backspace empties it.
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Backspace";
    }
    retype(edit(4), QStringLiteral("7"));
    edit(4)->selectAll();
    QTest::keyClick(edit(4), Qt::Key_Delete);
    EXPECT_TRUE(allEmpty()) << "Delete";
}

TEST_P(AreaTest, PastedNonNumberShowsTheFieldsTextThenEmptiesEverything)
{
    for (int n : {5, 8}) {
        retype(edit(n), QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("a"));
        // Puts the cursor at the end with nothing selected, so the paste appends and gives the 12a
        // quoted in the message.
        edit(n)->end(false);
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner.data(), window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(shown[0].text, QStringLiteral("12a\nno es un número válido."));
        EXPECT_TRUE(allEmpty()) << "a pasted letter";
    }
}

TEST_P(AreaTest, SquareCentimetresBeyondDisplayStartAgainFromHundredSquareMetres)
{
    // 1e298 square metres are 1e302 square centimetres: still a valid double, but too large for
    // the display, which leads to this message and not to the overflow report of the next test.
    retype(edit(3), QStringLiteral("1e298"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Tolvex - conversor de unidades"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Esto así no funciona... "));
    // "1", "0", "0" arrive later in the square-metre field, like typed keys.
    ASSERT_TRUE(showsSoon(3, "100"));
    // Waiting on field 13 makes sure the last digit has been converted too: 100 / 528 = 0.1893939.
    ASSERT_TRUE(showsSoon(13, "0.1893939"));
    expectTexts({{1, "0.0001"}, {2, "0.01"}, {4, "1000000"}, {5, "155000.3100006"}, {6, "1076.3910417"},
                 {7, "119.5990046"}, {8, "0.0247105"}, {9, "3.86E-5"}, {10, "100"}, {11, "0.1"}, {12, "1"}},
                "the recovery");
    EXPECT_TRUE(edit(3)->hasFocus());
}

TEST_P(AreaTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // Here the square centimetres would be 1e309, past the largest double of about 1.8e308. The
    // last key causes it, and the typed text stays.
    retype(edit(3), QStringLiteral("1e305"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
    EXPECT_EQ(text(3), QStringLiteral("1E305"));
}

TEST_P(AreaTest, EscapeClosesTheWindowFromAField)
{
    typeInto(edit(6), QStringLiteral("3"));
    // The key goes to the focused field, yet has to reach the window.
    QTest::keyClick(edit(6), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(AreaTest, EnterClosesTheWindowWithOk)
{
    typeInto(edit(2), QStringLiteral("3"));
    QTest::keyClick(edit(2), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    // Hiding alone does not tell Enter from a cancel; the dialog result does.
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_P(AreaTest, CaptionsNameTheFieldsAndTabFollowsTheColumns)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de superficie"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit(3));
    ASSERT_NE(a, nullptr);
    // The name is asked of the field, not of its label, so it depends on the caption being tied to
    // the field, as the buddy check below shows for field 11.
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("metro cuadrado [m²]"));
    EXPECT_EQ(window->caption(13)->text(), QStringLiteral("marjal"));
    EXPECT_EQ(window->caption(13)->palette().color(QPalette::WindowText), colours::teal);
    EXPECT_EQ(window->caption(9)->palette().color(QPalette::WindowText), colours::navy);
    EXPECT_EQ(window->caption(11)->buddy(), edit(11));

    // The extra stop is the button Volver, after the thirteen fields.
    const std::vector<QString> order = tabOrderFrom(edit(1), kFields + 1);
    // Columns, not numbers, set the order: fields 12 and 10 come between 2 and 3, and 11 is the
    // last of the fields.
    const std::vector<QString> expected{"Edit1", "Edit2", "Edit12", "Edit10", "Edit3", "Edit4", "Edit13",
                                        "Edit5", "Edit6", "Edit7",  "Edit8",  "Edit9", "Edit11", "Volver"};
    EXPECT_EQ(order, expected);
}

}  // namespace
