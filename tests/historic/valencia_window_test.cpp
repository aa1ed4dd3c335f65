/*
 * Drives the Valencia units window by keyboard and checks what the other fields and memos then
 * show. Typing in one field fills the other units of its group, and a group with a memo also gets
 * the amount broken down into whole units. Fields are reached by number, and typeIn first turns to
 * the page that holds the field. Steps within a test share one window, so later checks often rest
 * on figures left by earlier typing. Messages are collected with takeMessages, which also empties
 * the list for the next check.
 */
#include "historic/Unidadvalencia.h"
#include "core/tool_registry.h"
#include "historic/register.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QRegularExpression>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class ValenciaTest : public WindowTest<TFormValencia> {
protected:
    // Shows the page that holds the field, as a user clicks its tab first.
    NumericEdit* onPage(int n)
    {
        // A field on a page that is not current is hidden, and a hidden widget cannot hold the
        // keyboard focus, so the page has to change before keys are sent.
        QTabWidget* pages = window->pages();
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(edit(n))) pages->setCurrentIndex(i);
        return edit(n);
    }
    void typeIn(int n, const QString& keys) { retype(onPage(n), keys); }
    QString memoText(int n) const { return window->memo(n)->toPlainText(); }
    // Expected memos are written with | for a line break. The by-value parameter lets replace()
    // work on a copy.
    static QString lines(QString text) { return text.replace(QLatin1Char('|'), QLatin1Char('\n')); }
};

// TEST_P bodies run only once instantiated. Expected fractions are written with a decimal point,
// so a direct comparison has to pass them through localised() first.
TOLVEX_WITH_BOTH_SEPARATORS(ValenciaTest);

TEST_P(ValenciaTest, OpensWithEveryFieldAtZeroOnTheLengthPage)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades Antiguas de Valencia"));
    EXPECT_EQ(window->size(), QSize(541, 404));
    EXPECT_EQ(window->pages()->tabText(window->pages()->currentIndex()), QStringLiteral("Longitud"));
    for (int i = 1; i <= 48; ++i) EXPECT_EQ(text(i), QStringLiteral("0")) << "Edit" << i;
    // Field numbers end at 48, and edit() gives null beyond that.
    EXPECT_EQ(edit(49), nullptr);
    for (int m = 1; m <= 4; ++m) EXPECT_TRUE(memoText(m).isEmpty()) << "Memo" << m;
    const QStringList tabs{"Longitud", "Agrarias", "Superficie", "Volumen", "Peso", "Líquidos"};
    ASSERT_EQ(window->pages()->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(window->pages()->tabText(i), tabs[i]);
    EXPECT_EQ(edit(10)->toolTip(), QStringLiteral("Fanega superficial de 1012 ½ varas valencianas cuadradas"));
    EXPECT_EQ(edit(15)->accessibleName(), QStringLiteral("Vara ²"));
}

TEST_P(ValenciaTest, OneMetreGivesTheOldLengthsAndTheirMixedSum)
{
    // One metre is 1/0.906 varas, or 476.82119 líneas at 432 to the vara. Past the whole vara
    // 44.82119 remain: no palmo of 108, one cuarto of 27, one dedo of 9, then 8 líneas, with
    // 0.82119 cut to 821 thousandths.
    typeIn(1, "1");
    expectTexts({{2, "1.1037527593819"},
                 {3, "3.31125827814569"},
                 {4, "4.41501103752759"},
                 {6, "39.7350993377483"},
                 {5, "52.9801324503311"},
                 {7, "476.82119205298"},
                 {8, "5721.85430463576"}});
    EXPECT_EQ(memoText(1), lines("1 vara,|0 palmos,|1 cuarto,|1 dedo,|8 líneas,|821 milésimas de línea."));
}

TEST_P(ValenciaTest, OneVaraGoesBackToTheMetreAndOnToTheOtherUnits)
{
    typeIn(2, "1");
    expectTexts({{1, "0.906"}, {2, "1"}, {3, "3"}, {4, "4"}, {8, "5184"}});
    EXPECT_EQ(memoText(1), lines("1 vara,|0 palmos,|0 cuartos,|0 dedos,|0 líneas,|0 milésimas de línea."));
    // The field being typed in keeps its text as the user goes on.
    typeInto(edit(2), ".5");
    // typeInto adds to the text already there, so the field reads 1.5, and 1.5 x 0.906 gives 1.359
    // metres.
    expectTexts({{1, "1.359"}, {2, "1.5"}, {4, "6"}});
}

