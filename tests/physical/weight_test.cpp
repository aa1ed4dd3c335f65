// The weight window, driven as a user drives it: keys typed into the focused field.
#include "physical/Unidadpeso.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The numbering skips 15 and 16, so the tests go through this list and not through a range. A
// field added to the window has to be added here to be covered by the loops.
const int kFieldNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18};

class WeightTest : public WindowTest<TFormPeso> {
protected:
    bool everyFieldEmpty() const
    {
        for (int n : kFieldNumbers)
            if (!text(n).isEmpty()) return false;
        return true;
    }
    // Puts a text into a field in place of everything it held. Unlike retype it can bring in
    // several characters as one paste, letters included.
    void paste(int n, const QString& clip)
    {
        edit(n)->setFocus();
        edit(n)->selectAll();
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
    }
    // A snapshot of the fields by number. A test can take one before and one after an action,
    // erase the edited field from both and compare the rest in one step.
    std::map<int, QString> allTexts() const
    {
        std::map<int, QString> texts;
        for (int n : kFieldNumbers) texts[n] = text(n);
        return texts;
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(WeightTest);

// A value typed into one field and the texts expected afterwards. Fields left out are not
// compared, and a test that looks only at messages leaves the map empty.
struct Typed {
    int field;
    const char* keys;
    std::map<int, QString> expected;
};

// The texts of all sixteen fields for one kilogram, written with a point. Several tests start from
// this state and, after a rejected input, expect it unchanged in every field but the edited one.
const std::map<int, QString> kOneKilogram{
    {1, "0.001"},         {2, "1"},          {3, "1000"},      {13, "1000000"}, {6, "32.151239"},
    {7, "2.67927"},       {8, "2.204623"},   {4, "15432.358353"}, {5, "35.273962"}, {9, "0.078737"},
    {10, "0.019005"},     {11, "0.0011023"}, {12, "0.0009842"}, {14, "0.980665"}, {17, "9.80665"},
    {18, "980665"},
};

TEST_P(WeightTest, TypedValuesSpreadThroughBothHubs)
{
    // One unit of field 9 shows the path: it is 28 in the pound hub, field 8, and 28 × 453.59237
    // gives 12700.58636 in the gram hub, field 3. The pound hub also feeds field 4 with 28 × 7000
    // = 196000 and field 5 with 28 × 16 = 448. The cases that expect kOneKilogram enter the same
    // weight through different fields and must all end in the same texts.
    const Typed cases[] = {
        // Metric field into the gram hub, on to the pound hub and its fields.
        {2, "1", kOneKilogram},
        {3, "1000", kOneKilogram},
        {13, "1000000", kOneKilogram},
        // Avoirdupois field into the pound hub, on to the gram hub and the force units.
        {9, "1",
         {{9, "1"}, {8, "28"}, {3, "12700.58636"}, {4, "196000"}, {5, "448"}, {10, "0.241379"}, {11, "0.014"},
          {12, "0.0125"}, {1, "0.0127006"}, {2, "12.700586"}, {17, "124.550205"}, {14, "12.455021"},
          {18, "12455020.522729"}, {6, "408.339593"}, {7, "34.028299"}, {13, "12700586.36"}}},
        {11, "1", {{11, "1"}, {12, "0.8928571"}, {8, "2000"}, {3, "907184.74"}, {9, "71.428571"}}},
        {4, "7000", {{4, "7000"}, {8, "1"}, {3, "453.59237"}, {5, "16"}}},
        {8, "1", {{8, "1"}, {3, "453.59237"}, {2, "0.453592"}, {4, "7000"}, {5, "16"}, {12, "0.0004464"}}},
        // Force units by their own factors; newtons from the unrounded kilograms.
        {14, "1",
         {{14, "1"}, {3, "1019.716213"}, {2, "1.019716"}, {17, "10"}, {18, "1000000"}, {8, "2.248089"},
          {1, "0.0010197"}}},
        {17, "9.80665", kOneKilogram},
        {18, "980665", kOneKilogram},
        // Troy units as the program holds them: 31.103 g and 373.236 g.
        {6, "1", {{6, "1"}, {3, "31.103"}, {7, "0.083333"}, {8, "0.06857"}, {2, "0.031103"}}},
        {7, "1", {{7, "1"}, {3, "373.236"}, {6, "12"}}},
        {1, "1", {{1, "1"}, {3, "1000000"}, {8, "2204.622622"}, {5, "35273.96195"}, {17, "9806.65"},
                  {12, "0.9842065"}, {11, "1.1023113"}}},
        {2, "-1", {{3, "-1000"}, {8, "-2.204623"}, {4, "-15432.358353"}, {18, "-980665"}, {1, "-0.001"}}},
    };
    for (const Typed& c : cases) {
        // All cases run in one window, so each must replace the results of the case before it.
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, c.keys);
    }
}

TEST_P(WeightTest, OnlyTheHubsReactToTextsWrittenByTheProgram)
{
    // One milligram shows as 0 tonnes; that written 0 must not flow back.
    retype(edit(13), QStringLiteral("1"));
    expectTexts({{1, "0"}, {3, "0.001"}, {2, "1E-6"}, {4, "0.015432"}, {13, "1"}}, "one milligram");
    // The avoirdupois fields likewise: the grain shows 7 grains rounded, the gram
    // hub keeps every digit typed into the pound field.
    retype(edit(8), localised(QStringLiteral("0.0000001")));
    // 0.0000001 × 7000 gives 0.0007 in field 4. Had the rounded 4.5E-5 of the gram hub been
    // converted back, field 4 would show about 0.000694 instead.
    expectTexts({{4, "0.0007"}, {3, "4.5E-5"}, {8, "0.0000001"}, {12, "0"}}, "a tenth of a micropound");
}

TEST_P(WeightTest, TheFieldTypedInIsNeverRewritten)
{
    // The list includes both hubs, fields 3 and 8, which are also written by the program when
    // another field is typed into; with the focus they must keep the typed digits.
    for (int n : kFieldNumbers) {
        retype(edit(n), localised(QStringLiteral("0.123456789")));
        EXPECT_EQ(text(n), localised(QStringLiteral("0.123456789"))) << "Edit" << n;
    }
}

TEST_P(WeightTest, IncompleteTextsChangeNothing)
{
    retype(edit(2), QStringLiteral("2"));
    retype(edit(2), QStringLiteral("-"));
    // The minus has replaced the "2" but is not converted, so the gram hub keeps its 2000.
    expectTexts({{2, "-"}, {3, "2000"}}, "a lone minus");
    retype(edit(9), QStringLiteral("3."));
    // A number with a bare separator at its end already counts: 3 × 28 is 84. The 5 typed next
    // completes it to 3.5, and 3.5 × 28 is 98.
    expectTexts({{9, "3."}, {8, "84"}}, "a trailing separator");
    typeInto(edit(9), QStringLiteral("5"));
    expectTexts({{9, "3.5"}, {8, "98"}}, "the separator completed");
}

TEST_P(WeightTest, EmptyingAnyFieldEmptiesEveryField)
{
    // Each turn first fills the window again with the 7, so the emptiness checked is the work of
    // this field's Backspace and not left over from the turn before.
    for (int n : kFieldNumbers) {
        retype(edit(n), QStringLiteral("7"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(everyFieldEmpty()) << "Edit" << n;
    }
}

TEST_P(WeightTest, PastedNonNumberInAFieldShowsOhOhAndChangesNothingElse)
{
    for (int n : {2, 14, 9, 4}) {
        // A fresh window for each field, so that an earlier rejected text cannot influence the
        // next one.
        open();
        retype(edit(2), QStringLiteral("1"));
        paste(n, QStringLiteral("12a"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        // The message has to belong to the window under test, which matters because the loop opens
        // several.
        EXPECT_EQ(shown[0].owner.data(), window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("Oh oh!"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(shown[0].text, QStringLiteral("\"12a\"\nno es un número válido."));
        // The rejected text stays in the field and is selected, so the next key typed replaces it.
        EXPECT_EQ(edit(n)->selectedText(), QStringLiteral("12a"));
        std::map<int, QString> rest = kOneKilogram;
        // The edited field now holds the pasted text and is taken out; the remaining fifteen must
        // still show one kilogram.
        rest.erase(n);
        expectTexts(rest, "a pasted letter");
    }
}

TEST_P(WeightTest, PastedNonNumberInAHubGoesToTheErrorReportAndLeavesItBusy)
{
    // Each hub is paired with a pointer to its own busy flag, so the same steps can be run for
    // field 3 with GramBusy and for field 8 with PoundBusy.
    const struct {
        int hub;
        bool TFormPeso::*busy;
    } hubs[] = {{3, &TFormPeso::GramBusy}, {8, &TFormPeso::PoundBusy}};
    for (const auto& h : hubs) {
        open();
        retype(edit(2), QStringLiteral("1"));
        paste(h.hub, QStringLiteral("abc"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("abc")));
        // The conversion broke off before the flag was cleared, and the flag stays set until
        // another key is pressed.
        EXPECT_TRUE(window.get()->*h.busy);
        std::map<int, QString> rest = kOneKilogram;
        rest.erase(h.hub);
        expectTexts(rest, "abc pasted into a hub");
        // The next key press frees the hubs.
        retype(edit(2), QStringLiteral("2"));
        // The "2" typed before this takes the fields away from the one-kilogram texts. With "1"
        // alone the check below could pass on the old texts, without any conversion having run.
        retype(edit(2), QStringLiteral("1"));
        expectTexts(kOneKilogram, "typed again");
    }
}

TEST_P(WeightTest, TooHeavyInAMetricForceOrTroyField)
{
    for (int n : {1, 2, 13, 14, 17, 18, 6, 7}) {
        open();
        retype(edit(2), QStringLiteral("1"));
        // The field is brought to 2e28 first, which is still accepted. The 7 typed below makes it
        // 2e287, above the limit of 1.5E287, so the warning comes from that one key.
        retype(edit(n), QStringLiteral("2e28"));
        // Taken before the last key: the other fields must keep the results for 2e28.
        const std::map<int, QString> before = allTexts();
        typeInto(edit(n), QStringLiteral("7"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Muy pesado..."));
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shown[0].text, QStringLiteral("\"2E287\" Es un número demasiado grande para poner aquí.\n"
                                                "Prueba con uno menor.\nGracias."));
        // The field holds the number with a capital E, as the message quotes it, although a small
        // e was typed. It is selected, ready to be overtyped.
        EXPECT_EQ(edit(n)->selectedText(), QStringLiteral("2E287"));
        std::map<int, QString> after = allTexts();
        after.erase(n);
        std::map<int, QString> expected = before;
        // The edited field is erased from both maps, since its text is meant to change.
        expected.erase(n);
        EXPECT_EQ(after, expected) << "Edit" << n;
    }
    // 1.5E287 itself passes, and so does any negative value.
    retype(edit(1), localised(QStringLiteral("1.5e287")));
    retype(edit(1), QStringLiteral("-2e287"));
    EXPECT_TRUE(takeMessages().empty());
    // The large negative value is really converted: -2e287 × 1000000 gives -2E293 in the gram hub.
    expectTexts({{3, "-2E293"}}, "-2e287 t");
}

TEST_P(WeightTest, PastedNumberBeyondTheDoubleRangeInAField)
{
    retype(edit(2), QStringLiteral("1"));
    paste(7, QStringLiteral("1e999"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Owned);
    // The pasted text is too large for a double. The caption quotes it as it was pasted, while the
    // message body names 0 as the number.
    EXPECT_EQ(shown[0].caption, QStringLiteral("\"1e999\" está fuera del intervalo de los números de coma flotante."));
    EXPECT_EQ(shown[0].text,
              QStringLiteral("\"0\" Es un número demasiado grande para poner aquí.\nPrueba con uno menor.\nGracias."));
    // Neither hub takes up the pasted value or the 0; both still show one kilogram.
    expectTexts({{3, "1000"}, {8, "2.204623"}}, "1e999 pasted");
}

TEST_P(WeightTest, TooManyGrainsStartAgainFromOneTonne)
{
    retype(edit(4), QStringLiteral("2e300"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Owned);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Es mucho..."));
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("¿Dónde quieres llegar hoy...?"));
    // The focus has to be in the tonne field already at this point, because the "1" that follows
    // is entered there.
    EXPECT_TRUE(edit(1)->hasFocus());
    // "1" arrives later in the tonne field, like a typed key.
    ASSERT_TRUE(showsSoon(1, "1"));
    // Field 4 shows 15432358.352941, which comes from the unrounded weight; the 2204.622622 shown
    // in field 8 times 7000 would end in .354.
    expectTexts({{3, "1000000"}, {2, "1000"}, {8, "2204.622622"}, {4, "15432358.352941"}, {17, "9806.65"}},
                "the recovery");
    EXPECT_TRUE(takeMessages().empty());
}

TEST_P(WeightTest, ValuesBeyondTheDoubleRangeAreReportedNeverShown)
{
    // Too many grams for milligrams; too many pounds for grains; a huge negative
    // tonnage, which the guard does not test.
    const Typed cases[] = {{3, "1e306", {}}, {8, "1e306", {}}, {1, "-1e306", {}}};
    // The largest double is about 1.8e308. 1e306 × 1000 milligrams is 1e309, 1e306 × 7000 grains
    // is 7e309, and -1e306 × 1000000 grams is -1e312, so each case leaves the range in a field
    // other than the one typed into.
    for (const Typed& c : cases) {
        open();
        retype(edit(2), QStringLiteral("1"));
        retype(edit(c.field), QString::fromLatin1(c.keys));
        const auto shown = takeMessages();
        // Must hold before back() is called, which is undefined on an empty list. Other messages
        // may come first; only the last one has to be the error report.
        ASSERT_FALSE(shown.empty()) << c.keys;
        EXPECT_EQ(shown.back().kind, MessageKind::ErrorReport) << c.keys;
        expectNoInfinityShown();
    }
}

TEST_P(WeightTest, EnterAndEscapeCloseTheWindow)
{
    typeInto(edit(5), QStringLiteral("3"));
    QTest::keyClick(edit(5), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // Enter has closed the first window, so Escape needs one opened anew.
    open();
    typeInto(edit(5), QStringLiteral("3"));
    QTest::keyClick(edit(5), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(WeightTest, TitleSizeCaptionsAndTabOrder)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de Peso"));
    EXPECT_EQ(window->size(), QSize(616, 353));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit(14));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("decanewton [daN]"));
    EXPECT_EQ(window->caption(14)->palette().color(QPalette::WindowText), colours::blue);
    EXPECT_EQ(window->caption(2)->palette().color(QPalette::WindowText), colours::navy);
    EXPECT_EQ(window->caption(8)->text(), QStringLiteral("libra av.[lb]"));
    // A group box without an accessible name would leave its fields without a spoken context.
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) EXPECT_FALSE(box->accessibleName().isEmpty());

    // Every field is whole inside the window, and no two overlap.
    const QRect client = window->rect();
    for (int n : kFieldNumbers) {
        // The caption is shown whole, not cut off.
        EXPECT_GE(window->caption(n)->width(), window->caption(n)->sizeHint().width()) << "Edit" << n;
        // The field's corner is mapped to the window's coordinates, because fields in different
        // parents can only be compared with each other and with the client area there.
        const QRect r(edit(n)->mapTo(window.get(), QPoint(0, 0)), edit(n)->size());
        EXPECT_TRUE(client.contains(r)) << "Edit" << n;
        EXPECT_EQ(edit(n)->width(), 121) << "Edit" << n;
        for (int m : kFieldNumbers) {
            // A rectangle intersects itself, so the field is not compared with itself. Fields that
            // merely touch have no common pixel and pass.
            if (m == n) continue;
            const QRect o(edit(m)->mapTo(window.get(), QPoint(0, 0)), edit(m)->size());
            EXPECT_FALSE(r.intersects(o)) << "Edit" << n << " and Edit" << m;
        }
    }
    // Sixteen fields and the Volver button make 17 stops. The chain starts at field 14 and follows
    // the groups on the window, not the field numbers.
    const std::vector<QString> order = tabOrderFrom(edit(14), 17);
    const std::vector<QString> expected{"Edit14", "Edit17", "Edit18", "Edit1",  "Edit2",  "Edit3",
                                        "Edit13", "Edit6",  "Edit7",  "Edit4",  "Edit5",  "Edit8",
                                        "Edit9",  "Edit10", "Edit11", "Edit12", "Volver"};
    EXPECT_EQ(order, expected);
}

}  // namespace
