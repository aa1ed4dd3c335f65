/*
 * Drives the ten illumination fields of TFIlum, where Edit1 is the base and each other field
 * converts through it. The limit on large numbers applies to the fields other than Edit1; a
 * refused number leaves them as they were before the last key. Edit1 has no limit of its own, so
 * there a result that no double can hold ends in the error report. Pasted text that is not a
 * number empties the window, but a number beyond the double range leaves the other values
 * standing.
 */
#include "physical/U_iluminacion.h"
#include "shared_handler_support.h"

#include <QLayout>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class IlluminationTest : public WindowTest<TFIlum> {
protected:
    // Edit4, Edit5 and Edit9 count per square centimetre, hence 0.0001. Edit6 and Edit7 use the
    // square foot, 0.3048 x 0.3048 = 0.09290304, and Edit8 is a quarter of that.
    const std::map<int, QString> kOneLux{
        {1, "1"},          {2, "1"},          {3, "1"},          {4, "0.0001"},        {5, "0.0001"},
        {9, "0.0001"},     {6, "0.09290304"}, {7, "0.09290304"}, {8, "0.02322576"},    {10, "1000"},
    };
};

TOLVEX_WITH_BOTH_SEPARATORS(IlluminationTest);

TEST_P(IlluminationTest, OneLumenPerSquareMetreInEveryUnit)
{
    retype(edit(1), QStringLiteral("1"));
    expectTexts(kOneLux);
}

TEST_P(IlluminationTest, EachFieldTakesTheFactorOfItsTabPosition)
{
    // Edit9 sits between Edit5 and Edit6. Its factor goes with that position: 10000, like its
    // neighbours Edit4 and Edit5, and not the one its number would suggest.
    EXPECT_EQ(tabOrderFrom(edit(1), 11),
              (std::vector<QString>{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit9", "Edit6", "Edit7", "Edit8",
                                    "Edit10", "Volver"}));
    struct Case {
        int field;
        const char* lumensPerSquareMetre;
    };
    // These are the inverses of kOneLux: 1/0.09290304 is 10.7639104167097, and four times that is
    // 43.0556416668389 for Edit8.
    const Case cases[] = {
        {2, "1"},     {3, "1"},     {4, "10000"}, {5, "10000"}, {9, "10000"}, {6, "10.7639104167097"},
        {7, "10.7639104167097"}, {8, "43.0556416668389"}, {10, "0.001"},
    };
    for (const Case& c : cases) {
        retype(edit(c.field), QStringLiteral("1"));
        expectTexts({{1, c.lumensPerSquareMetre}, {c.field, "1"}}, QStringLiteral("1 in Edit%1").arg(c.field));
    }
    // Every field but the one typed in follows: here the nox.
    expectTexts({{2, "0.001"}, {6, "9.290304E-5"}, {7, "9.290304E-5"}, {8, "2.322576E-5"}}, QStringLiteral("the nox"));
}

TEST_P(IlluminationTest, ChangesOutsideTheFieldTypedInAreNotCarried)
{
    retype(edit(1), QStringLiteral("1"));
    edit(7)->setText(QStringLiteral("5"));  // written while the user types in Edit1
    // Had the 5 been carried over, Edit1 would show about 53.82 instead of 1.
    expectTexts({{1, "1"}, {3, "1"}});
}

TEST_P(IlluminationTest, ValuesAboveTheLimitAreRefusedInTheOtherFields)
{
    struct Case {
        int field;
        const char* typed;
        bool refused;
    };
    // The limit looks at the number typed and not at its value in Edit1: 1.6e300 is refused in
    // Edit10, where it is 1.6E297 lux, while 1.5e300 passes in Edit8, where it is about 6.46E301
    // lux.
    const Case cases[] = {
        {7, "1.5e300", false}, {7, "1.6e300", true}, {10, "1.6e300", true}, {8, "1.5e300", false},
        {1, "1e305", false},  // the base field has no limit
    };
    for (const Case& c : cases) {
        open();
        // A known starting value, so an accepted number can be recognised by Edit3 no longer
        // showing 2.
        retype(edit(3), QStringLiteral("2"));
        const QString typed = QString::fromLatin1(c.typed);
        const std::string context = QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field).toStdString();
        // Each key converts, so the fields have already followed 1.6e30 when the last zero
        // arrives. The state to compare with is therefore taken just before that key, not before
        // the typing began.
        const auto before = typeAllButLastThenLast(*window, edit(c.field), typed);
        const auto shown = takeMessages();
        expectNoInfinityShown();
        if (!c.refused) {
            EXPECT_TRUE(shown.empty()) << context;
            EXPECT_NE(text(3), QStringLiteral("2")) << context;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << context;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Número muy grande."));
        EXPECT_EQ(shown[0].text, QStringLiteral("\"") + localised(QStringLiteral("1.6E300")) +
                                     QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno "
                                                    "menor.\nGracias."));
        // The refused text is wholly selected, ready to be typed over.
        EXPECT_EQ(edit(c.field)->selectedText(), text(c.field));
        for (const auto& [n, t] : before) {
            // The refused field already holds the last key, so it differs from the earlier state.
            if (n == c.field) continue;
            EXPECT_EQ(text(n), t) << "Edit" << n << " after " << context;
        }
    }
}

TEST_P(IlluminationTest, ABaseValueWhoseNoxNoDoubleHoldsStopsWithTheErrorReport)
{
    // The last good number on the way is 1e30, which leaves 1E30 in Edit2 and 1E33 in Edit10. With
    // 1e306 the nox would be 1E309, so the conversion stops before those fields are rewritten.
    retype(edit(1), QStringLiteral("1e306"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    // The fields keep what the last number before it gave them.
    expectTexts({{1, "1E306"}, {2, "1E30"}, {10, "1E33"}});
    expectNoInfinityShown();
}

TEST_P(IlluminationTest, TextThatDoesNotConvertEmptiesEveryField)
{
    for (int n : {1, 5}) {
        // Gives the window values to lose; otherwise allEmpty() would hold from the start.
        retype(edit(2), QStringLiteral("3"));
        pasteOver(edit(n), QStringLiteral("abc"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(shown[0].text, QStringLiteral("\"abc\"\nNo es un número válido."));
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(IlluminationTest, TextBeyondTheDoubleRangeIsAnsweredWithItsDescription)
{
    retype(edit(4), QStringLiteral("2"));
    // The form is that of a number, so this takes another path than abc does: the message quotes 0
    // as the value, and the text itself appears in the caption.
    pasteOver(edit(4), QStringLiteral("1e999"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].caption.contains(QStringLiteral("1e999")));
    EXPECT_EQ(shown[0].text, QStringLiteral("\"0\" Es un número demasiado grande para poner aquí.\nPrueba con uno "
                                            "menor.\nGracias."));
    // 2 in Edit4 is 20000 lux, and the failed paste must not disturb it.
    expectTexts({{1, "20000"}, {3, "20000"}});
}

TEST_P(IlluminationTest, EmptyingAnyFieldEmptiesEveryField)
{
    // The cases are the base field, the field that is out of numeric order and the last one.
    for (int n : {1, 9, 10}) {
        retype(edit(n), QStringLiteral("4"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(IlluminationTest, WindowLayout)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Tolvex - Iluminación"));
    EXPECT_EQ(window->size(), QSize(496, 247));
    const QSize needed = window->layout()->minimumSize();
    EXPECT_LE(needed.width(), 496);
    EXPECT_LE(needed.height(), 247);
    EXPECT_EQ(edit(8)->accessibleName(), QStringLiteral("flama"));
}

}  // namespace