TEST_P(ValenciaTest, EveryPageConvertsItsExample)
{
    struct Case {
        int field;
        const char* typed;
        std::map<int, QString> expected;
        int memo;
        const char* memoText;
    };
    // A memo number of 0 means that the row has no memo to check. The row for field 10 agrees with
    // its tooltip: 1012.5 square varas x 0.906 x 0.906 = 831.09645.
    const Case cases[] = {
        {26, "1", {{27, "1.34466904397699"}}, 3,
         "1 vara cúbica,|22 palmos cúbicos,|3 cuartos cúbicos,|20 dedos cúbicos,|465 líneas cúbicas,|"
         "766 milésimas de línea cúbica."},
        {18, "1", {{19, "1.21827015384316"}}, 2,
         "1 vara cuadrada,|3 palmos cuadrados,|7 cuartos cuadrados,|7 dedos cuadrados,|72 líneas cuadradas,|"
         "449 milésimas de línea cuadrada."},
        {34, "1", {{35, "0.001"}, {39, "0.0028169014084507"}}, 4,
         "0 libras,|0 onzas,|0 cuartas,|180 milésimas de cuarta."},
        {39, "1", {{34, "355"}, {35, "0.355"}, {40, "16"}}, 4, "1 libra,|0 onzas,|0 cuartas,|0 milésimas de cuarta."},
        {17, "1", {{9, "100"}}, 0, ""},
        {10, "1", {{9, "831.09645"}, {11, "4"}, {13, "48"}}, 0, ""},
        {43, "1", {{44, "0.0928505106778087"}, {45, "1.48560817084494"}}, 0, ""},
        {46, "1", {{47, "0.0838222967309304"}, {48, "0.335"}}, 0, ""},
        {48, "1", {{46, "2.98507462686567"}}, 0, ""},
    };
    for (const Case& c : cases) {
        typeIn(c.field, QString::fromLatin1(c.typed));
        expectTexts(c.expected, QStringLiteral("Edit%1").arg(c.field));
        if (c.memo) {
            EXPECT_EQ(memoText(c.memo), lines(QString::fromUtf8(c.memoText))) << "Edit" << c.field;
        }
    }
}

TEST_P(ValenciaTest, NegativeLengthHasARoundedDownVaraCountAndPositiveRest)
{
    // Rounding the varas down keeps the rest positive: -1.10375 is -2 varas plus 0.89625, and
    // 0.89625 x 4 = 3.585 gives 3 palmos.
    typeIn(1, "-1");
    EXPECT_EQ(text(2), localised("-1.1037527593819"));
    EXPECT_TRUE(memoText(1).startsWith(QStringLiteral("-2 varas,\n3 palmos,"))) << memoText(1).toStdString();
}

TEST_P(ValenciaTest, DeletingAFieldEmptiesOnlyItsGroup)
{
    typeIn(1, "2");
    typeIn(34, "3");
    const QString gram = text(39);
    // Clearing a derived field must act like clearing the metre field. The group is refilled in
    // each round because the deletion before it left it empty.
    for (int n : {5, 1}) {
        typeIn(1, "2");
        onPage(n)->selectAll();
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(text(i).isEmpty()) << "Edit" << i << " after clearing Edit" << n;
        EXPECT_TRUE(memoText(1).isEmpty());
        EXPECT_EQ(text(39), gram);
        EXPECT_FALSE(memoText(4).isEmpty());
        EXPECT_EQ(text(9), QStringLiteral("0"));
    }
    // The Delete key clears as well, in a group with no text box.
    typeIn(44, "1");
    edit(44)->selectAll();
    QTest::keyClick(edit(44), Qt::Key_Delete);
    for (int i = 43; i <= 45; ++i) EXPECT_TRUE(text(i).isEmpty()) << "Edit" << i;
    EXPECT_EQ(text(46), QStringLiteral("0"));
}

