/*
 * Drives the conductor cross-section window as a user would and checks the section or the message
 * boxes it answers with. Each test fills the voltage, length and current fields, presses the
 * button and reads the result field. Boxes raised on the way are fetched with takeMessages and
 * compared by number, caption and text. The fixture builds a new window for each test, so what one
 * test leaves in the fields does not reach the next.
 */
#include "electrical/U_secc_conductor.h"
#include "core/numeric_edit.h"
#include "electrical_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class ConductorWindowTest : public SeparatorWindowTest<TFormSeeccCables> {
protected:
    // Callers write numbers with "."; the texts are turned to the separator of the current run
    // before they are typed.
    void enter(const QString& volts, const QString& metres, const QString& amps)
    {
        retype(window->Edit1, localised(volts));
        retype(window->Edit2, localised(metres));
        retype(window->Edit3, localised(amps));
    }
    void calculate() { QTest::mouseClick(window->SpeedButton1, Qt::LeftButton); }
    QString result() const { return window->Edit4->text(); }
};

// Supplies the separator characters that GetParam returns in SetUp; the TEST_P bodies below have
// no parameter to run with otherwise.
TOLVEX_WITH_BOTH_SEPARATORS(ConductorWindowTest);

TEST_P(ConductorWindowTest, CalcularShowsTheFirstConductorThatFits)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sección Mínima del Conductor"));
    EXPECT_EQ(window->size(), QSize(451, 355));
    // The drop allowed per ampere and kilometre is 2 % of the voltage over the product of the two.
    // 220 V, 100 m and 10 A give 4.4 / (0.1 x 10) = 4.4, so the length forces 10 mm² although 10 A
    // fits 1.5 mm². Two negative inputs cancel out: 4.4 / (-0.01 x -10) = 44.
    const struct {
        const char *volts, *metres, *amps, *section;
    } cases[] = {
        {"220", "10", "10", "1.5"},
        {"220", "100", "10", "10"},
        {"220", "10", "50", "16"},
        {"220", "10", "14", "1.5"},
        {"220", "1", "340", "240"},
        {"220", "-10", "-10", "1.5"},
        {"230", "12.5", "19", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volts << " V, " << c.metres << " m, " << c.amps << " A");
        enter(QString::fromLatin1(c.volts), QString::fromLatin1(c.metres), QString::fromLatin1(c.amps));
        calculate();
        EXPECT_EQ(result(), localised(QString::fromLatin1(c.section)));
    }
}

