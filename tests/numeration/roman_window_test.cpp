#include "numeration/Unidadromanos.h"
#include "numeration/numeration_widgets.h"
#include "support/test_support.h"

#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <vector>

using namespace tolvex;
using namespace tolvex::test;

namespace {

const QString kNotRomanTail = QStringLiteral(" no es un número romano \n(o excede la capacidad de cálculo).");
const QString kHintTail = QStringLiteral("\nPuede copiar este número, y pegarlo en otra aplicación.");

class RomanWindowTest : public OneWindowTest<TFormRomanos> {
protected:
    QString arabic() const { return window->Edit1->text(); }
    QString roman() const { return window->Edit2->text(); }
    // The texts of the messages shown since the last call.
    std::vector<QString> messageTexts()
    {
        std::vector<QString> texts;
        for (const MessageRequest& m : takeMessages()) {
            EXPECT_EQ(m.kind, MessageKind::Plain);
            texts.push_back(m.text);
        }
        return texts;
    }
    QString hintAfterPointerMoves()
    {
        QTest::mouseMove(window->Edit2, QPoint(10, 5));
        QTest::mouseMove(window->Edit2, QPoint(12, 6));
        return window->Edit2->toolTip();
    }
};

TEST_F(RomanWindowTest, ArabicNumbersAreWrittenInRomanAsTyped)
{
    struct Case {
        const char* typed;
        const char* roman;
    };
    const Case cases[] = {
        {"14", "XIV"},
        {"4000", "IV)"},
        {"1000020", "M)XX"},
        {"52000000", "LII))"},
        {"999999999999999999", "CMXCIX)CMXCIX)CMXCIX)CMXCIX)CMXCIX)CMXCIX"},
        {"0", ""},
        {"abc", ""},
        {"-5", ""},
        {"0004000", "IV)"},  // the Roman field does not write back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(window->Edit1, QString::fromLatin1(c.typed));
        EXPECT_EQ(roman(), QString::fromLatin1(c.roman));
        EXPECT_EQ(arabic(), QString::fromLatin1(c.typed));
    }
    // The Arabic field takes 18 characters at most.
    retype(window->Edit1, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(arabic(), QStringLiteral("123456789012345678"));
}

TEST_F(RomanWindowTest, XivTypedLetterByLetter)
{
    window->Edit2->setFocus();
    const std::pair<char, const char*> steps[] = {{'x', "10"}, {'i', "11"}, {'v', "14"}};
    for (const auto& [key, value] : steps) {
        QTest::keyClick(window->Edit2, key);
        EXPECT_EQ(arabic(), QString::fromLatin1(value)) << key;
    }
    EXPECT_EQ(roman(), QStringLiteral("XIV"));
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(RomanWindowTest, RomanTextsThatAreNotTheirOwnNumeralAreAnswered)
{
    struct Case {
        const char* typed;
        const char* arabicAfter;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"IV)", "4000", {}},
        {"IL", "1", {QStringLiteral("IL") + kNotRomanTail}},
        {"MMMM", "3000", {QStringLiteral("MMMM") + kNotRomanTail}},
        {"IIII", "3", {QStringLiteral("IIII") + kNotRomanTail}},
        {"VX", "5", {QStringLiteral("VX") + kNotRomanTail}},
        {"XA", "", {}},
        {"XAX", "", {QStringLiteral("XAX") + kNotRomanTail}},
        {"IX)))))))", "9000000000000000000", {QStringLiteral("IX)))))))") + kNotRomanTail}},
        {")", "", {QStringLiteral("Se produjo un error al procesar este número.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        typeInto(window->Edit2, QString::fromLatin1(c.typed));
        EXPECT_EQ(messageTexts(), c.messages);
        EXPECT_EQ(arabic(), QString::fromLatin1(c.arabicAfter));
        EXPECT_EQ(roman(), QString::fromLatin1(c.typed));
    }
}

TEST_F(RomanWindowTest, AnEmptySumIsSelectedSoTheNextKeyReplacesIt)
{
    typeInto(window->Edit2, QStringLiteral(")"));
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(window->Edit2->selectedText(), QStringLiteral(")"));
    QTest::keyClick(window->Edit2, 'x');
    EXPECT_EQ(roman(), QStringLiteral("X"));
    EXPECT_EQ(arabic(), QStringLiteral("10"));
}

TEST_F(RomanWindowTest, CopyHintFromFortyFiveCharacters)
{
    struct Case {
        const char* arabic;
        int length;
    };
    for (const Case c : {Case{"18888888888", 44}, Case{"28888888888", 45}, Case{"888888888888888888", 77}}) {
        SCOPED_TRACE(c.arabic);
        retype(window->Edit1, QString::fromLatin1(c.arabic));
        ASSERT_EQ(roman().size(), c.length);
        const QString hint = hintAfterPointerMoves();
        if (c.length < 45) {
            EXPECT_EQ(hint, QString());
        } else {
            EXPECT_EQ(hint, roman() + kHintTail);
        }
    }
    retype(window->Edit1, QStringLiteral("5"));
    EXPECT_EQ(hintAfterPointerMoves(), QString());
}

TEST_F(RomanWindowTest, ConventionToggleAndTooltipColourRestoredOnClose)
{
    const QColor before = QToolTip::palette().color(QPalette::ToolTipBase);
    ASSERT_NE(before, QColor(193, 193, 255));

    QTest::mouseClick(window->Label3, Qt::LeftButton);
    EXPECT_EQ(window->Label3->toolTip(), QString::fromUtf8(kRomanConventionText));
    EXPECT_TRUE(window->Label3->toolTip().startsWith(QStringLiteral("   Para facilitar la presentación")));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(193, 193, 255));
    EXPECT_EQ(window->Label3->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(window->Label3, Qt::LeftButton);
    EXPECT_EQ(window->Label3->toolTip(), QString());
    EXPECT_EQ(window->Label3->palette().color(QPalette::WindowText), QColor(128, 0, 128));

    QTest::mouseClick(window->Label3, Qt::LeftButton);
    QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), before);
}

}  // namespace
