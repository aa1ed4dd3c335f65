// The mass window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidadmasa.h"
#include "support/test_support.h"
#include "window_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Types and pastes into the mass window and compares the texts that the other fields then show. A
// number typed in one field goes through kilograms (Edit2) and out to the other units, so the
// cases start from several fields to test both directions. Numbers too large for the oxygen scale
// end in a warning box and an empty window, and those beyond the double range in an error report.
// Several tests keep one window for all their rows, so each row also starts from what the row
// before left.
class MassTest : public WindowTest<TFormMasa> {
protected:
    // Takes the recorded messages, so a later check starts from an empty record. A failed ASSERT
    // here leaves this helper, not the test that called it.
    void expectGuardBox()
    {
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner, window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Ohhhh!"));
        EXPECT_EQ(shown[0].text, QStringLiteral("No puedo procesar este numerito...\n¿probamos con otro?"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(MassTest);

struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

// Sixteen pounds show the way through kilograms: 16 x 0.45359237 = 7.25747792 kg, which comes back
// out as 256 in Edit17 and 16 / 14 = 1.14285714285714 in Edit30.
TEST_P(MassTest, EveryUnitShowsItsUnroundedValue)
{
    const Typed cases[] = {
        {2, "1",
         {{1, "0.001"}, {3, "1000"}, {25, "1000000"}, {4, "0.101971621297793"}, {14, "2.20462262184878"},
          {17, "35.2739619495804"}, {5, "6.02213737699784E26"}, {6, "6.02406009602352E26"},
          {7, "5.97539333026596E26"}, {9, "0.000984206527611061"}, {10, "0.00110231131092439"},
          {11, "0.0196841305522212"}, {12, "0.0220462262184878"}, {13, "0.068521779647661"},
          {24, "0.101971621297793"}, {15, "2.679228880719"}, {16, "32.150746568628"}, {18, "257.205972549024"},
          {19, "564.383391193287"}, {20, "643.01493137256"}, {21, "771.617917647072"}, {22, "4873.36559501357"},
          {23, "15432.3583529414"}, {28, "0.00874850246765387"}, {29, "0.0612395172735771"},
          {30, "0.15747304441777"}}},
        // The avogram is 1/N_A gram: one kilogram is N_A thousand avograms.
        {2, "1", {{8, "6.02279023826158E26"}}},
        {8, "1", {{2, "1.66036E-27"}, {3, "1.66036E-24"}}},
        {30, "1", {{2, "6.35029318"}, {14, "14"}, {30, "1"}}},
        {13, "1", {{2, "14.5939"}}},
        {14, "16", {{2, "7.25747792"}, {17, "256"}, {30, "1.14285714285714"}}},
        {1, "2.5", {{2, "2500"}, {3, "2500000"}, {10, "2.75577827731097"}}},
        {23, "7000", {{14, "1"}, {2, "0.45359237"}}},
        {2, "-3", {{1, "-0.003"}, {14, "-6.61386786554633"}, {5, "-1.80664121309935E27"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(MassTest, TheFieldTypedInIsNeverRewritten)
{
    // Eighteen decimals are more than the 15 significant digits of a computed text: a field
    // written back from its value would show 0.123456789012346.
    for (int n : {1, 2, 5, 8, 13, 25, 30}) {
        retype(edit(n), localised(QStringLiteral("0.123456789012345678")));
        EXPECT_EQ(text(n), localised(QStringLiteral("0.123456789012345678"))) << "Edit" << n;
    }
}

TEST_P(MassTest, OxygenScaleGuardEmptiesTheWindow)
{
    // Just under the guard: 1.66e273 kg is 9.99994E299 on the oxygen scale.
    retype(edit(2), localised(QStringLiteral("1.66e273")));
    expectTexts({{6, "9.99993975939904E299"}, {30, "2.61405253733498E272"}});

    // 1.67e273 kg, typed as kilograms, tonnes and grams; and the example of 1E280 kg.
    const std::pair<int, const char*> over[] = {{2, "1.67e273"}, {1, "1.67e270"}, {3, "1.67e276"}, {2, "1E280"}};
    // The limit lies between the two neighbours: 1.66e273 kg stays below 1E300 on the oxygen
    // scale, while 1.67e273 x 6.02406E26 is about 1.006E300.
    for (const auto& [n, keys] : over) {
        retype(edit(n), localised(QString::fromLatin1(keys)));
        expectGuardBox();
        EXPECT_TRUE(allEmpty()) << "after Edit" << n;
        // The focus goes to the kilograms whichever field was typed in.
        EXPECT_EQ(window->activeEdit(), edit(2));
        // The window goes on working from any field.
        retype(edit(30), QStringLiteral("1"));
        expectTexts({{2, "6.35029318"}, {14, "14"}});
    }
}

TEST_P(MassTest, NoGuardWhileTypingInTheGuardedField)
{
    retype(edit(6), QStringLiteral("1e280"));
    // The typed e is shown in upper case.
    EXPECT_EQ(text(6), QStringLiteral("1E280"));
    expectTexts({{2, "1.66001E253"}, {5, "9.99680826719019E279"}});
}

TEST_P(MassTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // The carbon-scale unit comes before the guarded field and leaves the double range first.
    retype(edit(2), QStringLiteral("1e290"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
    // A field whose factor to kilograms is large.
    retype(edit(9), QStringLiteral("1e306"));
    // One unit of Edit9 is about 1016 kg, so here the kilograms themselves overflow, at about
    // 1.016E309.
    ASSERT_EQ(takeMessages().size(), 1u);
    expectNoInfinityShown();
}

TEST_P(MassTest, EmptyOrIncompleteTexts)
{
    retype(edit(14), QStringLiteral("2"));
    retype(edit(14), QStringLiteral("-"));
    // A lone minus is not yet a number, so the kilograms of the two pounds typed before stay.
    expectTexts({{14, "-"}, {2, "0.90718474"}});
    // typeInto adds to the minus already there, giving "-1.", which is read as -1 despite the open
    // separator.
    typeInto(edit(14), localised(QStringLiteral("1.")));
    expectTexts({{14, "-1."}, {2, "-0.45359237"}});
    for (int n : {2, 14, 30}) {
        retype(edit(n), QStringLiteral("7"));
        // The text is one character long, so a single Backspace empties it.
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "after emptying Edit" << n;
    }
}

TEST_P(MassTest, PastedNonNumberEmptiesEveryField)
{
    for (int n : {2, 17}) {
        retype(edit(n), QStringLiteral("3"));
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        edit(n)->selectAll();
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
        EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("\"abc\"\n"))) << shown[0].text.toStdString();
        EXPECT_TRUE(allEmpty()) << "after pasting into Edit" << n;
        // The failure must not outlast its message, or the number typed next would not spread to
        // the other fields.
        EXPECT_FALSE(window->parseFailed());
        retype(edit(n), QStringLiteral("1"));
        // Looks at a field other than the one typed in: Edit1 when that was the kilograms,
        // otherwise Edit2.
        EXPECT_FALSE(text(n == 2 ? 1 : 2).isEmpty());
    }
}

TEST_P(MassTest, LayoutCaptionsAndTabOrder)
{
    EXPECT_EQ(window->activeEdit(), edit(1));
    ExpectWindowLayout(*window, QStringLiteral("Unidades de masa"), QSize(730, 383),
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 28, 29,
                        30, 0, 25});
    EXPECT_EQ(window->caption(5)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(window->caption(29)->palette().color(QPalette::WindowText), colours::teal);
    EXPECT_EQ(window->caption(22)->text(), QStringLiteral("carat troy"));
    for (int n = 1; n <= 30; ++n) {
        // The numbering has gaps: 26 and 27 do not occur in the tab order above, and edit() gives
        // null for a missing field.
        if (!edit(n)) continue;
        EXPECT_EQ(text(n), QStringLiteral("0")) << "Edit" << n;
    }
}

TEST_P(MassTest, EnterClosesTheWindow)
{
    typeInto(edit(12), QStringLiteral("3"));
    QTest::keyClick(edit(12), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
