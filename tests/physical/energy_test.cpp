// The energy window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidadenergia.h"
#include "support/test_support.h"
#include "window_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class EnergyTest : public WindowTest<TFormEnergia> {
};

TOLVEX_WITH_BOTH_SEPARATORS(EnergyTest);

// One input with the texts expected from it; fields that the map does not name are not compared.
struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

TEST_P(EnergyTest, EveryUnitUnrounded)
{
    // Results keep up to 15 significant digits and no fixed number of decimals, so very small
    // values stay visible: one joule is 3.77672671473306E-7 in Edit29. Changing a constant, or the
    // order in which factors are multiplied, can alter the last digit and fail a case.
    const Typed cases[] = {
        {1, "1",
         {{2, "1"}, {9, "1"}, {3, "10000000"}, {5, "0.000277777777777778"}, {16, "0.238920081232828"},
          {6, "6.24149596175211E18"}, {26, "2.29370950169161E17"}, {10, "0.101971621297793"},
          {12, "0.737561033175495"}, {13, "8.85073239810594"}, {14, "9.86923266716013"},
          {29, "3.77672671473306E-7"}}},
        // The metric horsepower-hour from joules goes through the window's own printed
        // constants, 1/3600 × 0.0133333333333333 × 0.101971621297793, left to right.
        {1, "4184", {{29, "0.00158018245744431"}}},
        {19, "1", {{1, "105506000"}, {28, "1E-10"}, {18, "100000"}}},
        {4, "1", {{1, "3600000"}, {5, "1000"}}},
        // The metric horsepower-hour: 3600 s of 75 kgf·m/s.
        {29, "1", {{1, "2647795.5"}, {10, "270000"}}},
        {28, "1", {{1, "1.05506E18"}, {19, "10000000000"}}},
        {27, "1", {{1, "89870000000000"}}},
        {26, "1", {{1, "4.35975E-18"}}},
        // The coulomb-volt and the newton-metre are the joule: the same text.
        {2, "5", {{1, "5"}, {9, "5"}, {3, "50000000"}}},
        {16, "1", {{1, "4.1855"}, {2, "4.1855"}, {9, "4.1855"}}},
        {9, "-2", {{1, "-2"}, {2, "-2"}, {3, "-20000000"}}},
        // No magnitude guard.
        {1, "1e280", {{6, "6.24149596175211E298"}, {3, "1E287"}}},
    };
    for (const Typed& c : cases) {
        // Only the separator of the typed keys is adapted here; the expected texts are handed over
        // in their decimal-point form.
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(EnergyTest, QuadFollowsTheThermAsTyped)
{
    // All 14 digits must reach Edit28 unchanged, with just the exponent moved by ten places. One
    // therm is 1E-10 there, so the value needs no detour through the joules in Edit1.
    retype(edit(19), localised(QStringLiteral("0.12345678901234")));
    expectTexts({{28, "1.2345678901234E-11"}, {19, "0.12345678901234"}, {1, "13025431.9815359"}});
}

TEST_P(EnergyTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // One joule is about 6.24E18 in Edit6, so 1e300 would give 6.24E318, above the largest double
    // of about 1.8E308. The 1e280 accepted earlier stays below it, at 6.24E298.
    retype(edit(1), QStringLiteral("1e300"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(EnergyTest, PastedNonNumberAndEmptyFields)
{
    retype(edit(12), QStringLiteral("3"));
    // The text begins with a valid digit, which checks that the whole of it has to be a number and
    // that the 3 is not taken alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("3 J"));
    edit(12)->selectAll();
    QTest::keyClick(edit(12), Qt::Key_V, Qt::ControlModifier);
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_TRUE(allEmpty());
    EXPECT_FALSE(window->parseFailed());

    // Edit2 repeats the joules and Edit28 can follow the therm, so both are emptied here as
    // sources in their own right.
    for (int n : {1, 2, 28}) {
        retype(edit(n), QStringLiteral("7"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "after emptying Edit" << n;
    }
}

TEST_P(EnergyTest, DeleteMakesAFieldActive)
{
    retype(edit(4), QStringLiteral("12"));
    edit(5)->setFocus();
    QTest::keyClick(edit(5), Qt::Key_Right);
    // The Right key moved the caret but left Edit4 active, so moving through a field does not make
    // it the source of a conversion.
    EXPECT_EQ(window->activeEdit(), edit(4));
    // The caret goes back to the start because Right may have moved it; Delete must take the 1 of
    // 12000 and not a zero.
    edit(5)->setCursorPosition(0);
    QTest::keyClick(edit(5), Qt::Key_Delete);  // 12000 -> 2000 Wh
    expectTexts({{5, "2000"}, {1, "7200000"}, {4, "2"}});
}

TEST_P(EnergyTest, LayoutCaptionsHintsAndTabOrder)
{
    // The sequence names each of the 29 fields once, but not in numeric order: 26 to 29 sit among
    // lower numbers, such as 26 between 5 and 6. A field added or moved in the window needs its
    // place changed here too.
    ExpectWindowLayout(*window, QStringLiteral("Unidades de energía - trabajo - cant. de calor"), QSize(735, 400),
                       {1, 2, 3, 4, 5, 26, 6, 7, 8, 27, 9, 10, 11, 29, 12, 13, 14, 15, 22, 23, 28, 16, 17, 18, 19, 20,
                        21, 24, 25, 0});
    EXPECT_EQ(window->caption(26)->text(), QStringLiteral("hartree"));
    EXPECT_EQ(window->caption(14)->text(), QStringLiteral("atm.cm³"));
    EXPECT_EQ(window->caption(27)->toolTip(), QStringLiteral("según E=mC^2"));
    // The colour is read from the palette of the caption, so colouring it by other means could
    // leave this check behind.
    EXPECT_EQ(window->caption(27)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(window->caption(22)->toolTip(), QStringLiteral("barril de petróleo equivalente"));
    EXPECT_EQ(window->caption(23)->toolTip(), QStringLiteral("tonelada de petróleo equivalente"));
    EXPECT_EQ(window->caption(24)->toolTip(), QStringLiteral("tonelada de carbón equivalente"));
    EXPECT_EQ(window->caption(28)->toolTip(), QStringLiteral("cuadrillón (1E15 BTU)"));
    EXPECT_EQ(window->caption(25)->palette().color(QPalette::WindowText), colours::black);
}

}  // namespace
