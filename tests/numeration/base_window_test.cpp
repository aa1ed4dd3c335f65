#include "numeration/Unitdadbase.h"
#include "numeration/numeration_widgets.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class BaseWindowTest : public OneWindowTest<TFormBase> {
protected:
    // Types a base into a base box over its whole text, as a user does.
    static void chooseBase(QComboBox* box, const QString& base)
    {
        box->setFocus();
        // With the whole text selected, the first key replaces the old base instead of being added
        // to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, base);
    }
};

TEST_F(BaseWindowTest, StartsAtZeroInBaseTen)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  Tolvex - Base de numeración"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(window->ComboBox1->currentText(), QStringLiteral("10"));
    // One entry for each base from 2 to 36.
    EXPECT_EQ(window->ComboBox1->count(), 35);
    EXPECT_EQ(window->Label2->buddy(), window->Edit2);
}

TEST_F(BaseWindowTest, TypingInEitherFieldWritesTheOtherInItsBase)
{
    struct Case {
        // base1 goes into ComboBox1 and rules Edit1; base2 goes into ComboBox2 and rules Edit2.
        const char* base1;
        const char* base2;
        int field;  // typed into Edit<field>
        const char* typed;
        const char* shown;  // the typed field afterwards
        const char* other;  // the other field
    };
    // FF is 15 × 16 + 15 = 255. G is no digit in base 16, so the typed field keeps it and the
    // other shows 0. The last row fills the field with 63 ones, which is 2^63 - 1.
    const Case cases[] = {
        {"16", "10", 1, "FF", "FF", "255"},
        {"16", "10", 1, "ff", "FF", "255"},  // lower case is upper-cased and read
        {"16", "10", 1, "G", "G", "0"},
        {"16", "10", 1, "F G", "F G", "0"},
        {"36", "10", 1, "Z", "Z", "35"},
        {"36", "10", 1, "10", "10", "36"},
        {"8", "10", 1, "8", "8", "0"},
        {"10", "2", 2, "11111111", "11111111", "255"},
        {"10", "16", 1, "007", "007", "7"},  // the other field does not write back
        {"2", "10", 1, "111111111111111111111111111111111111111111111111111111111111111",
         "111111111111111111111111111111111111111111111111111111111111111", "9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        // Both bases are set before the typing, because choosing one rewrites its field and would
        // replace the typed text.
        chooseBase(window->ComboBox1, QString::fromLatin1(c.base1));
        chooseBase(window->ComboBox2, QString::fromLatin1(c.base2));
        TypedEdit* typedInto = c.field == 1 ? window->Edit1 : window->Edit2;
        TypedEdit* other = c.field == 1 ? window->Edit2 : window->Edit1;
        retype(typedInto, QString::fromLatin1(c.typed));
        EXPECT_EQ(typedInto->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(other->text(), QString::fromLatin1(c.other));
    }
}

TEST_F(BaseWindowTest, ClearingAFieldPutsZeroInTheOther)
{
    retype(window->Edit1, QStringLiteral("42"));
    ASSERT_EQ(window->Edit2->text(), QStringLiteral("42"));
    QTest::keyClick(window->Edit1, Qt::Key_Backspace);
    // The second Backspace removes the last digit, and the empty text counts as 0 in the other
    // field.
    QTest::keyClick(window->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(window->Edit1->text(), QString());
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("0"));
}

TEST_F(BaseWindowTest, ChoosingABaseRewritesTheOtherFieldsNumber)
{
    retype(window->Edit2, QStringLiteral("255"));
    chooseBase(window->ComboBox1, QStringLiteral("16"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("FF"));
    EXPECT_EQ(window->Base1, 16);
    chooseBase(window->ComboBox1, QStringLiteral("2"));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("11111111"));
    // Edit2 is the source of both rewrites, so it keeps its text.
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("255"));

    // Picking from the list works the same way.
    window->ComboBox2->setFocus();
    window->ComboBox2->setCurrentIndex(window->ComboBox2->findText(QStringLiteral("16")));
    // Here Edit1 is the source: 11111111 in base 2 is 255, which Edit2 now shows in base 16.
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("FF"));
}

TEST_F(BaseWindowTest, TypingStopsAtTheBasesDigitLimit)
{
    // 80 digits are more than the highest limit, 63 in base 2, so each base has to cut the typing
    // short.
    const QString ones(80, QLatin1Char('1'));
    struct Case {
        const char* base;
        int limit;
    };
    for (const Case c : {Case{"2", 63}, Case{"10", 18}, Case{"36", 12}}) {
        SCOPED_TRACE(c.base);
        chooseBase(window->ComboBox1, QString::fromLatin1(c.base));
        retype(window->Edit1, ones);
        EXPECT_EQ(window->Edit1->text(), QString(c.limit, QLatin1Char('1')));
    }
}

