/*
 * Enters weight and height in the BMI window, calculates by button or Enter, and reads back the
 * index and its class. The fixture wraps the button and the two outputs, while each test fills
 * Edit1 with the weight and Edit2 with the height. Inputs without a result either leave the
 * outputs alone in silence or produce a message, which takeMessages() hands over.
 */
#include "health/U_bmi.h"
#include "core/numeric_edit.h"
#include "support/test_support.h"
#include "tolvex_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class BmiWindowTest : public WindowTest<TForm_BMI> {
protected:
    void calculate() { QTest::mouseClick(window->Button1, Qt::LeftButton); }
    QString index() const { return window->Edit3->text(); }
    QString weightClass() const { return window->Label10->text(); }
};

TOLVEX_WITH_BOTH_SEPARATORS(BmiWindowTest);

TEST_P(BmiWindowTest, CalcularShowsTheIndexAndItsClass)
{
    // Read before the first calculation, because a result replaces this placeholder.
    EXPECT_EQ(weightClass(), QStringLiteral("____________"));
    struct Case {
        const char* weight;
        const char* height;
        const char* index;
        const char* weightClass;
    };
    const Case cases[] = {
        {"70", "175", "22.86", "Peso normal"},
        {"50", "180", "15.43", "Infrapeso - delgadez severa"},
        {"120", "170", "41.52", "Sobrepeso - Obesidad grado III"},
        {"24.996", "100", "25", "Sobrepeso - pre-obesidad"},  // rounds up onto the bound
        {"-70", "175", "-22.86", "Infrapeso - delgadez severa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        // The weight is given with a dot in both separator runs, while the index is expected with
        // the run's own separator, so 24.996 must mean the same number in either.
        retype(window->Edit1, QString::fromLatin1(c.weight));
        retype(window->Edit2, QString::fromLatin1(c.height));
        calculate();
        EXPECT_EQ(index(), localised(QString::fromLatin1(c.index)));
        EXPECT_EQ(weightClass(), QString::fromUtf8(c.weightClass));
    }
}

TEST_P(BmiWindowTest, EnterInAFieldCalculates)
{
    typeInto(window->Edit1, QStringLiteral("70"));
    typeInto(window->Edit2, QStringLiteral("175"));
    QTest::keyClick(window->Edit2, Qt::Key_Return);
    EXPECT_EQ(index(), localised(QStringLiteral("22.86")));
    // Enter stands in for the button only; it must not close the window as well.
    EXPECT_TRUE(window->isVisible());
}

TEST_P(BmiWindowTest, FieldsTakeOnlyNumbers)
{
    typeInto(window->Edit1, QStringLiteral("7a0x"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("70"));
}

TEST_P(BmiWindowTest, AnEmptyFieldDoesNothing)
{
    typeInto(window->Edit2, QStringLiteral("175"));
    calculate();
    typeInto(window->Edit1, QStringLiteral("70"));
    // The second attempt swaps the roles: the weight is present and the height is removed. Each
    // field has to be checked for being empty.
    retype(window->Edit2, QString());
    QTest::keyClick(window->Edit2, Qt::Key_Backspace);
    calculate();
    EXPECT_EQ(index(), QString());
    EXPECT_EQ(weightClass(), QStringLiteral("____________"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("70"));
}

TEST_P(BmiWindowTest, HeightZeroIsEmptiedSilently)
{
    typeInto(window->Edit1, QStringLiteral("70"));
    typeInto(window->Edit2, QStringLiteral("0"));
    calculate();
    // Dividing by a zero height gives no index, so the height is cleared and the output stays
    // blank.
    EXPECT_EQ(window->Edit2->text(), QString());
    EXPECT_EQ(index(), QString());
}

TEST_P(BmiWindowTest, AWeightThatIsNoNumberIsAnsweredAndEmptied)
{
    typeInto(window->Edit1, QStringLiteral("70"));
    typeInto(window->Edit2, QStringLiteral("175"));
    // A valid result comes first, so the checks at the end can show that a failed attempt leaves
    // the earlier index and class in place.
    calculate();
    window->Edit1->setText(QStringLiteral("abc"));  // as if pasted
    calculate();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_EQ(messages[0].text, QStringLiteral("\"abc\"\nNo es un número válido.\n"));
    EXPECT_EQ(window->Edit1->text(), QString());
    EXPECT_EQ(index(), localised(QStringLiteral("22.86")));
    EXPECT_EQ(weightClass(), QStringLiteral("Peso normal"));
}

TEST_P(BmiWindowTest, AnIndexBeyondTheDoubleRangeIsReported)
{
    // 1E-200 cm is 1E-202 m, and dividing 1E308 by that even once passes the largest double, about
    // 1.8E308.
    window->Edit1->setText(QStringLiteral("1E308"));
    window->Edit2->setText(QStringLiteral("1E-200"));
    calculate();
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(index(), QString());
}

TEST_P(BmiWindowTest, OrganisationLinkOpensTheClassificationPage)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Índice de Masa Corporal (IMC)"));
    QTest::mouseClick(window->Label2, Qt::LeftButton);
    // The recorder stands in for the shell, so the click is noted as an opened address. The count
    // is asserted before the first entry is read.
    ASSERT_EQ(recorders().shell.opened.size(), 1u);
    EXPECT_EQ(recorders().shell.opened[0], QStringLiteral(TOLVEX_BMI_CLASSIFICATION_URL));
    // Checks the page path apart from the macro, since the comparison above would follow any
    // change to it.
    EXPECT_TRUE(recorders().shell.opened[0].contains(QStringLiteral("/bmi/index.jsp?introPage=intro_3.html")));
}

}  // namespace
