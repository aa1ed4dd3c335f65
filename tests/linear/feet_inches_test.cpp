// The feet and inches window, driven as a user drives it.
#include "linear/Unidadpie.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The precision buttons: "decimales", "pulgada", then 1/2 to 1/64.
enum Precision { Decimal = 0, WholeInch = 1, Half = 2, Quarter = 3, Eighth = 4, Sixteenth = 5, ThirtySecond = 6,
                 // The values index PrecisionButtons, and one test counts from Decimal to
                 // SixtyFourth, so they must follow the button order without gaps. From WholeInch
                 // on, the denominator is 2 to the power of value - 1: SixtyFourth is 7, and 2 to
                 // the 6th is 64.
                 SixtyFourth = 7 };
// These values index UnitButtons and are separate from linear::MetricUnit, which the window keeps
// in its own MetricUnit member.
enum Unit { Metres = 0, Centimetres = 1, Millimetres = 2 };

// Works the window through mouse clicks and typed keys, then reads its public widgets. Tests with
// several cases reuse one window, so a case has to set whatever it depends on or knowingly build
// on the state before it.
class FeetInchesTest : public WindowTest<TFormPie> {
protected:
    void choose(Precision p) { QTest::mouseClick(window->PrecisionButtons[static_cast<size_t>(p)], Qt::LeftButton); }
    void chooseUnit(Unit u) { QTest::mouseClick(window->UnitButtons[static_cast<size_t>(u)], Qt::LeftButton); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Feet, inches, numerator, denominator and the metric value.
    void expectMeasure(const char* feet, const char* inches, const char* numerator, const char* denominator,
                       const char* metric, const QString& context)
    {
        // The arguments follow the order in which a measure is read, while the metric value is
        // field 1, so it comes last here.
        expectTexts({{2, feet}, {3, inches}, {4, numerator}, {5, denominator}, {1, metric}}, context);
    }
    MessageRequest onlyMessage()
    {
        // Taking the messages empties the list, so a second call sees just what was shown since.
        // The count check does not stop the test, hence the blank request returned in place of
        // front() on an empty vector.
        std::vector<MessageRequest> shown = takeMessages();
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? MessageRequest{} : shown.front();
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(FeetInchesTest);

TEST_P(FeetInchesTest, StartsAtOneSixtyFourthInCentimetres)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Pies <--> centímetros"));
    EXPECT_EQ(window->size(), QSize(576, 314));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The denominator starts at 1, not 0, so the empty measure is already a valid fraction.
    expectMeasure("0", "0", "0", "1", "0", QStringLiteral("opening"));
    EXPECT_TRUE(window->PrecisionButtons[SixtyFourth]->isChecked());
    EXPECT_TRUE(window->UnitButtons[Centimetres]->isChecked());
    EXPECT_EQ(window->Label2->text(), QStringLiteral("Centímetros"));
    EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("' a cm"));
    EXPECT_EQ(window->BitBtn2->text(), QStringLiteral("cm a '"));
    const std::pair<QWidget*, const char*> names[] = {{window->Edit2, "Pies"},      {window->Edit3, "Pulgadas"},
                                                      {window->Edit4, "Numerador"}, {window->Edit5, "Denominador"},
                                                      {window->Edit1, "Centímetros"}};
    for (const auto& [w, name] : names) EXPECT_EQ(w->accessibleName(), QString::fromUtf8(name));
}

TEST_P(FeetInchesTest, MetricToFeetAtEachPrecision)
{
    struct Case {
        Precision precision;
        const char* centimetres;
        const char* feet;
        const char* inches;
        const char* numerator;
        const char* denominator;
        const char* after;
    };
    // 100 cm is 39.3701 inches, or 3 feet and 3.3701 inches. 0.3701 x 64 = 23.69 rounds to 24/64,
    // reduced to 3/8, and 39.375 x 2.54 writes 100.0125 back. For -30 cm the feet round down to
    // -1, leaving 0.189 inches, or 12/64 = 3/16; the measure is then -30.00375 cm, shown to four
    // decimals.
    const Case cases[] = {
        {SixtyFourth, "100", "3", "3", "3", "8", "100.0125"},
        {Half, "30.47", "1", "0", "0", "1", "30.48"},  // the half inch rounds up and carries into the feet
        {Sixteenth, "180.34", "5", "11", "0", "1", "180.34"},
        {Quarter, "2.6", "0", "1", "0", "1", "2.54"},
        {WholeInch, "30", "0", "11", "0", "1", "27.94"},  // truncated, not rounded
        {WholeInch, "30.47", "0", "11", "0", "1", "27.94"},
        {SixtyFourth, "-30", "-1", "0", "3", "16", "-30.0038"},  // mixed signs
    };
    for (const Case& c : cases) {
        const QString context = QStringLiteral("%1 cm, precision %2").arg(QLatin1String(c.centimetres)).arg(c.precision);
        choose(c.precision);
        retype(window->Edit1, localised(QString::fromLatin1(c.centimetres)));
        // This click also rewrites the metric field with the length of the rounded measure, which
        // is why the last column can differ from what was typed.
        click(window->BitBtn2);
        expectMeasure(c.feet, c.inches, c.numerator, c.denominator, c.after, context);
    }
    // Decimal feet: only the feet field is written.
    choose(Decimal);
    retype(window->Edit1, QStringLiteral("100"));
    click(window->BitBtn2);
    expectMeasure("3.28084", "0", "0", "1", "100", QStringLiteral("100 cm in decimal feet"));
}

TEST_P(FeetInchesTest, FeetToEachMetricUnit)
{
    struct Case {
        Unit unit;
        const char* feet;
        const char* inches;
        const char* numerator;
        const char* denominator;
        const char* metric;
    };
    // The second row is 39.375 inches x 2.54 = 100.0125 cm. In metres that is 1.000125, shown as
    // 1.0001. The last row reads as 10 feet plus 1/1 inch: 121 x 2.54 = 307.34.
    const Case cases[] = {
        {Centimetres, "5", "11", "0", "1", "180.34"},
        {Centimetres, "3", "3", "3", "8", "100.0125"},
        {Metres, "3", "3", "3", "8", "1.0001"},
        {Millimetres, "3", "3", "3", "8", "1000.125"},
        {Centimetres, "1.5", "", "", "", "45.72"},  // empty fields read as 0 and 1
        {Centimetres, "1e1", "0", "1", "0", "307.34"},  // a denominator of 0 counts as 1
    };
    for (const Case& c : cases) {
        const QString context = QStringLiteral("%1' %2 %3/%4").arg(QLatin1String(c.feet), QLatin1String(c.inches),
                                                                   QLatin1String(c.numerator), QLatin1String(c.denominator));
        // The unit is chosen before the click because a switch rescales the metric field; the
        // conversion then overwrites that value.
        chooseUnit(c.unit);
        const std::pair<int, const char*> typed[] = {
            {2, c.feet}, {3, c.inches}, {4, c.numerator}, {5, c.denominator}};
        for (const auto& [n, keys] : typed) {
            edit(n)->setFocus();
            edit(n)->clear();
            typeInto(edit(n), localised(QString::fromLatin1(keys)));
        }
        click(window->BitBtn1);
        EXPECT_EQ(window->Edit1->text(), localised(QString::fromLatin1(c.metric))) << context.toStdString();
        // The conversion writes usable values back: empty inches are filled in, and a denominator
        // of 0 does not stay in its field.
        EXPECT_FALSE(window->Edit3->text().isEmpty());
        EXPECT_NE(window->Edit5->text(), QStringLiteral("0"));
    }
    // Feet that are not a number are set back to 0, silently; nothing converts.
    retype(window->Edit2, QStringLiteral("-"));
    click(window->BitBtn1);
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("0"));
    // 307.34 is the result of the last case, still there because the click converted nothing.
    EXPECT_EQ(window->Edit1->text(), localised(QStringLiteral("307.34")));
}

