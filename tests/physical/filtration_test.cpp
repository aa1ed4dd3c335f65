/*
 * Drives the filtration-speed window and checks its six flux units, its limit, its error message
 * and its layout. A value typed in any field is carried to lmh in Edit1 and from there compared
 * with the other units. The fixture keeps the texts for one lmh, which serve both as the first
 * conversion and as the state the window returns to after refusing a flux. That return happens a
 * moment after the message, so the emptied fields are checked before waiting for it.
 */
#include "physical/Unidad_filtrado.h"
#include "shared_handler_support.h"

#include <QLayout>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class FiltrationTest : public WindowTest<TForm_filtrado> {
protected:
    // Edit2 and Edit3 are Edit1 times 24 and 8766, the hours in a day and in a year of 365.25
    // days. Edit5 and Edit6 apply the same two factors to Edit4: 0.0245423747798126 × 24 gives
    // 0.589016994715503.
    const std::map<int, QString> kOneLmh{
        {1, "1"}, {2, "24"}, {3, "8766"}, {4, "0.0245423747798126"}, {5, "0.589016994715503"}, {6, "215.138457319837"},
    };
};

TOLVEX_WITH_BOTH_SEPARATORS(FiltrationTest);

TEST_P(FiltrationTest, StartsEmptyAndTheFirstDigitFillsEveryField)
{
    EXPECT_TRUE(allEmpty());
    typeInto(edit(1), QStringLiteral("1"));
    expectTexts(kOneLmh);
}

TEST_P(FiltrationTest, EveryFieldCarriesItsValueToLmh)
{
    struct Case {
        int field;
        const char* typed;
        std::map<int, QString> expected;
    };
    // The typed values are whole numbers, so the direct comparison at the end of the loop works
    // with either separator; a value with decimals would need localised() there.
    const Case cases[] = {
        {2, "24", {{1, "1"}, {3, "8766"}}},
        {3, "8766", {{1, "1"}, {2, "24"}}},
        {4, "1", {{1, "40.7458532017265"}, {5, "24"}, {6, "8766"}}},
        {5, "1", {{1, "1.69774388340527"}, {4, "0.0416666666666667"}}},
        {6, "8766", {{1, "40.7458532017265"}, {4, "1"}, {5, "24"}}},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        retype(edit(c.field), typed);
        expectTexts(c.expected, QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field));
        EXPECT_EQ(text(c.field), typed);
    }
}

TEST_P(FiltrationTest, FluxesAboveTheLimitStartAgainFromOneLmh)
{
    struct Case {
        int field;
        const char* typed;
        bool refused;
    };
    // The limit is on the flux in lmh: 1e200 passes, and 2.5e201 in Edit2 is refused because
    // dividing by 24 still leaves 1.04E200.
    const Case cases[] = {
        {1, "1e200", false}, {1, "2e200", true},
        {2, "2.4e201", false}, {2, "2.5e201", true},  // 1E200 and 1.04E200 lmh
        {4, "1e306", true},  // more lmh than any double holds
    };
    for (const Case& c : cases) {
        open();
        const QString typed = QString::fromLatin1(c.typed);
        const std::string context = QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field).toStdString();
        retype(edit(c.field), typed);
        const auto shown = takeMessages();
        if (!c.refused) {
            EXPECT_TRUE(shown.empty()) << context;
            EXPECT_FALSE(text(6).isEmpty()) << context;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << context;
        EXPECT_EQ(shown[0].kind, MessageKind::Plain);
        EXPECT_EQ(shown[0].text, QStringLiteral("Realmente necesita este número...?"));
        // This window empties all its fields on a refusal, the one typed in included, and it has
        // to be seen before the 1 is put back.
        EXPECT_TRUE(allEmpty()) << context;
        // Waiting for a derived field and not for Edit1 shows that the 1 was converted as well as
        // written.
        ASSERT_TRUE(showsSoon(6, "215.138457319837")) << context;
        expectTexts(kOneLmh, QString::fromStdString(context));
        EXPECT_TRUE(edit(1)->hasFocus());
    }
}

TEST_P(FiltrationTest, TextThatDoesNotConvertIsShownBackAndNothingElseChanges)
{
    for (int n : {1, 4}) {
        open();
        typeInto(edit(1), QStringLiteral("1"));
        // The text holds both a comma and a point, so it is no valid number under either separator
        // setting.
        pasteOver(edit(n), QStringLiteral("1,2.3"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(shown[0].text, QStringLiteral("\"1,2.3\"\nNo es un número válido."));
        for (const auto& [m, t] : kOneLmh) {
            // The pasted field keeps the rejected text, so the other five are compared with their
            // one-lmh values.
            if (m == n) continue;
            EXPECT_EQ(text(m), localised(t)) << "Edit" << m;
        }
    }
}

TEST_P(FiltrationTest, EmptyingAnyFieldEmptiesEveryField)
{
    for (int n : {1, 3, 6}) {
        retype(edit(n), QStringLiteral("4"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(FiltrationTest, WindowLayout)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Velocidad de Filtrado (Filtration Speed)"));
    EXPECT_EQ(window->size(), QSize(620, 184));
    const QSize needed = window->layout()->minimumSize();
    EXPECT_LE(needed.width(), 620);
    EXPECT_LE(needed.height(), 184);
    // Seven stops: the six fields in numeric order, then the button.
    EXPECT_EQ(tabOrderFrom(edit(1), 7), (std::vector<QString>{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                                                                "Volver"}));
    EXPECT_EQ(edit(6)->accessibleName(), QStringLiteral("gfy (gallon/(square foot year))"));
}

}  // namespace
