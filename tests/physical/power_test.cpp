/*
 * Types or pastes numbers into one field of the power window and checks what the linked fields
 * show afterwards. Each typed value is carried to the watts in Edit1, and the remaining units
 * follow from there or from a neighbouring field of the same kind. Further tests cover text that
 * cannot be used: dropped keys, results beyond the limit, pasted non-numbers and emptied fields.
 * Messages are recorded rather than shown, so a test collects them with takeMessages after the
 * keys that cause them.
 */
#include "physical/Unidadpotencia.h"
#include "shared_handler_support.h"

#include <QLayout>
#include <QPushButton>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class PowerTest : public WindowTest<TFormPotencia> {};

TOLVEX_WITH_BOTH_SEPARATORS(PowerTest);

TEST_P(PowerTest, OneWattInEveryUnit)
{
    retype(edit(1), QStringLiteral("1"));
    expectTexts({{2, "0.001"},
                 {3, "1E-6"},
                 {4, "3600"},
                 {5, "60"},
                 {6, "1"},
                 {7, "367.097836672054"},
                 {8, "6.11829727786757"},
                 {9, "0.101971621297793"},
                 {10, "0.00134102006031908"},
                 {11, "0.0013596216173039"},
                 {17, "0.737561033175495"},
                 {18, "35529.2376017765"},
                 {19, "592.153960029608"},
                 {20, "9.86923266716014"},
                 {21, "0.860112292438179"},
                 {23, "0.000238920081232828"},
                 {24, "3.41212822019601"},
                 {26, "0.000947813394498891"}},
                QStringLiteral("1 W"));
    EXPECT_TRUE(takeMessages().empty());
}