TEST_P(FeetInchesTest, SwitchingTheUnitRescalesTheValue)
{
    struct Step {
        Unit unit;
        const char* value;
        const char* heading;
        const char* toMetric;
        const char* toFeet;
        const char* hint;
    };
    // Each step starts from the value the step before it left, so the order matters. The repeated
    // Metres row would show 0.018034 if clicking the unit in force scaled the value again.
    const Step steps[] = {
        {Millimetres, "1803.4", "milímetros", "' a mm", "mm a '", "Convertir a milímetro"},
        {Metres, "1.8034", "metros", "' a m ", " m a '", "Convertir a metro"},
        {Metres, "1.8034", "metros", "' a m ", " m a '", "Convertir a metro"},  // the unit in force: captions only
        {Centimetres, "180.34", "centímetros", "' a cm", "cm a '", "Convertir a centímetro"},
    };
    retype(window->Edit1, localised(QStringLiteral("180.34")));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.heading);
        chooseUnit(s.unit);
        EXPECT_EQ(window->Edit1->text(), localised(QString::fromLatin1(s.value)));
        EXPECT_EQ(window->Label2->text(), QString::fromUtf8(s.heading));
        EXPECT_EQ(window->Edit1->accessibleName(), QString::fromUtf8(s.heading));
        EXPECT_EQ(window->BitBtn1->text(), QString::fromUtf8(s.toMetric));
        EXPECT_EQ(window->BitBtn2->text(), QString::fromUtf8(s.toFeet));
        EXPECT_EQ(window->BitBtn1->toolTip(), QString::fromUtf8(s.hint));
        EXPECT_EQ(window->BitBtn2->toolTip(), QStringLiteral("Convertir a pies"));
    }
    // Converting uses the unit shown.
    chooseUnit(Millimetres);
    // 1803.4 mm is 71 inches, hence 5 feet 11. Read as centimetres, the same text would give ten
    // times as much.
    click(window->BitBtn2);
    expectMeasure("5", "11", "0", "1", "1803.4", QStringLiteral("1803.4 mm"));

    // An empty field becomes 0 in the new unit.
    window->Edit1->clear();
    chooseUnit(Metres);
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("0"));

    // A value that cannot be written in the new unit: reported, and the unit stays.
    retype(window->Edit1, QStringLiteral("1e308"));
    chooseUnit(Millimetres);
    EXPECT_EQ(onlyMessage().kind, MessageKind::ErrorReport);
    EXPECT_TRUE(window->UnitButtons[Metres]->isChecked());
    EXPECT_EQ(window->Label2->text(), QStringLiteral("metros"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("1E308"));
    EXPECT_EQ(window->MetricUnit, linear::MetricUnit::Metre);
}