TEST_F(BaseWindowTest, AWrittenNumberMayPassTheTypingLimit)
{
    chooseBase(window->ComboBox1, QStringLiteral("2"));
    retype(window->Edit1, QString(63, QLatin1Char('1')));
    // 63 ones are 2^63 - 1, which takes 19 decimal digits, one more than the 18 that base 10 lets
    // a user type.
    ASSERT_EQ(window->Edit2->text().size(), 19);
    // Nothing more can be typed into the longer text, but it can be shortened.
    window->Edit2->setFocus();
    // Moves the cursor to the end without selecting, so that the next key would add a digit and
    // not replace the text.
    window->Edit2->end(false);
    QTest::keyClick(window->Edit2, '1');
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("9223372036854775807"));
    QTest::keyClick(window->Edit2, Qt::Key_Backspace);
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("922337203685477580"));
    // Shortening Edit2 makes it the source again, so Edit1 is rewritten in base 2 from the 18
    // digits that remain.
    EXPECT_EQ(window->Edit1->text(), QString::number(922337203685477580LL, 2));
}

TEST_F(BaseWindowTest, ABaseWithoutDigitsWritesNothingAndReadsZero)
{
    retype(window->Edit2, QStringLiteral("255"));
    for (const char* base : {"1", "0", "37", "99"}) {
        SCOPED_TRACE(base);
        chooseBase(window->ComboBox1, QString::fromLatin1(base));
        EXPECT_EQ(window->Edit1->text(), QString());
        // No text is a number in these bases, so 5 reads as 0 and overwrites the 255 in Edit2.
        retype(window->Edit1, QStringLiteral("5"));
        EXPECT_EQ(window->Edit2->text(), QStringLiteral("0"));
        // Puts 255 back for the next base, and shows that typing in Edit2 also leaves Edit1 empty.
        retype(window->Edit2, QStringLiteral("255"));
        EXPECT_EQ(window->Edit1->text(), QString());
    }
    // A base that is not a number counts as 10.
    chooseBase(window->ComboBox1, QStringLiteral("x"));
    EXPECT_EQ(window->Base1, 10);
    // The 255 still held in Edit2 comes back in Edit1 once the base has digits again.
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("255"));
}

TEST_F(BaseWindowTest, EnterAndEscapeClose)
{
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The key before has closed the window, so each one gets it open again.
        open();
        window->Edit1->setFocus();
        QTest::keyClick(window->Edit1, static_cast<Qt::Key>(key));
        EXPECT_FALSE(window->isVisible()) << key;
    }
}

}  // namespace

namespace {

// Each base box is labelled by its caption for assistive technology: the caption
// is its buddy and names the field typed into.
TEST_F(BaseWindowTest, BaseBoxesAreLabelledByTheirCaptions)
{
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
        auto* box = window->findChild<QComboBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        const auto labels = a->relations(QAccessible::Label);
        // Exactly one label is expected, and the test stops otherwise because front() is read
        // next.
        ASSERT_EQ(labels.size(), 1) << name;
        const QString caption = labels.front().first->text(QAccessible::Name);
        EXPECT_FALSE(caption.isEmpty());
        // The line edit inside the box is what takes the typing, so it has to carry the caption's
        // name as well as the box.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box->lineEdit())->text(QAccessible::Name), caption);
    }
}

}  // namespace

namespace {

// Both captions read "Base:" on screen; a screen reader tells the two boxes apart by
// the field each one belongs to, in the words the window shows beside that field.
TEST_F(BaseWindowTest, BaseBoxesHaveNamesThatTellThemApart)
{
    struct Case {
        const char* box;
        const char* caption;
        const char* name;
    };
    const Case cases[] = {
        {"ComboBox1", "Label3", "Base: número a convertir"},
        {"ComboBox2", "Label4", "Base: equivale a"},
    };
    for (const Case& c : cases) {
        auto* box = window->findChild<QComboBox*>(QLatin1String(c.box));
        auto* caption = window->findChild<QLabel*>(QLatin1String(c.caption));
        ASSERT_NE(box, nullptr) << c.box;
        ASSERT_NE(caption, nullptr) << c.caption;
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box->lineEdit())->text(QAccessible::Name), name) << c.box;
        // On Linux a combo box speaks its value as its name; its own name is for other desktops.
        EXPECT_EQ(box->accessibleName(), name) << c.box;
        EXPECT_EQ(caption->text(), QStringLiteral("Base:")) << c.caption;
        EXPECT_EQ(caption->buddy(), box) << c.caption;
    }
}

}  // namespace
