// The inch and fraction window, driven as a user drives it: keys into fields,
// clicks on the precision and on the buttons.
#include "linear/Unidad1.h"
#include "support/test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Fixture for the inch and fraction window. Unlike the other two windows, typing here converts
// nothing: a test fills the fields, chooses a precision and clicks a button. BitBtn1 goes from
// inches to millimetres, BitBtn2 from millimetres to inches, and SpeedButton1 and SpeedButton2
// step the inches down and up.
class InchFractionTest : public WindowTest<TForm1> {
protected:
    // Takes the index of the button, not the step. Tests that think in steps go through radioOf
    // first.
    void choose(int radio) { QTest::mouseClick(window->RadioButtons[static_cast<size_t>(radio)], Qt::LeftButton); }
    // The radio button of a step (0 for "decimales").
    static int radioOf(int step)
    {
        // Button k stands for the step 1/2^k, so 8 gives 3 and 64 gives 6. A value outside the
        // list falls back to the decimal button.
        switch (step) {
        case 2: return 1;
        case 4: return 2;
        case 8: return 3;
        case 16: return 4;
        case 32: return 5;
        case 64: return 6;
        default: return 0;
        }
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void expectFields(const char* whole, const char* numerator, const char* denominator, const char* mm,
                      const QString& context)
    {
        // Edit1 to Edit3 hold whole inches, numerator and denominator, and Edit4 the millimetres.
        // The texts are given with a dot.
        expectTexts({{1, whole}, {2, numerator}, {3, denominator}, {4, mm}}, context);
    }
    MessageRequest onlyMessage()
    {
        std::vector<MessageRequest> shown = takeMessages();
        EXPECT_EQ(shown.size(), 1u);
        // EXPECT_EQ does not stop the function, so an empty list must be caught here before
        // front() is called on it. The caller then compares a default message and fails on its
        // contents.
        return shown.empty() ? MessageRequest{} : shown.front();
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(InchFractionTest);

TEST_P(InchFractionTest, StartsAtOneSixtyFourthWithZeroes)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Pulgadas <--> milímetros"));
    // A whole number of inches has the fraction 0/1, not 0/64. Zero follows the same rule, as does
    // 1 0/1 after 24 mm at 1/8.
    expectFields("0", "0", "1", "0", QStringLiteral("opening"));
    EXPECT_TRUE(window->RadioButtons[6]->isChecked());
    EXPECT_EQ(window->PrecisionStep, 64);
    EXPECT_EQ(window->PrecisionPanel->text(), QStringLiteral("Precisión actual: 1/64"));
    EXPECT_EQ(window->Edit1->accessibleName(), QStringLiteral("Parte entera"));
    EXPECT_EQ(window->Edit2->accessibleName(), QStringLiteral("Numerador"));
    EXPECT_EQ(window->Edit3->accessibleName(), QStringLiteral("Denominador"));
    EXPECT_EQ(window->Edit4->accessibleName(), QStringLiteral("Milímetros"));
    EXPECT_EQ(window->minimumSize(), QSize(TForm1::kMinimumWidth, TForm1::kMinimumHeight));
    EXPECT_FALSE(window->maximumSize() == window->minimumSize());  // it can be widened
}

TEST_P(InchFractionTest, MillimetresSnapToTheNearestStep)
{
    struct Case {
        int step;
        const char* mm;
        const char* whole;
        const char* numerator;
        const char* denominator;
        const char* mmAfter;
    };
    // The length is rounded to whole steps, the fraction reduced, and the millimetres rewritten
    // from the result. 1000 mm are 2519.69 sixty-fourths, so 2520 are taken: 39 24/64, reduced to
    // 39 3/8, which is 1000.125 mm. 0.1 mm is a quarter of a step and becomes 0.
    const Case cases[] = {
        {64, "10", "0", "25", "64", "9.9219"},
        {8, "24", "1", "0", "1", "25.4"},
        {2, "12.7", "0", "1", "2", "12.7"},
        {16, "100", "3", "15", "16", "100.0125"},
        {64, "1000", "39", "3", "8", "1000.125"},
        {64, "0.1", "0", "0", "1", "0"},
        {64, "25.3", "1", "0", "1", "25.4"},
        {4, "19", "0", "3", "4", "19.05"},
    };
    for (const Case& c : cases) {
        const QString context = QStringLiteral("%1 mm at 1/%2").arg(QLatin1String(c.mm)).arg(c.step);
        // The precision must be chosen before the click, because the conversion uses the one in
        // force at that moment.
        choose(radioOf(c.step));
        retype(window->Edit4, localised(QString::fromLatin1(c.mm)));
        click(window->BitBtn2);
        expectFields(c.whole, c.numerator, c.denominator, c.mmAfter, context);
    }
    // Decimal inches: the millimetres stay as typed.
    choose(0);
    retype(window->Edit4, QStringLiteral("10"));
    click(window->BitBtn2);
    // 10 / 25.4 = 0.3937008, shown as 0.3937, with the fraction at 0/1. Rewriting the millimetres
    // from that text would give 9.99998.
    expectFields("0.3937", "0", "1", "10", QStringLiteral("10 mm in decimal inches"));
}

TEST_P(InchFractionTest, InchesToMillimetres)
{
    struct Case {
        const char* whole;
        const char* numerator;
        const char* denominator;
        const char* mm;
        const char* denominatorAfter;
    };
    // The value is (whole + numerator / denominator) * 25.4. For 1 9/8 that is 2.125 * 25.4 =
    // 53.975, and for 1 1/01 it is 2 * 25.4 = 50.8.
    const Case cases[] = {
        {"2", "3", "8", "60.325", "8"},
        {"0", "3", "8", "9.525", "8"},
        {"", "1", "2", "12.7", "2"},      // an empty whole counts as 0
        {"5", "0", "8", "127", "8"},      // a numerator of 0 reads the inches alone
        {"1", "1", "01", "50.8", "1"},    // a denominator of 1 is written back plainly
        {"1", "9", "8", "53.975", "8"},   // an improper fraction adds up
    };
    for (const Case& c : cases) {
        const QString context = QStringLiteral("%1 %2/%3").arg(QLatin1String(c.whole), QLatin1String(c.numerator),
                                                                QLatin1String(c.denominator));
        retype(window->Edit1, QString::fromLatin1(c.whole));
        retype(window->Edit2, QString::fromLatin1(c.numerator));
        retype(window->Edit3, QString::fromLatin1(c.denominator));
        click(window->BitBtn1);
        EXPECT_EQ(window->Edit4->text(), localised(QString::fromLatin1(c.mm))) << context.toStdString();
        EXPECT_EQ(window->Edit3->text(), QString::fromLatin1(c.denominatorAfter)) << context.toStdString();
        // The case with an empty whole part needs this: the conversion has to write something back
        // into the field.
        EXPECT_FALSE(window->Edit1->text().isEmpty());
    }
    // Decimal inches, typed in decimal mode, are kept when the fraction comes back:
    // with a fraction they are read as a decimal number and the fraction is ignored.
    choose(0);
    // Decimal mode has to be chosen first, because the whole field refuses a separator while a
    // fraction is in use.
    retype(window->Edit1, localised(QStringLiteral("2.5")));
    click(window->BitBtn1);
    expectFields("2.5", "0", "1", "63.5", QStringLiteral("2.5 decimal inches"));
    choose(6);
    // If the numerator counted, 2.5 + 3/1 inches would give 139.7 mm. The unchanged 63.5 shows
    // that it is ignored.
    retype(window->Edit2, QStringLiteral("3"));
    click(window->BitBtn1);
    EXPECT_EQ(window->Edit4->text(), localised(QStringLiteral("63.5")));
}

TEST_P(InchFractionTest, AZeroDenominatorIsResetAndNothingConverts)
{
    retype(window->Edit1, QStringLiteral("2"));
    retype(window->Edit2, QStringLiteral("3"));
    retype(window->Edit3, QStringLiteral("0"));
    click(window->BitBtn1);
    // Only the denominator is repaired, to 1. Whole and numerator stay as typed, and the
    // millimetres keep their opening 0 instead of showing 5 inches.
    expectFields("2", "3", "1", "0", QStringLiteral("denominator 0"));
    // The first click replaced the 0 with 1, so it has to be typed again to reach the same check
    // through the step button.
    retype(window->Edit3, QStringLiteral("0"));
    click(window->SpeedButton2);
    expectFields("2", "3", "1", "0", QStringLiteral("Sig with denominator 0"));
}

TEST_P(InchFractionTest, StepButtonsMoveByOneStepAndSnap)
{
    click(window->SpeedButton2);
    // One step is 25.4 / 64 = 0.396875 mm, shown as 0.3969.
    expectFields("0", "1", "64", "0.3969", QStringLiteral("Sig from 0"));
    // A step hands the focus to the button that converts millimetres to inches.
    EXPECT_TRUE(window->BitBtn2->hasFocus());
    click(window->SpeedButton1);
    expectFields("0", "0", "1", "0", QStringLiteral("Ant back to 0"));
    click(window->SpeedButton1);
    // Stepping down stops at 0, so this button does not produce a negative length.
    expectFields("0", "0", "1", "0", QStringLiteral("Ant below 0"));

    // 63/64 carries into the next inch, and back.
    retype(window->Edit2, QStringLiteral("63"));
    retype(window->Edit3, QStringLiteral("64"));
    click(window->SpeedButton2);
    expectFields("1", "0", "1", "25.4", QStringLiteral("Sig from 63/64"));
    click(window->SpeedButton1);
    expectFields("0", "63", "64", "25.0031", QStringLiteral("Ant from 1 inch"));

    // Steps of the precision in force, reduced.
    choose(radioOf(4));
    // 63/64 is 3.94 quarters. One more makes 4.94, and the nearest whole count is 5, so the result
    // is 1 1/4 and not the 1 inch that is the next multiple of 1/4.
    click(window->SpeedButton2);
    expectFields("1", "1", "4", "31.75", QStringLiteral("Sig at 1/4 from 63/64"));
    // 1 1/4 plus a quarter is 1 2/4, written as 1 1/2.
    click(window->SpeedButton2);
    expectFields("1", "1", "2", "38.1", QStringLiteral("Sig at 1/4"));
    click(window->SpeedButton2);
    expectFields("1", "3", "4", "44.45", QStringLiteral("Sig at 1/4 again"));
}

TEST_P(InchFractionTest, PrecisionChoiceSetsTheStepAndTheStatusLineOnly)
{
    struct Case {
        int radio;
        int step;
        const char* status;
    };
    // The order of the rows matters. The decimal row expects 32 because the row before it chose
    // 32; moved elsewhere, it would need another step.
    const Case cases[] = {
        {1, 2, "Precisión actual: 1/2 "},  // with its trailing blank
        {2, 4, "Precisión actual: 1/4"},   {3, 8, "Precisión actual: 1/8"},
        {4, 16, "Precisión actual: 1/16"}, {5, 32, "Precisión actual: 1/32"},
        {0, 32, "Precisión actual: decimal."},  // the step stays as it was
        {6, 64, "Precisión actual: 1/64"},
    };
    // The two lengths disagree on purpose: 3 inches are 76.2 mm. A conversion in either direction
    // would therefore change one of them and be noticed below.
    retype(window->Edit4, QStringLiteral("10"));
    retype(window->Edit1, QStringLiteral("3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        choose(c.radio);
        EXPECT_EQ(window->PrecisionStep, c.step);
        EXPECT_EQ(window->PrecisionPanel->text(), QString::fromUtf8(c.status));
        const bool fraction = c.radio != 0;
        // The list type is spelled out because line edits and buttons have different pointer
        // types, from which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{window->Edit2, window->Edit3, window->SpeedButton1,
                                                          window->SpeedButton2})
            EXPECT_EQ(w->isEnabled(), fraction) << w->objectName().toStdString();
        // Comparing the two truth values checks both directions: without a fraction the numerator
        // takes the button colour as its background, and with one it must not.
        EXPECT_EQ(window->Edit2->palette().color(QPalette::Base) == window->palette().color(QPalette::Button),
                  !fraction);
        // Nothing converts.
        EXPECT_EQ(window->Edit1->text(), QStringLiteral("3"));
        EXPECT_EQ(window->Edit4->text(), QStringLiteral("10"));
    }
}

TEST_P(InchFractionTest, StatusBarShowsTheHintOfTheControlUnderTheMouse)
{
    const std::pair<QPushButton*, const char*> hints[] = {{window->SpeedButton1, "Medida anterior"},
                                                           {window->SpeedButton2, "Medida siguiente"},
                                                           {window->BitBtn1, "Convertir a mm"},
                                                           {window->BitBtn2, "Convertir a pulgadas"}};
    for (const auto& [button, hint] : hints) {
        QTest::mouseMove(button);
        // The move has to be delivered before the hint can appear, so pending events are handled
        // before the panel is read.
        QApplication::processEvents();
        EXPECT_EQ(window->HintPanel->text(), QString::fromUtf8(hint));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
    }
}

TEST_P(InchFractionTest, KeysEachFieldRefuses)
{
    struct Case {
        int field;
        bool decimal;
        const char* keys;
        const char* text;
    };
    // The separator is accepted in the whole field only in decimal inches and in the millimetres
    // in both modes. Numerator and denominator take digits alone. A minus is dropped in these
    // fields, so -12,5 becomes 12.5 instead of being refused as a whole.
    const Case cases[] = {
        {1, false, "12a .,-e3", "123"},     // no separator while a fraction is in use
        {1, true, "1.2.5", "1.25"},         // one separator in decimal inches
        {1, true, "1,5", "1.5"},            // either key gives the separator
        {1, false, "123456789012", "1234567890"},  // ten characters at most
        {2, false, "3.a-8", "38"},
        {3, false, "1,6 ", "16"},
        {4, false, "1.5.2e-", "1.52"},
        {4, true, "-12,5", "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // A fresh window brings back the 1/64 precision, so a row that chose decimal inches does
        // not affect the next.
        open();
        if (c.decimal) choose(0);
        retype(edit(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(text(c.field), localised(QString::fromLatin1(c.text)));
    }
}

TEST_P(InchFractionTest, TheWindowWritesWholeInchesLongerThanCanBeTyped)
{
    // 1e20 mm are about 3.94e18 inches, nineteen digits that still fit in a signed 64-bit number,
    // whose limit is about 9.22e18.
    retype(window->Edit4, QStringLiteral("100000000000000000000"));
    click(window->BitBtn2);
    const QString whole = window->Edit1->text();
    EXPECT_EQ(whole.size(), 19);
    // A double carries about sixteen significant digits, so the last digits of the nineteen are
    // not predictable and only the first fourteen are compared.
    EXPECT_TRUE(whole.startsWith(QStringLiteral("39370078740157")));
    EXPECT_EQ(whole, QString::number(window->WholeInches));
    EXPECT_EQ(window->Edit1->cursorPosition(), 0);  // the start of the text shows
    // The long text can be shortened, but not grown.
    window->Edit1->setFocus();
    QTest::keyClick(window->Edit1, Qt::Key_End);
    QTest::keyClick(window->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(window->Edit1->text(), whole.chopped(1));
    // Eighteen characters are left, still above the ten that can be typed. The limit therefore has
    // to block growth without cutting a text the window wrote itself.
    QTest::keyClick(window->Edit1, '5');
    EXPECT_EQ(window->Edit1->text(), whole.chopped(1));
    click(window->BitBtn1);
    EXPECT_FALSE(window->Edit4->text().isEmpty());
}

TEST_P(InchFractionTest, TooLargeNumbersAreAnswered)
{
    // Millimetres above 1e20: the message, then one inch.
    retype(window->Edit4, QStringLiteral("200000000000000000000"));
    click(window->BitBtn2);
    MessageRequest m = onlyMessage();
    EXPECT_EQ(m.kind, MessageKind::Owned);
    EXPECT_EQ(m.owner.data(), window.get());
    EXPECT_EQ(m.caption, QStringLiteral("mm"));
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.text, QStringLiteral("  ¿Hasta dónde quieres llegar hoy?  \n\n"));
    expectFields("1", "0", "1", "25.4", QStringLiteral("2e20 mm"));

    // Decimal inches whose millimetres pass 1e300 (pasted: they cannot be typed).
    choose(0);
    // 4E298 * 25.4 = 1.016E300, just past the limit. The E is refused as a key, so the text has to
    // come from the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("4E298"));
    window->Edit1->setFocus();
    window->Edit1->selectAll();
    QTest::keySequence(window->Edit1, QKeySequence::Paste);
    // Without the pasted text the checks below would mean nothing, so the test stops here if the
    // paste was refused.
    ASSERT_EQ(window->Edit1->text(), QStringLiteral("4E298"));
    click(window->BitBtn1);
    m = onlyMessage();
    EXPECT_EQ(m.caption, QStringLiteral("mm"));
    EXPECT_EQ(m.text, QStringLiteral("¿Hasta dónde quieres llegar hoy?"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(window->Edit4->text(), localised(QStringLiteral("25.4")));

    // A negative length pasted with the mouse, whose whole inches pass 64 bits.
    choose(6);
    window->Edit4->selectAll();
    // A negative number passes a check for values above 1e20, so a second check has to catch the
    // whole inches, about -3.9e298.
    window->Edit4->insert(QStringLiteral("-1E300"));
    click(window->BitBtn2);
    m = onlyMessage();
    EXPECT_EQ(m.text, QStringLiteral("¿Hasta dónde quieres llegar hoy?"));
    // The inches restart at 1, but the millimetres keep the pasted text, unlike the 2e20 case,
    // which rewrites them to 25.4.
    expectFields("1", "0", "1", "-1E300", QStringLiteral("-1e300 mm"));

    // Negative decimal inches beyond the double range: reported, never shown as infinity.
    choose(0);
    window->Edit1->selectAll();
    // -1E308 is a finite double, but multiplied by 25.4 it is not, so the product must be checked
    // before it is written.
    window->Edit1->insert(QStringLiteral("-1E308"));
    click(window->BitBtn1);
    m = onlyMessage();
    EXPECT_EQ(m.kind, MessageKind::ErrorReport);
    // This is the text left by the previous step: a failed conversion leaves the target field
    // alone.
    EXPECT_EQ(window->Edit4->text(), QStringLiteral("-1E300"));
}

TEST_P(InchFractionTest, MillimetresThatAreNotANumber)
{
    // The inches are filled in first so that the fallback has something to convert: 2 1/2 inches
    // are 63.5 mm.
    retype(window->Edit1, QStringLiteral("2"));
    retype(window->Edit2, QStringLiteral("1"));
    retype(window->Edit3, QStringLiteral("2"));
    window->Edit4->selectAll();
    window->Edit4->insert(QStringLiteral("abc"));  // pasted with the mouse
    click(window->BitBtn2);
    const MessageRequest m = onlyMessage();
    EXPECT_EQ(m.kind, MessageKind::Plain);
    EXPECT_EQ(m.text, QStringLiteral("\"abc\" no es un núnero válido."));
    // The inches are converted instead, and the millimetre field gets the focus.
    EXPECT_EQ(window->Edit4->text(), localised(QStringLiteral("63.5")));
    EXPECT_TRUE(window->Edit4->hasFocus());

    // Typed digits beyond the double range do not convert either.
    retype(window->Edit4, QString(400, QLatin1Char('9')));
    click(window->BitBtn2);
    // Nothing converts while the digits are typed, so the click gives exactly one message. Only
    // its end is compared, because the beginning quotes the 400 digits.
    EXPECT_TRUE(onlyMessage().text.endsWith(QStringLiteral("\" no es un núnero válido.")));

    // An empty millimetre field starts every field again.
    window->Edit4->clear();
    click(window->BitBtn2);
    expectFields("0", "0", "1", "0", QStringLiteral("empty mm"));
}

TEST_P(InchFractionTest, EveryButtonOnceThenEnterCloses)
{
    // At 1/2 the last click steps from 0 to 1/2 inch. At each finer precision the conversions keep
    // that length, and the step down is undone by the step up, so 1/2 inch and 12.7 mm remain at
    // the end.
    for (int radio = 0; radio < 7; ++radio) {
        choose(radio);
        for (QPushButton* b : {window->BitBtn1, window->BitBtn2, window->SpeedButton1, window->SpeedButton2})
            if (b->isEnabled()) click(b);
    }
    expectFields("0", "1", "2", "12.7", QStringLiteral("every button"));
    // Enter on a focused button presses it.
    window->BitBtn1->setFocus();
    QTest::keyClick(window->BitBtn1, Qt::Key_Return);
    // The focused button takes the Enter key, so the window converts and stays open. From a field,
    // as below, the same key closes it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Edit4->text(), localised(QStringLiteral("12.7")));
    typeInto(window->Edit4, QStringLiteral("1"));
    QTest::keyClick(window->Edit4, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