TEST_P(FeetInchesTest, StepButtons)
{
    choose(WholeInch);
    // The metric field still says 0 here, so the result of 1 foot shows that a step starts from
    // the feet and inches fields.
    retype(window->Edit3, QStringLiteral("11"));
    click(window->SpeedButton2);
    expectMeasure("1", "0", "0", "1", "30.48", QStringLiteral("Sig from 0' 11\""));
    EXPECT_TRUE(window->BitBtn2->hasFocus());
    click(window->SpeedButton1);
    expectMeasure("0", "11", "0", "1", "27.94", QStringLiteral("Ant from 1'"));

    choose(SixtyFourth);
    retype(window->Edit3, QStringLiteral("0"));
    click(window->SpeedButton2);
    // One step is 1/64 inch, or 0.0396875 cm, shown to four decimals as 0.0397.
    expectMeasure("0", "0", "1", "64", "0.0397", QStringLiteral("Sig from 0 at 1/64"));
    click(window->SpeedButton1);
    // The first click back returns to 0 and the second has nowhere to go: stepping stops at zero
    // instead of turning negative.
    click(window->SpeedButton1);
    expectMeasure("0", "0", "0", "1", "0", QStringLiteral("Ant below 0"));

    // 11 63/64 carries into the next foot.
    retype(window->Edit3, QStringLiteral("11"));
    retype(window->Edit4, QStringLiteral("63"));
    retype(window->Edit5, QStringLiteral("64"));
    chooseUnit(Millimetres);
    // 11 63/64 plus 1/64 is 12 inches, so both the fraction and the inches carry, and 12 x 25.4
    // gives 304.8 mm.
    click(window->SpeedButton2);
    expectMeasure("1", "0", "0", "1", "304.8", QStringLiteral("Sig from 11 63/64 in mm"));

    // A denominator of 0 is set back to 1 and nothing else happens.
    retype(window->Edit5, QStringLiteral("0"));
    // A step back from 1 foot would have shown 11 63/64, so the unchanged measure proves that the
    // click did no more than repair the denominator.
    click(window->SpeedButton1);
    expectMeasure("1", "0", "0", "1", "304.8", QStringLiteral("denominator 0"));
}

