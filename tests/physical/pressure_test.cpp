// The pressure window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidadpresion.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Checks how a number typed in one pressure field spreads through two centres: the base field in
// atmospheres (Edit1) and the pascal field (Edit4), which feeds hectopascals (Edit5) and
// kilopascals (Edit15). Because those fields write each other, a change can run a handler again
// inside itself; a small converter of two fields that never agree tests the bound that ends this.
// Further tests cover the limit on the pascals, whose recovery puts one atmosphere back a moment
// later, and the different messages for failures in the base field and elsewhere.
class PressureTest : public WindowTest<TFormPresion> {
protected:
    // Selects the old text first, so the clipboard replaces it in one change instead of being
    // inserted into it.
    void paste(int n, const QString& clip)
    {
        edit(n)->setFocus();
        edit(n)->selectAll();
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(PressureTest);

struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

// One atmosphere in every unit, mostly rounded to five decimals. It serves both as the answer to
// several equal inputs, such as 760 in Edit6 or 101325 in Edit4, and as the state that the window
// must return to after the pascal limit.
const std::map<int, QString> kOneAtmosphere{
    {1, "1"},        {2, "1.01325"},  {3, "1013.25"},  {4, "101325"},   {5, "1013.25"},
    {15, "101.325"}, {6, "760"},      {7, "10.33227"}, {8, "29.92126"}, {9, "406.78246"},
    {10, "1.03323"}, {11, "14.69595"}, {12, "2116.21662"}, {13, "762"}, {14, "28.075"},
};

TEST_P(PressureTest, TypedValuesSpreadThroughTheBaseAndThePascalHub)
{
    const Typed cases[] = {
        {1, "1", kOneAtmosphere},
        {6, "760", kOneAtmosphere},
        {13, "762", kOneAtmosphere},
        {14, "28.075", kOneAtmosphere},
        {3, "1013.25", kOneAtmosphere},
        // Into the pascal hub, from there into the base and back out.
        {4, "101325", kOneAtmosphere},
        {5, "1013.25", kOneAtmosphere},
        {15, "1", {{15, "1"}, {4, "1000"}, {1, "0.00987"}, {5, "10"}, {2, "0.01"}, {6, "7.50062"}}},
        {2, "1", {{2, "1"}, {1, "0.98692"}, {4, "100000"}, {5, "1000"}, {15, "100"}, {3, "1000"}, {6, "750.06168"}}},
        {11, "1", {{11, "1"}, {1, "0.06805"}, {12, "144"}, {4, "6894.757293"}}},
        {12, "144", {{12, "144"}, {1, "0.06805"}, {11, "1"}}},
        {7, "10", {{7, "10"}, {1, "0.96784"}, {9, "393.70079"}}},
        {8, "1", {{8, "1"}, {1, "0.03342"}}},
        {9, "1", {{9, "1"}, {1, "0.00246"}}},
        {10, "1", {{10, "1"}, {1, "0.96784"}, {4, "98066.5"}}},
        {1, "-2", {{4, "-202650"}, {5, "-2026.5"}, {15, "-202.65"}, {11, "-29.3919"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, c.keys);
    }
    EXPECT_TRUE(takeMessages().empty());
}

// How many digits the pascals keep depends on the field typed in. 0.123456789 atm gives
// 12509.259145 Pa and 125.09259 hPa, while typing that same 125.09259 gives just 12509.259 Pa. A
// rewrite coming back from a linked field must not replace the finer text.
TEST_P(PressureTest, HectopascalsAndKilopascalsWriteThePascalFieldAgainUntilItSettles)
{
    // The hectopascal field writes the pascals back with 5 decimals (12509.25915),
    // which runs the hub again inside itself; the kilopascal field then writes them
    // with 6, the text already shown once, and the hub settles.
    const Typed cases[] = {
        {1, "0.123456789", {{4, "12509.259145"}, {5, "125.09259"}, {15, "12.509259"}, {2, "0.12509"}}},
        {5, "125.09259", {{4, "12509.259"}, {15, "12.509259"}, {1, "0.12346"}}},
        {5, "2026.5", {{4, "202650"}, {15, "202.65"}, {1, "2"}, {3, "2026.5"}}},
        {15, "12.5092591", {{4, "12509.2591"}, {5, "125.09259"}, {1, "0.12346"}}},
        {4, "12509.259145", {{5, "125.09259"}, {15, "12.509259"}, {1, "0.12346"}}},
        {4, "202650", {{5, "2026.5"}, {15, "202.65"}, {1, "2"}, {6, "1520"}}},
        {1, "1e20", {{4, "1.01325E25"}, {5, "1.01325E23"}, {15, "1.01325E22"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, c.keys);
    }
    EXPECT_TRUE(takeMessages().empty());
}

// Two fields that write each other, each value twice the other: no write ever
// gives the text already shown, so only the bound of the AtMost step ends the
// re-entry (the pascal hub's step).
class Doubling : public LinkedConverter {
public:
    Doubling() : LinkedConverter(nullptr)
    {
        addUnitField(1, QStringLiteral("uno"), colours::navy, unitGrid(), 0, 0);
        addUnitField(2, QStringLiteral("dos"), colours::navy, unitGrid(), 1, 0);
        // The bound has to stand before Guard: guardField() counts the runs, so an entry over the
        // bound must end before it gets there.
        const std::vector<Step> steps = {{Step::AtMost, 3}, {Step::Guard}, {Step::Check}, {Step::ReadIfTyped}, {Step::Links}};
        // Each field writes twice its value into the other. evenIntoActive() matters for the way
        // back, since the field being typed in has the focus and must be overwritten for the loop
        // to go on.
        install({.flags = 0,
                 .handlers = {{1, {steps, {To(2, {2}, Plain).evenIntoActive()}}},
                              {2, {steps, {To(1, {2}, Plain).evenIntoActive()}}}}},
                {});
    }
    // Both add up over the whole life of the window; nothing sets them back between keys.
    int runs = 0;
    int deepest = 0;

protected:
    // Serves as a probe inside the handler, not as a limit. Returning true lets the run go on to
    // its links, and the depth read here already includes the current run.
    bool guardField(NumericEdit* f) override
    {
        ++runs;
        deepest = std::max(deepest, depthOf(f));
        return true;
    }
};

class BoundedReentryTest : public OneWindowTest<Doubling> {
};

TEST_F(BoundedReentryTest, AHandlerThatKeepsRunningInsideItselfStopsAtItsBound)
{
    // The texts run 1, 2, 4, 8, 16, 32 through the two fields in turn, three runs for each. The 64
    // written into field 1 would start a fourth run there, which the bound refuses.
    typeInto(window->field(1), QStringLiteral("1"));
    EXPECT_EQ(window->deepest, 3);
    // Each field's handler ran three deep: six runs in all, then it ended.
    EXPECT_EQ(window->runs, 6);
    // The depth must be back at zero after unwinding, or the next key would find the bound already
    // used up.
    EXPECT_EQ(window->depthOf(window->field(1)), 0);
    EXPECT_EQ(window->depthOf(window->field(2)), 0);
    // The next key runs the handlers again from the start.
    typeInto(window->field(1), QStringLiteral("1"));
    // Six runs from the first key and six more from the second.
    EXPECT_EQ(window->runs, 12);
}

TEST_P(PressureTest, ThePascalGuardActsOneChangeLate)
{
    // 2e296 x 101325 = 2.0265E301 pascals, which is over the limit and still shown.
    retype(edit(1), QStringLiteral("2e296"));
    EXPECT_TRUE(takeMessages().empty()) << "the keystroke that passes the limit is not stopped";
    expectTexts({{4, "2.0265E301"}, {2, "2.0265E296"}}, "2e296 atm");

    // Backspace leaves 2E29, a harmless value by itself. The guard acts because the pascal field
    // still holds the 2.0265E301 of the change before.
    QTest::keyClick(edit(1), Qt::Key_Backspace);
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Tolvex - conversor de unidades"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Esto así no funciona...\n\n(Sacá el dedito de ahí... gracias)"));
    EXPECT_EQ(text(1), QString());
    // Between the guard and the delayed "1" the base field is empty while the linked fields show
    // 0.
    expectTexts({{2, "0"}, {4, "0"}, {5, "0"}, {15, "0"}, {14, "0"}}, "the guard");
    EXPECT_TRUE(edit(1)->hasFocus());
    // "1" arrives later in the base field, like a typed key.
    ASSERT_TRUE(showsSoon(1, "1"));
    expectTexts(kOneAtmosphere, "the recovery");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_P(PressureTest, TooManyPascalsTypedIntoThePascalFieldAreStoppedAtOnce)
{
    // Here the field typed in is the one the guard looks at, so its own text is already too large
    // and no second change is needed.
    retype(edit(4), QStringLiteral("2e300"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Plain);
    EXPECT_TRUE(edit(1)->hasFocus());
    ASSERT_TRUE(showsSoon(1, "1"));
    expectTexts(kOneAtmosphere, "the recovery");
}

// Typing 1e306 passes the pascal guard, which still sees the small value of the key before. The
// millibars then come to 1e306 x 1013.25, about 1.01E309, and leave the double range.
TEST_P(PressureTest, FailuresInTheBaseRunShowErrorAndEmptyEveryField)
{
    const struct {
        const char* keys;  // typed into the base field (paste when it holds a letter)
        const char* shownText;
    } cases[] = {
        {"abc", "\"abc\" no es un número válido."},
        {"1e999", "\"1e999\" no es un número válido."},
        // Millibars beyond the double range, computed in the base run.
        {"1e306", "\"1E306\" no es un número válido."},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh window and then a valid number, so that the empty fields at the
        // end are the work of the failure.
        open();
        retype(edit(1), QStringLiteral("1"));
        const QString keys = QString::fromLatin1(c.keys);
        // 1e999 is pasted as well: typed key by key it would pass through 1e9 and 1e99, which are
        // valid numbers.
        if (keys.contains(QLatin1Char('a')) || keys.contains(QLatin1String("999"))) paste(1, keys);
        else retype(edit(1), keys);
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << c.keys;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner.data(), window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.shownText));
        EXPECT_TRUE(allEmpty()) << c.keys;
        expectNoInfinityShown();
    }
}

// Outside the base field a bad text gives a box without an owner and with another caption than the
// "Error" box of the base run, though the window ends up just as empty.
TEST_P(PressureTest, PastedNonNumberInAnotherFieldShowsConversionErrorAndEmptiesEveryField)
{
    for (int n : {2, 3, 4, 5, 15, 12}) {
        retype(edit(1), QStringLiteral("1"));
        paste(n, QStringLiteral("x1"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Ownerless);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
        EXPECT_EQ(shown[0].text, QStringLiteral("\"x1\"\nNo es un número válido.\n"));
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(PressureTest, ValuesBeyondTheDoubleRangeOutsideTheBaseAreReportedNeverShown)
{
    // In pascals, 1e307 becomes 1E309 from Edit5 (x 100) and 1E310 from Edit15 (x 1000), both past
    // the double range.
    for (int n : {5, 15}) {
        open();
        retype(edit(n), QStringLiteral("1e307"));
        const auto shown = takeMessages();
        ASSERT_FALSE(shown.empty()) << "Edit" << n;
        // More than one message is allowed here; the last one has to be the error report.
        EXPECT_EQ(shown.back().kind, MessageKind::ErrorReport) << "Edit" << n;
        expectNoInfinityShown();
    }
}

TEST_P(PressureTest, EmptyingAnyFieldEmptiesEveryField)
{
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        retype(edit(n), QStringLiteral("7"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
        EXPECT_TRUE(text(15).isEmpty()) << "Edit" << n;
    }
}

TEST_P(PressureTest, IncompleteTextsChangeNothing)
{
    retype(edit(1), QStringLiteral("2"));
    retype(edit(1), QStringLiteral("-"));
    expectTexts({{1, "-"}, {4, "202650"}}, "a lone minus");
    // "3." already counts as 3, so the pascals follow at once, whereas the lone minus above left
    // them as they were.
    retype(edit(5), QStringLiteral("3."));
    expectTexts({{5, "3."}, {4, "300"}, {15, "0.3"}}, "a trailing separator");
    typeInto(edit(5), QStringLiteral("5"));
    expectTexts({{5, "3.5"}, {4, "350"}, {15, "0.35"}}, "the separator completed");
}

TEST_P(PressureTest, EnterAndEscapeCloseTheWindow)
{
    typeInto(edit(7), QStringLiteral("3"));
    QTest::keyClick(edit(7), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Enter has closed the window, so Escape needs it opened again.
    open();
    typeInto(edit(7), QStringLiteral("3"));
    QTest::keyClick(edit(7), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(PressureTest, TitleSizeCaptionsAndTabOrder)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de presión"));
    EXPECT_EQ(window->size(), QSize(660, 321));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit(10));
    ASSERT_NE(a, nullptr);
    // The edit's accessible name has to carry the unit, since the caption is a separate widget.
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("atm métrica (kg/cm²)"));
    EXPECT_EQ(window->caption(14)->palette().color(QPalette::WindowText), colours::teal);
    EXPECT_EQ(window->caption(4)->palette().color(QPalette::WindowText), colours::navy);
    EXPECT_EQ(window->caption(14)->text(), QStringLiteral("pulgada de París de Hg (a 0 C)"));

    const QRect client = window->rect();
    for (int n = 1; n <= 15; ++n) {
        // The caption is shown whole, not cut off.
        EXPECT_GE(window->caption(n)->width(), window->caption(n)->sizeHint().width()) << "Edit" << n;
        // Mapped to the window, because the positions of edits can be compared only in one common
        // coordinate system.
        const QRect r(edit(n)->mapTo(window.get(), QPoint(0, 0)), edit(n)->size());
        EXPECT_TRUE(client.contains(r)) << "Edit" << n;
        for (int m = 1; m <= 15; ++m) {
            if (m == n) continue;
            const QRect o(edit(m)->mapTo(window.get(), QPoint(0, 0)), edit(m)->size());
            EXPECT_FALSE(r.intersects(o)) << "Edit" << n << " and Edit" << m;
        }
    }
    const std::vector<QString> order = tabOrderFrom(edit(1), 16);
    // Edit15 comes between Edit5 and Edit6, next to the other field fed by the pascals. Fifteen
    // fields and the button make the sixteen stops.
    const std::vector<QString> expected{"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit15",
                                        "Edit6",  "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11",
                                        "Edit12", "Edit13", "Edit14", "Volver"};
    EXPECT_EQ(order, expected);
}

}  // namespace