TEST_P(ConductorWindowTest, EachErrorBoxEmptiesTheResult)
{
    // 400 A is above the 340 A that the 240 mm² conductor still takes. 12 V over 1000 m at 10 A
    // allows a drop of 0.24 / 10 = 0.024, too small for any section.
    const struct {
        const char *volts, *metres, *amps, *text;
    } cases[] = {
        {"220", "0", "10", "la longitud o la intensidad de corriente  no pueden ser nulas."},
        {"220", "10", "0", "la longitud o la intensidad de corriente  no pueden ser nulas."},
        {"220", "10", "400",
         "La intensidad de corriente de cálculo excede la capacidad del conductor de mayor sección (240 mm2)"},
        {"12", "1000", "10",
         "La caída de tensión reglamentaria excede la caída de tensión unitaria correspondiente al conductor de "
         "mayor sección (240 mm2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A good calculation comes first so that the field holds 1.5; otherwise the final check
        // for an empty result would also pass if the error left the field alone.
        enter(QStringLiteral("220"), QStringLiteral("10"), QStringLiteral("10"));
        calculate();
        ASSERT_EQ(result(), localised(QStringLiteral("1.5")));
        enter(QString::fromLatin1(c.volts), QString::fromLatin1(c.metres), QString::fromLatin1(c.amps));
        calculate();
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        // The expected texts hold accented letters in UTF-8, unlike the plain digits above that go
        // through fromLatin1.
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(result(), QString());
    }
}

TEST_P(ConductorWindowTest, EmptyOrUnfinishedVoltageDoesNothing)
{
    enter(QStringLiteral("220"), QStringLiteral("10"), QStringLiteral("10"));
    calculate();
    retype(window->Edit1, QStringLiteral("-"));
    calculate();
    // The point is typed as it is, and the field itself shows the separator of the run. Read as 22
    // V, the text would allow a drop of 0.44 / 0.1 = 4.4 and give 10 mm², so the 1.5 that stays
    // proves that nothing was calculated.
    retype(window->Edit1, QStringLiteral("22."));
    EXPECT_EQ(window->Edit1->text(), localised(QStringLiteral("22.")));
    calculate();
    EXPECT_EQ(result(), localised(QStringLiteral("1.5")));
    window->Edit1->clear();
    // Focus is moved away first, so that finding it in Edit1 afterwards shows that the calculation
    // put it there.
    window->Edit3->setFocus();
    calculate();
    EXPECT_TRUE(window->Edit1->hasFocus());
    EXPECT_EQ(result(), localised(QStringLiteral("1.5")));
}

TEST_P(ConductorWindowTest, AFieldThatDoesNotConvertIsAnsweredAndEmptied)
{
    enter(QStringLiteral("220"), QStringLiteral("10"), QStringLiteral("10"));
    calculate();
    // An empty length fails like any other text that is no number.
    window->Edit2->clear();
    calculate();
    auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_EQ(messages[0].text, QStringLiteral("\"\"\nNo es un número válido.\n"));
    EXPECT_EQ(result(), localised(QStringLiteral("1.5")));

    retype(window->Edit2, QStringLiteral("10"));
    // setText skips the key filter of the field, which would not let letters through.
    window->Edit3->setText(QStringLiteral("abc"));  // as if pasted
    calculate();
    messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("\"abc\"\nNo es un número válido.\n"));
    // The field that failed is emptied and the others stay, as does the last good result.
    EXPECT_EQ(window->Edit3->text(), QString());
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(result(), localised(QStringLiteral("1.5")));
}

TEST_P(ConductorWindowTest, KeyboardOnly)
{
    // The fields take only numbers; Tab reaches "Calcular", Space presses it.
    typeInto(window->Edit1, QStringLiteral("2x20"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("220"));
    QTest::keyClick(window->Edit1, Qt::Key_Tab);
    ASSERT_TRUE(window->Edit2->hasFocus());
    typeInto(window->Edit2, QStringLiteral("100"));
    QTest::keyClick(window->Edit2, Qt::Key_Tab);
    typeInto(window->Edit3, QStringLiteral("10"));
    QTest::keyClick(window->Edit3, Qt::Key_Tab);
    ASSERT_TRUE(window->SpeedButton1->hasFocus());
    QTest::keyClick(window->SpeedButton1, Qt::Key_Space);
    EXPECT_EQ(result(), QStringLiteral("10"));
    // Enter in a field closes the window without calculating.
    retype(window->Edit3, QStringLiteral("50"));
    QTest::keyClick(window->Edit3, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    // Over 10 m, 50 A already needs 16 mm², so the old 10 shows that Enter did not calculate.
    EXPECT_EQ(result(), QStringLiteral("10"));
}

TEST_P(ConductorWindowTest, AVoltageBeyondTheDoubleRangeIsReported)
{
    window->Edit1->setText(QStringLiteral("1E999"));  // as if pasted
    retype(window->Edit2, QStringLiteral("10"));
    retype(window->Edit3, QStringLiteral("10"));
    calculate();
    const auto messages = takeMessages();
    // The overflow raises two boxes in a fixed order, the conversion message and then an error
    // report. No earlier calculation filled the result, so it is still empty.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_EQ(messages[1].kind, MessageKind::ErrorReport);
    EXPECT_EQ(result(), QString());
}

}  // namespace