TEST_P(FeetInchesTest, PrecisionChoiceEnablesTheFieldsItUses)
{
    struct Case {
        Precision precision;
        int inchPrecision;
        bool inches, fraction, steps;
    };
    const Case cases[] = {
        {Decimal, 0, false, false, false}, {WholeInch, 1, true, false, true}, {Half, 2, true, true, true},
        {Quarter, 4, true, true, true},    {Eighth, 8, true, true, true},     {Sixteenth, 16, true, true, true},
        {ThirtySecond, 32, true, true, true}, {SixtyFourth, 64, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inchPrecision);
        // Going back to 1/64 enables all the fields again, so that each case can type 7 3/4 before
        // its own precision is chosen.
        choose(SixtyFourth);
        retype(window->Edit1, QStringLiteral("50"));
        retype(window->Edit3, QStringLiteral("7"));
        retype(window->Edit4, QStringLiteral("3"));
        retype(window->Edit5, QStringLiteral("4"));
        choose(c.precision);
        EXPECT_EQ(window->InchPrecision, c.inchPrecision);
        EXPECT_EQ(window->Edit3->isEnabled(), c.inches);
        EXPECT_EQ(window->Edit4->isEnabled(), c.fraction);
        EXPECT_EQ(window->Edit5->isEnabled(), c.fraction);
        EXPECT_EQ(window->SpeedButton1->isEnabled(), c.steps);
        EXPECT_EQ(window->SpeedButton2->isEnabled(), c.steps);
        // A field the precision does not use is given a neutral value, 0 inches or the fraction
        // 0/1, so that no hidden remainder enters a later conversion. Fields still in use keep
        // their text.
        EXPECT_EQ(window->Edit3->text(), c.inches ? QStringLiteral("7") : QStringLiteral("0"));
        EXPECT_EQ(window->Edit4->text(), c.fraction ? QStringLiteral("3") : QStringLiteral("0"));
        EXPECT_EQ(window->Edit5->text(), c.fraction ? QStringLiteral("4") : QStringLiteral("1"));
        EXPECT_EQ(window->Edit1->text(), QStringLiteral("50"));  // nothing converts
    }
}

TEST_P(FeetInchesTest, MessagesForWhatCannotBeConverted)
{
    // A metric text that is not a number.
    retype(window->Edit1, QStringLiteral("-"));
    click(window->BitBtn2);
    MessageRequest m = onlyMessage();
    EXPECT_EQ(m.kind, MessageKind::Owned);
    EXPECT_EQ(m.caption, QStringLiteral("pie"));
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.text, QStringLiteral("\"-\" no es un número válido."));
    EXPECT_TRUE(window->Edit1->hasFocus());
    expectMeasure("0", "0", "0", "1", "-", QStringLiteral("metric '-'"));

    // Too many feet for feet, inches and a fraction.
    retype(window->Edit1, QStringLiteral("1e300"));
    click(window->BitBtn2);
    m = onlyMessage();
    EXPECT_EQ(m.kind, MessageKind::Plain);
    EXPECT_EQ(m.text, localised(QStringLiteral("3.28083989501312E298")) +
                          QStringLiteral(" son demasiados pies para convertiren pies, pulgadas y fracción.\n"
                                         "Puede convertirlos a número decimal"));
    // With a fraction in use, a length that is too large leaves the whole measure as it was. In
    // whole inches, further down, the feet are written all the same.
    expectMeasure("0", "0", "0", "1", "1E300", QStringLiteral("1e300 cm at 1/64"));

    // Too many for whole inches.
    choose(WholeInch);
    click(window->BitBtn2);
    m = onlyMessage();
    EXPECT_EQ(m.kind, MessageKind::Plain);
    EXPECT_EQ(m.text, QStringLiteral("1E300 es demasiado para mi..."));
    expectMeasure("3.28083989501312E298", "0", "0", "1", "1E300", QStringLiteral("1e300 cm in whole inches"));

    // Decimal feet take any size.
    choose(Decimal);
    // Decimal feet need no whole number: 1e300 / 30.48 is an ordinary double, so no message is
    // due.
    click(window->BitBtn2);
    EXPECT_EQ(window->Edit2->text(), localised(QStringLiteral("3.28083989501312E298")));

    // A key that would leave the double range.
    retype(window->Edit1, QStringLiteral("1e99"));
    // The 9 would make 1e999, beyond what a double holds, so the key is refused and the text stays
    // at 1E99.
    QTest::keyClick(window->Edit1, '9');
    m = onlyMessage();
    EXPECT_EQ(m.caption, QStringLiteral("mmh"));
    EXPECT_EQ(m.text, QStringLiteral("1E999 no es un número válido."));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("1E99"));
}