// The typed amounts are mostly chosen to cancel the time unit: 3600 per hour and 60 per minute are
// both one per second, so the watts column shows the bare factor. For example, 3600 in Edit7 and
// 60 in Edit8 both give 9.80665.
TEST_P(PowerTest, EveryFieldCarriesItsValueToWatts)
{
    struct Case {
        int field;
        const char* typed;
        const char* watts;
    };
    const Case cases[] = {
        {2, "1", "1000"},         {3, "2", "2000000"},   {4, "3600", "1"},          {5, "30", "0.5"},
        {6, "12.5", "12.5"},      {7, "3600", "9.80665"}, {8, "60", "9.80665"},      {9, "1", "9.80665"},
        {10, "1", "745.701"},     {11, "1", "735.49875"}, {12, "3600", "0.112985"},  {13, "60", "0.112985"},
        {14, "1", "0.112985"},    {15, "3600", "1.35582"}, {16, "60", "1.35582"},    {17, "1", "1.35582"},
        {18, "3600", "0.101325"}, {19, "60", "0.101325"}, {20, "1", "0.101325"},     {21, "3600", "4185.5"},
        {22, "60", "4185.5"},     {23, "1", "4185.5"},    {24, "3600", "1055.06"},   {25, "60", "1055.06"},
        {26, "1", "1055.06"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        retype(edit(c.field), typed);
        const QString context = QStringLiteral("%1 typed into Edit%2").arg(typed).arg(c.field);
        // Besides the watts and their copy in Edit6, the source field is checked too: the update
        // must not write a recalculated number over the text being typed.
        expectTexts({{1, c.watts}, {6, c.watts}, {c.field, c.typed}}, context);
    }
    expectNoInfinityShown();
    EXPECT_TRUE(takeMessages().empty());
}

TEST_P(PowerTest, ChainedFieldsFollowTheValueTypedIntoTheirSource)
{
    // kgf·m/min typed: kgf·m/s and the metric horsepower come from it, not from the watts.
    retype(edit(8), QStringLiteral("1"));
    // One per minute is 60 per hour and 1/60 per second, and that last value divided by 75 gives
    // the 0.000222222222222222 of Edit11.
    expectTexts({{1, "0.163444166666667"}, {4, "588.399"}, {7, "60"}, {8, "1"}, {9, "0.0166666666666667"},
                 {11, "0.000222222222222222"}});
    // lbf·in/hour typed: the minute, second and lbf·ft fields chain from it.
    retype(edit(12), QStringLiteral("7200"));
    // 7200 per hour becomes 120 per minute and 2 per second. Dividing each by 12 gives the foot
    // fields 600, 10 and 0.166666666666667, and 2 times 0.112985 gives 0.22597 W.
    expectTexts({{13, "120"}, {14, "2"}, {15, "600"}, {16, "10"}, {17, "0.166666666666667"}, {1, "0.22597"}});
    // kcal/hour typed: kcal/min and kcal/s chain from it.
    retype(edit(21), QStringLiteral("36"));
    expectTexts({{22, "0.6"}, {23, "0.01"}, {1, "41.855"}});
}

TEST_P(PowerTest, RefusedKeysAreDroppedWithoutAMessage)
{
    // The letter, the plus, the space and the first minus are dropped, one of the two separators
    // is kept, and the second e is dropped. The minus after the exponent mark stays, because it is
    // valid there. That leaves 12.5E-1, or 1.25, which is 1250000 W.
    retype(edit(3), QStringLiteral("1a+ -2,.5e-e1"));
    EXPECT_EQ(text(3), localised(QStringLiteral("12.5E-1")));
    expectTexts({{1, "1250000"}, {6, "1250000"}});
}

TEST_P(PowerTest, JoulePerSecondShowsTheWattTextAsTyped)
{
    // These three spellings would turn into 1000, 7 and 2.5 if the number were formatted again, so
    // they show that Edit6 gets the text itself.
    for (const char* typed : {"1E3", "007", "2.50"}) {
        retype(edit(1), QString::fromLatin1(typed));
        EXPECT_EQ(text(6), localised(QString::fromLatin1(typed)));
    }
    expectTexts({{2, "0.0025"}});
}

TEST_P(PowerTest, TooMuchPowerIsRefusedAtTheLimitOfTheAtmosphereField)
{
    struct Case {
        int field;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {1, "2.8e295", false},  // 9.95E299 atm·cm³/h: within the limit
        {1, "2.9e295", true},   // 1.03E300 atm·cm³/h
        {1, "1e304", true},     // an atm·cm³/h value no double can hold
        {2, "2.9e292", true},   // through the shared handler
        {3, "1e303", true},     // watts that no double can hold
        {18, "1e305", false},   // typed into the guarded field itself: no guard
    };
    for (const Case& c : cases) {
        // A new window for each case keeps the numbers and focus left by a refused value out of
        // the next one.
        open();
        const QString typed = QString::fromLatin1(c.typed);
        retype(edit(c.field), typed);
        const auto shown = takeMessages();
        if (!c.refused) {
            EXPECT_TRUE(shown.empty()) << c.typed;
            // The exponent mark is typed in lower case but shown as E, hence the upper-case
            // comparison.
            EXPECT_EQ(text(c.field), localised(typed).toUpper());
            EXPECT_FALSE(text(1).isEmpty());
            expectNoInfinityShown();
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below read shown[0], which does not exist
        // if no message came.
        ASSERT_EQ(shown.size(), 1u) << c.typed;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner, window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Vaya!"));
        EXPECT_EQ(shown[0].text, QStringLiteral("Demasiada potencia... guapo"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(allEmpty()) << c.typed;
        // The window goes on with the next number typed.
        typeInto(edit(1), QStringLiteral("5"));
        expectTexts({{1, "5"}, {2, "0.005"}, {6, "5"}, {18, "177646.188008882"}}, typed);
    }
}

TEST_P(PowerTest, TextThatDoesNotConvertIsShownBackAndNothingElseChanges)
{
    for (int n : {1, 5, 18}) {
        for (const char* pasted : {"abc", "1e999"}) {
            open();
            retype(edit(2), QStringLiteral("1"));
            // Pasting is needed here: typed letters such as the a of "abc" are dropped before they
            // reach the field. "1e999" is well formed but too large for a double.
            pasteOver(edit(n), QString::fromLatin1(pasted));
            const auto shown = takeMessages();
            ASSERT_EQ(shown.size(), 1u) << pasted << " in Edit" << n;
            EXPECT_EQ(shown[0].kind, MessageKind::Ownerless);
            EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
            EXPECT_EQ(shown[0].text, QStringLiteral("\"%1\"\nNo es un número válido.").arg(QLatin1String(pasted)));
            EXPECT_EQ(shown[0].icon, MessageIcon::Information);
            // The bad text stays selected, so the next key replaces it.
            EXPECT_EQ(edit(n)->selectedText(), QString::fromLatin1(pasted));
            const std::map<int, QString> kept{{1, "1000"}, {2, "1"}, {3, "0.001"}, {5, "60000"}, {18, "35529237.6017765"}};
            for (const auto& [m, t] : kept) {
                // The field pasted into now holds the bad text; the others must still show the 1
                // kW typed before.
                if (m == n) continue;
                EXPECT_EQ(text(m), localised(t)) << "Edit" << m << " after " << pasted << " in Edit" << n;
            }
        }
    }
}

TEST_P(PowerTest, EmptyingAnyFieldEmptiesEveryField)
{
    for (int n : {1, 6, 26}) {
        retype(edit(n), QStringLiteral("4"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(PowerTest, EditWithoutAKeyAfterAnUpdateWaitsForTheNextKey)
{
    retype(edit(1), QStringLiteral("1"));
    edit(5)->setFocus();
    edit(5)->selectAll();
    edit(5)->insert(QStringLiteral("120"));  // as a paste with the mouse
    EXPECT_EQ(text(1), QStringLiteral("1"));
    // This key is added after the inserted 120, and the whole text is then converted: 1200 per
    // minute is 20 W.
    QTest::keyClick(edit(5), Qt::Key_0);
    expectTexts({{5, "1200"}, {1, "20"}, {2, "0.02"}});
}

TEST_P(PowerTest, WindowLayout)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de potencia"));
    EXPECT_EQ(window->size(), QSize(733, 369));
    const QSize needed = window->layout()->minimumSize();
    EXPECT_LE(needed.width(), 733);
    EXPECT_LE(needed.height(), 369);
    std::vector<QString> expected;
    for (int n = 1; n <= 26; ++n) expected.push_back(QStringLiteral("Edit%1").arg(n));
    expected.push_back(QStringLiteral("Volver"));
    // The count of 27 is the 26 fields plus the button that closes the window.
    EXPECT_EQ(tabOrderFrom(edit(1), 27), expected);
    EXPECT_EQ(edit(11)->accessibleName(), QStringLiteral("HP (métrico)"));
    for (int n = 1; n <= 26; ++n) EXPECT_EQ(text(n), QStringLiteral("0"));
    auto* back = window->findChild<QPushButton*>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isDefault());
}

}  // namespace
