// The volume and capacity window, driven as a user drives it: keys typed into
// the focused field.
#include "physical/Unidadvol.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The fields are numbered from 1 to 26 without a gap, so loops can count through them.
constexpr int kFields = 26;

class VolumeTest : public WindowTest<TFormVol> {
};

TOLVEX_WITH_BOTH_SEPARATORS(VolumeTest);

// One value typed into one field. The keys are written with a point, and expected lists only the
// fields worth checking; a field left out of the map is not compared.
struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

TEST_P(VolumeTest, TypedValuesSpreadThroughTheNetwork)
{
    // The numbers can be followed from case to case. One unit of field 11 is 231 in field 4, and
    // 231 × 16.387064 gives 3785.411784 in field 2. One unit of field 22 is 43560 in field 5, and
    // 43560 × 28316.846592 gives the 1233481837.54752 expected in field 2.
    const Typed cases[] = {
        // The cubic metre's own link writes 999.972 into the water litre; the
        // imperial-gallon hub later writes it again to 6 decimals.
        {1, "1",
         {{1, "1"}, {2, "1000000"}, {16, "1000"}, {15, "1000"}, {26, "10"}, {4, "61023.744095"}, {5, "35.314667"},
          {11, "264.172052"}, {12, "0.3531467"}, {22, "0.000810713"}, {3, "999.972001"}}},
        {7, "1", {{7, "1"}, {8, "4"}, {9, "8"}, {3, "4.54596"}, {1, "0.0045461"}}},
        {5, "1", {{5, "1"}, {4, "1728"}, {25, "12"}, {12, "0.01"}, {13, "0.025"}, {2, "28316.846592"}}},
        {6, "1",
         {{6, "1"}, {4, "46656"}, {5, "27"}, {2, "764554.857984"}, {16, "764.554858"}, {1, "0.7645549"},
          {12, "0.27"}, {13, "0.675"}}},
        {16, "1",
         {{16, "1"}, {2, "1000"}, {15, "1"}, {26, "0.01"}, {3, "0.999972"}, {1, "0.001"}, {4, "61.023744"},
          {11, "0.264172"}}},
        // US liquid measures: out through the cubic inch, back through the litre of water.
        {11, "1",
         {{11, "1"}, {4, "231"}, {2, "3785.411784"}, {16, "3.785412"}, {17, "4"}, {18, "8"}, {19, "128"},
          {20, "1024"}}},
        {19, "1",
         {{19, "1"}, {20, "8"}, {18, "0.0625"}, {17, "0.03125"}, {2, "29.57353"}, {4, "1.804688"}, {11, "0.007813"}}},
        // US dry measures through the dry pint.
        {21, "1", {{21, "1"}, {4, "2150.42"}, {10, "8"}, {23, "64"}, {24, "32"}}},
        {14, "1", {{14, "1"}, {2, "158987.294928"}, {4, "9702"}, {11, "42"}}},
        {22, "1", {{22, "1"}, {2, "1233481837.54752"}, {5, "43560"}}},
        {12, "1", {{12, "1"}, {5, "100"}, {4, "172800"}, {13, "2.5"}}},
        {26, "1", {{26, "1"}, {2, "100000"}, {16, "100"}, {15, "100"}}},
        {8, "1", {{8, "1"}, {7, "0.25"}, {9, "2"}, {3, "1.13649"}}},
        {2, "-2", {{2, "-2"}, {3, "-0.002"}, {1, "-2E-6"}, {16, "-0.002"}, {4, "-0.122047"}}},
    };
    for (const Typed& c : cases) {
        // The window is not reopened between cases, so each one starts from the texts the previous
        // case left and also shows that nothing of them survives in the fields compared.
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(VolumeTest, NegativeValuesReachEveryField)
{
    // The value has to be large enough that no field rounds to a plain 0, which has no sign. Field
    // 22 gets one of the smallest results, -2 / 43560 or about -0.000046, and still shows its
    // minus.
    retype(edit(5), QStringLiteral("-2"));
    for (int i = 1; i <= kFields; ++i) EXPECT_TRUE(text(i).startsWith(QLatin1Char('-'))) << "Edit" << i << " " << text(i).toStdString();
}

TEST_P(VolumeTest, AFieldWrittenByTheNetworkCarriesItsUnroundedValue)
{
    // The cubic yard shows 0, but what it writes back into the cubic inch is the
    // unrounded value, and so are the dry and liquid measures made after it.
    retype(edit(5), localised(QStringLiteral("0.00001")));
    // 0.00001 / 27 is about 0.00000037, shown as 0 in field 6. Times 46656 this unrounded value
    // gives 0.01728 again in field 4; the shown 0 would have wiped it out.
    expectTexts({{6, "0"}, {4, "0.01728"}, {11, "7.5E-5"}, {23, "0.000514"}}, QStringLiteral("0.00001 cu ft"));

    // Typed with the focus, the same field converts its own text.
    retype(edit(6), localised(QStringLiteral("0.0000004")));
    // 0.0000004 × 46656 is 0.0186624, shown as 0.018662, so the typed digits count in full
    // although a written text would have dropped them.
    expectTexts({{6, "0.0000004"}, {4, "0.018662"}}, QStringLiteral("0.0000004 cu yd"));
}

TEST_P(VolumeTest, TheFieldTypedInIsNeverRewritten)
{
    for (int n : {1, 2, 3, 4, 5, 6, 7, 13, 17, 22, 26}) {
        // The value has nine decimals, so a field that is written to six would turn into 0.123457
        // if the network came back round to it.
        retype(edit(n), localised(QStringLiteral("0.123456789")));
        EXPECT_EQ(text(n), localised(QStringLiteral("0.123456789"))) << "Edit" << n;
    }
}

TEST_P(VolumeTest, IncompleteTextsChangeNothing)
{
    retype(edit(16), QStringLiteral("2"));
    retype(edit(16), QStringLiteral("-"));
    // A lone minus is no number yet, so fields 2 and 1 still hold the results of the "2" typed
    // before it.
    expectTexts({{16, "-"}, {2, "2000"}, {1, "0.002"}}, QStringLiteral("a lone minus"));
    // These keys go after the minus already in the field and do not replace it, so the field reads
    // -3. and converts as -3, giving -3000 in field 2.
    typeInto(edit(16), QStringLiteral("3."));
    expectTexts({{16, "-3."}, {2, "-3000"}}, QStringLiteral("a trailing separator"));
}

TEST_P(VolumeTest, EmptyingAnyFieldEmptiesAllFields)
{
    for (int n : {1, 2, 3, 7, 9, 20, 26}) {
        retype(edit(n), QStringLiteral("7"));
        // The field holds a single digit, so one Backspace takes it from a valid number straight
        // to the empty text.
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "after emptying Edit" << n;
    }
}

TEST_P(VolumeTest, PastedNonNumberIsIgnoredSilently)
{
    // The second number is a field fed by the first; its text is compared before and after the
    // paste to see that no conversion ran.
    const struct {
        int field;
        int other;
    } cases[] = {{1, 16}, {16, 2}, {2, 16}, {7, 3}};
    for (const auto& c : cases) {
        retype(edit(c.field), QStringLiteral("1"));
        // Read after the "1" has been converted, so there is a real result that the paste could
        // spoil.
        const QString before = text(c.other);
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        edit(c.field)->selectAll();
        // Pasting over the selection brings the letters in as a whole, in place of the number.
        QTest::keyClick(edit(c.field), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(c.field), QStringLiteral("abc"));
        EXPECT_EQ(text(c.other), before) << "Edit" << c.other << " after pasting into Edit" << c.field;
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST_P(VolumeTest, TooManyCubicCentimetresEraseWhatWasTypedUpToTheCaret)
{
    retype(edit(15), QStringLiteral("1e297"));
    // The erasing keys reach the field after the typing has returned, so the test has to wait. The
    // caret stands at the end of 1e297, so everything before it is the whole text, and the emptied
    // field empties the others.
    ASSERT_TRUE(WaitUntil([&] { return allEmpty(); }))
        << "Edit15 shows \"" << text(15).toStdString() << "\" after its Shift+Home and Backspace";

    // With the caret inside the text only its part before the caret goes; the rest
    // is then converted like any edit.
    retype(edit(16), QStringLiteral("1e97"));
    // The caret goes between the e and the 9. The key 2 makes the text 1e297 with the caret after
    // that 2, so the erasing takes 1e2 and leaves 97.
    edit(16)->setCursorPosition(2);
    QTest::keyClick(edit(16), '2');
    ASSERT_TRUE(showsSoon(16, "97"));
    // The remaining 97 is converted in its own right: 97 × 1000 in field 2, 97 in field 15 and
    // 0.97 in field 26.
    ASSERT_TRUE(showsSoon(2, "97000"));
    expectTexts({{15, "97"}, {26, "0.97"}}, QStringLiteral("the erased exponent"));
}

TEST_P(VolumeTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    retype(edit(15), QStringLiteral("1e300"));
    const auto shown = takeMessages();
    // The keys go in one by one, so 1e3 and 1e30 stand in the field on the way. Exactly one
    // message means that only the complete number is reported.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(VolumeTest, CaptionsHintsAndTabOrder)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de volumen y capacidad"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit(1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("metro cúbico [m³]"));
    EXPECT_EQ(window->caption(2)->text(), QStringLiteral("centímetro cúbico [cm³]"));
    // The same caption in several groups is told apart by its group.
    std::set<QString> names;
    for (int n = 1; n <= 26; ++n) {
        QAccessibleInterface* f = QAccessible::queryAccessibleInterface(edit(n));
        // Captions such as those of quarts and pints occur in more than one group, so a name
        // already in the set means that two fields would be announced alike.
        EXPECT_TRUE(names.insert(f->text(QAccessible::Name)).second) << f->text(QAccessible::Name).toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit(24))->text(QAccessible::Name),
              QStringLiteral("cuarto [qt], EE.UU. seco"));
    // One field column per side of the window, 121 pixels wide.
    for (int n : {15, 4, 3}) EXPECT_EQ(edit(n)->mapTo(window.get(), QPoint()).x(), edit(1)->mapTo(window.get(), QPoint()).x());
    // The positions are mapped to the window before they are compared, because x() alone counts
    // from a field's own parent, which need not be the same for all of them.
    for (int n : {8, 14, 23}) EXPECT_EQ(edit(n)->mapTo(window.get(), QPoint()).x(), edit(9)->mapTo(window.get(), QPoint()).x());
    EXPECT_EQ(edit(1)->width(), 121);
    EXPECT_EQ(window->caption(2)->buddy(), edit(2));
    EXPECT_EQ(window->caption(26)->text(), QStringLiteral("hectolitro[hl]"));
    EXPECT_EQ(window->caption(3)->text(), QStringLiteral("litro de agua a 4 °C [l]"));
    EXPECT_EQ(window->caption(3)->toolTip(), QStringLiteral("equival. anterior a 1964"));
    EXPECT_EQ(edit(3)->toolTip(), QStringLiteral("litro de agua a 4 ºC"));
    EXPECT_EQ(window->caption(12)->toolTip(), QStringLiteral("register ton"));
    EXPECT_EQ(window->caption(3)->palette().color(QPalette::WindowText), colours::teal);
    EXPECT_EQ(window->caption(17)->palette().color(QPalette::WindowText), colours::blue);
    EXPECT_EQ(window->caption(24)->palette().color(QPalette::WindowText), colours::navy);
    std::vector<QString> headings;
    for (auto* box : window->findChildren<QGroupBox*>()) headings.push_back(box->title());
    // Only the presence of the two headings is required; their order and any further group boxes
    // are left open.
    EXPECT_NE(std::find(headings.begin(), headings.end(), QStringLiteral("G.B.")), headings.end());
    EXPECT_NE(std::find(headings.begin(), headings.end(), QStringLiteral("EE.UU.")), headings.end());

    // One more than the fields, to take in the Volver button that ends the chain.
    const std::vector<QString> order = tabOrderFrom(edit(1), kFields + 1);
    const std::vector<QString> expected{"Edit1",  "Edit15", "Edit2",  "Edit26", "Edit16", "Edit4",  "Edit25",
                                        "Edit5",  "Edit6",  "Edit22", "Edit3",  "Edit12", "Edit13", "Edit9",
                                        "Edit8",  "Edit7",  "Edit14", "Edit11", "Edit17", "Edit18", "Edit19",
                                        "Edit20", "Edit21", "Edit10", "Edit24", "Edit23", "Volver"};
    EXPECT_EQ(order, expected);
}

TEST_P(VolumeTest, EnterClosesTheWindowWithOk)
{
    typeInto(edit(9), QStringLiteral("3"));
    // The key goes to a field that holds a number, not to the button, so this shows that Enter
    // closes the window from within the typing.
    QTest::keyClick(edit(9), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