// In whole inches the feet field is written before the inches are worked out, so a
// length whose feet do not fit a whole number shows its feet beside the message,
// never the feet of the measure before it.
TEST_P(FeetInchesTest, WholeInchesTooLargeShowTheFeetThenTheMessage)
{
    struct Case {
        Unit unit;
        const char* metric;
        const char* feet;
        const char* centimetres;  // as the message shows them
    };
    // 2.9E20 cm is about 9.514E18 feet, a little over the 9.223E18 that a signed 64-bit integer
    // holds, so the first row lies near that limit. The message gives centimetres whatever the
    // unit: 1e20 m appears as 1E22.
    const Case cases[] = {
        {Centimetres, "2.9E20", "9.51443569553806E18", "2.9E20"},
        {Centimetres, "1e300", "3.28083989501312E298", "1E300"},
        {Metres, "1e20", "3.28083989501312E20", "1E22"},
        {Millimetres, "-1e25", "-3.28083989501312E22", "-1E24"},
    };
    choose(WholeInch);
    for (const Case& c : cases) {
        const QString context = QStringLiteral("%1 in unit %2").arg(QLatin1String(c.metric)).arg(c.unit);
        chooseUnit(Centimetres);
        // Every case first shows 5 feet 11, so feet left over from an earlier measure would be
        // noticed.
        retype(window->Edit1, localised(QStringLiteral("180.34")));
        click(window->BitBtn2);
        expectTexts({{2, "5"}, {3, "11"}}, context + QStringLiteral(", before"));

        // The unit comes before the text, since switching afterwards would rescale the typed
        // value.
        chooseUnit(c.unit);
        retype(window->Edit1, QString::fromLatin1(c.metric));
        click(window->BitBtn2);
        const MessageRequest m = onlyMessage();
        EXPECT_EQ(m.kind, MessageKind::Plain) << context.toStdString();
        EXPECT_EQ(m.text, localised(QString::fromLatin1(c.centimetres)) + QStringLiteral(" es demasiado para mi..."))
            << context.toStdString();
        EXPECT_EQ(window->Edit2->text(), localised(QString::fromLatin1(c.feet))) << context.toStdString();
    }
}

TEST_P(FeetInchesTest, KeysEachFieldRefuses)
{
    struct Case {
        int field;
        const char* keys;
        const char* text;
    };
    // The metric field turns the comma into the separator in force and drops a minus sign that is
    // not in front. The feet also take a sign and an exponent, while inches, numerator and
    // denominator keep digits alone, so 7/8 becomes 78.
    const Case cases[] = {
        {1, "1a2,5-", "12.5"}, {2, "-3.5e1x", "-3.5E1"}, {3, "1.2-a", "12"}, {4, "7/8", "78"}, {5, " 16,", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        retype(edit(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(text(c.field), localised(QString::fromLatin1(c.text)));
    }
}

TEST_P(FeetInchesTest, EveryRadioAndButtonThenVolverCloses)
{
    for (Unit u : {Metres, Millimetres, Centimetres}) {
        chooseUnit(u);
        for (int p = Decimal; p <= SixtyFourth; ++p) {
            choose(static_cast<Precision>(p));
            // SpeedButton2 steps forward and comes before SpeedButton1, which steps back, so each
            // round ends at zero. In the opposite order the step back would stop at zero and the
            // step forward would leave one step standing. With decimal feet both are disabled and
            // skipped.
            for (QPushButton* b : {window->BitBtn1, window->BitBtn2, window->SpeedButton2, window->SpeedButton1})
                if (b->isEnabled()) click(b);
        }
    }
    expectMeasure("0", "0", "0", "1", "0", QStringLiteral("every button"));
    QTest::mouseMove(window->SpeedButton2);
    // The hint follows the mouse move, so pending events are handled before the panel is read.
    QApplication::processEvents();
    EXPECT_EQ(window->HintPanel->text(), QStringLiteral("Medida siguiente"));
    click(window->BitBtn3);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