TEST_P(ValenciaTest, IncompleteTextsWaitAndRefusedKeysAreDropped)
{
    typeIn(1, "-");
    EXPECT_EQ(text(1), QStringLiteral("-"));
    EXPECT_EQ(text(2), QStringLiteral("0"));
    // Of these four keys the field takes just the 5, which completes the waiting minus sign to -5.
    typeInto(edit(1), "x+ 5");
    EXPECT_EQ(text(1), QStringLiteral("-5"));
    // The literal has 15 significant digits and ends in a zero that the field does not show, so
    // the pattern strips it.
    EXPECT_EQ(text(4), localised("-22.0750551876380").remove(QRegularExpression("0$")));
    typeIn(3, ",");
    EXPECT_EQ(text(3), localised("."));
    EXPECT_EQ(text(1), QStringLiteral("-5"));
    // The lone separator was no number yet, so the metre kept -5. Now 0.5 of a unit that goes 3 to
    // the vara gives 0.5 / 3 x 0.906 = 0.151.
    typeInto(edit(3), "5");
    expectTexts({{1, "0.151"}, {2, "0.166666666666667"}});
}

TEST_P(ValenciaTest, PastedTextThatIsNoNumberIsReportedAndChangesNothing)
{
    typeIn(1, "1");
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    retype(onPage(3), QString());
    QTest::keyClick(edit(3), Qt::Key_V, Qt::ControlModifier);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(messages[0].text, QStringLiteral("\"abc\"\nNo es un número válido."));
    expectTexts({{1, "1"}, {2, "1.1037527593819"}, {8, "5721.85430463576"}});
}

TEST_P(ValenciaTest, QuantitiesBeyondTheDoubleRangeAreReportedNeverShown)
{
    typeIn(26, "1e30");
    const QString before = text(33);
    // The added 0 turns 1e30 into 1e300. A cubic vara holds 5184 cubed, about 1.39e11, cubic
    // points, so the result would be near 1.87e311, past the double limit of about 1.8e308.
    typeInto(edit(26), "0");  // the cubic point no longer fits in a double
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
    // The other fields keep the figures for 1e30, even field 27, whose own new value would have
    // fitted.
    EXPECT_EQ(text(33), before);
    EXPECT_EQ(text(27), localised("1.34466904397699E30"));

    typeIn(42, "1e308");  // a grain is small: the gram field can hold it
    EXPECT_TRUE(takeMessages().empty());
    typeIn(36, "1e308");  // a tonelada of 1e308 is beyond the range in grams
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(ValenciaTest, ClarificationButtonExplainsTheLandMeasures)
{
    window->pages()->setCurrentIndex(1);
    QToolButton* button = window->helpButton();
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Aclaración"));
    EXPECT_FALSE(button->icon().isNull());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Aclaración"));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Fanega - Cuartilla - Celemín - Cuartillo:\nSon medidas de capacidad para áridos.\n"
                             "Aquí significan: espacio de tierra en que se siembra una fanega, cuartilla, celemín o "
                             "cuartillo de trigo.\n"));
}

TEST_P(ValenciaTest, TabWalksThePageFieldsInOrder)
{
    // Tab order is not numeric: Edit6, at 36 to the vara, comes before Edit5, at 48.
    const std::vector<QString> expected{"Edit1", "Edit2", "Edit3", "Edit4", "Edit6", "Edit5", "Edit7", "Edit8"};
    EXPECT_EQ(tabOrderFrom(edit(1), 8), expected);
    const std::vector<QString> agrarias{"Edit9", "Edit17", "Edit10", "Edit11"};
    EXPECT_EQ(tabOrderFrom(edit(9), 4), agrarias);
}

TEST_P(ValenciaTest, OpensFromItsMenuCommand)
{
    // The tools must be registered before the lookup. The assertion then stops the test before an
    // empty factory could be called.
    RegisterHistoricTools();
    const ToolFactory factory = FindTool(QStringLiteral("MedidasantiguasdeValencia1"));
    ASSERT_TRUE(factory);
    std::unique_ptr<QDialog> opened(factory(nullptr));
    EXPECT_NE(qobject_cast<TFormValencia*>(opened.get()), nullptr);
}

}  // namespace
