/*
 * Works the resistor colour code window from both directions: a typed value sets the band
 * selectors, the coloured panels and the code, and a picked band writes the value and the code
 * back. Because each side updates the other, the tests also check that an edit does not disturb
 * what the user has just entered. The fixture opens the window anew for each test and runs with
 * both decimal separators. Its helpers read the four selectors, the two text fields and the panel
 * colours, so that a test can compare the whole state after each step.
 */
#include "electrical/Colorohm.h"
#include "support/test_support.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

const QColor kBlack{0, 0, 0};
const QColor kBrown{128, 0, 0};
const QColor kRed{255, 0, 0};
const QColor kYellow{255, 255, 0};
const QColor kViolet{255, 128, 255};
const QColor kWhite{255, 255, 255};
const QColor kSilver{192, 192, 192};
const QColor kGold{255, 239, 156};
// The colour of the resistor itself; a panel painted with it looks like no band at all.
const QColor kBody{128, 255, 255};

class ResistorWindowTest : public GuiTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Set before the window is built, so that the window never exists with the separator of
        // another run.
        SetDecimalSeparator(GetParam());
        window = std::make_unique<TForm_resistencias>();
        showActive(window.get());
    }
    void TearDown() override
    {
        // The window goes first, while what the base fixture has set up is still in place.
        window.reset();
        GuiTest::TearDown();
    }
    // hundreds, tens, units, multiplier item
    std::array<int, 4> bands() const
    {
        // The selector numbers do not follow the order of the bands: ComboBox5 is the hundreds and
        // stands first. For the digits the index is the digit itself; for the multiplier, index 2
        // is x1.
        return {window->ComboBox5->currentIndex(), window->ComboBox2->currentIndex(),
                window->ComboBox3->currentIndex(), window->ComboBox4->currentIndex()};
    }
    QString code() const { return window->Edit2->text(); }
    QString value() const { return window->Edit1->text(); }
    static QColor colourOf(const QFrame* panel) { return panel->palette().color(QPalette::Window); }
    // Keys are given with "." and typed with the separator of the run. They arrive one by one, so
    // the window also converts each unfinished value on the way.
    void typeValue(const QString& keys) { retype(window->Edit1, localised(keys)); }
    // Picks an item of a band selector from the keyboard, as a user does.
    void pick(QComboBox* combo, int item)
    {
        // Each key moves one item, so the window recalculates for the items in between as well.
        // The item has to exist: at the end of the list the index stops changing and the loop
        // would not finish.
        combo->setFocus();
        while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
    }
    std::unique_ptr<TForm_resistencias> window;
};

TOLVEX_WITH_BOTH_SEPARATORS(ResistorWindowTest);

TEST_P(ResistorWindowTest, OpensInFiveBandsAtZero)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tolvex - código de colores de resistencias"));
    EXPECT_EQ(window->size(), QSize(578, 333));
    EXPECT_EQ(value(), QStringLiteral("0"));
    EXPECT_EQ(code(), QStringLiteral("0R"));
    // The multiplier starts at item 2, x1, and not at the first item, which is x0.01.
    EXPECT_EQ(bands(), (std::array<int, 4>{0, 0, 0, 2}));
    // Item 3 is the 5 % tolerance, shown as the gold band below.
    EXPECT_EQ(window->ComboBox1->currentIndex(), 3);
    EXPECT_TRUE(window->RadioButton1->isChecked());
    EXPECT_TRUE(window->Panel5->isVisible());
    EXPECT_EQ(colourOf(window->Panel4), kGold);
    EXPECT_EQ(colourOf(window->Panel3), kBlack);
    EXPECT_EQ(window->ComboBox2->accessibleName(), QStringLiteral("decena"));
    // The items are told apart by colour, so a screen reader needs the digit and the colour name
    // as text. Multiplier items are named by their exponent, which makes item 0 "-2".
    EXPECT_EQ(window->ComboBox2->itemData(4, Qt::AccessibleTextRole).toString(), QStringLiteral("4, amarillo"));
    EXPECT_EQ(window->ComboBox4->itemData(0, Qt::AccessibleTextRole).toString(), QStringLiteral("-2, plata"));
    EXPECT_EQ(window->ComboBox1->itemData(0, Qt::AccessibleTextRole).toString(),
              QStringLiteral("20 %, sin banda"));
}

TEST_P(ResistorWindowTest, TypedValuesSetTheBandsAndTheCode)
{
    struct Case {
        const char* keys;  // with "." for the decimal separator
        bool fourBands;
        std::array<int, 4> bands;
        const char* code;
        QColor multiplierColour;
    };
    // The colour belongs to the multiplier item: 47 uses item 2, black, while 4700 uses item 3,
    // brown, with five bands and item 4, red, with four.
    const Case cases[] = {
        {"4700", false, {4, 7, 0, 3}, "4K7", kBrown},
        {"47", false, {0, 4, 7, 2}, "47R", kBlack},
        {"47", true, {0, 4, 7, 2}, "47R", kBlack},
        {"0.047", false, {0, 0, 4, 0}, "0R04", kSilver},
        {"0.47", false, {0, 4, 7, 0}, "0R47", kSilver},
        {"999000000000", false, {9, 9, 9, 11}, "999G", kWhite},
        {"1234", false, {1, 2, 3, 3}, "1K23", kBrown},
        {"1000", false, {1, 0, 0, 3}, "1K", kBrown},
        {"4700", true, {0, 4, 7, 4}, "4K7", kRed},
        {"4k7", false, {0, 4, 0, 1}, "4R", kGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.fourBands ? " four bands" : " five bands"));
        // The mode is chosen before typing, since it decides how many digits the value is split
        // into.
        QTest::mouseClick(c.fourBands ? window->RadioButton2 : window->RadioButton1, Qt::LeftButton);
        typeValue(QString::fromLatin1(c.keys));
        EXPECT_EQ(bands(), c.bands);
        EXPECT_EQ(code(), QString::fromLatin1(c.code));
        EXPECT_EQ(colourOf(window->Panel3), c.multiplierColour);
        // Letters are shown in capitals, so "4k7" stays as "4K7", although just the leading 4 is
        // read and the code is 4R.
        EXPECT_EQ(value(), localised(QString::fromLatin1(c.keys)).toUpper());  // the field keeps the typed text
    }
    // The value colours the digit bands: 4, 7, 0.
    QTest::mouseClick(window->RadioButton1, Qt::LeftButton);
    typeValue(QStringLiteral("470"));
    // Panel5 shows the hundreds, Panel1 the tens and Panel2 the units.
    EXPECT_EQ(colourOf(window->Panel5), kYellow);
    EXPECT_EQ(colourOf(window->Panel1), kViolet);
    EXPECT_EQ(colourOf(window->Panel2), kBlack);
}

TEST_P(ResistorWindowTest, NegativeAndUnshowableValuesChangeNothing)
{
    // Gives the bands a state other than the initial one, so that a reset would be noticed.
    typeValue(QStringLiteral("4700"));
    // Typing "-0.5" passes through "-" and "-0"; none of them resets the bands.
    for (const char* keys : {"-", "-0.5", "-47"}) {
        SCOPED_TRACE(keys);
        typeValue(QString::fromLatin1(keys));
        EXPECT_EQ(bands(), (std::array<int, 4>{4, 7, 0, 3}));
        EXPECT_EQ(code(), QStringLiteral("4K7"));
    }
    // Values that no multiplier item shows, pasted whole.
    for (const char* pasted : {"0.005", "0.456"}) {
        SCOPED_TRACE(pasted);
        // Typed key by key, these values would pass through "0", which resets the bands; setText
        // delivers them in one change.
        window->Edit1->setText(localised(QString::fromLatin1(pasted)));
        EXPECT_EQ(bands(), (std::array<int, 4>{4, 7, 0, 3}));
        EXPECT_EQ(code(), QStringLiteral("4K7"));
    }
    QTest::mouseClick(window->RadioButton2, Qt::LeftButton);
    typeValue(QStringLiteral("99000000000"));
    EXPECT_EQ(code(), QStringLiteral("99G"));
    // Rounded to two digits this is 100000000000, or 10 x 10^10, beyond the last multiplier, so
    // the bands stay at 99 x 10^9.
    window->Edit1->setText(QStringLiteral("99500000000"));
    EXPECT_EQ(bands(), (std::array<int, 4>{0, 9, 9, 11}));
    EXPECT_EQ(code(), QStringLiteral("99G"));
}

TEST_P(ResistorWindowTest, EmptyZeroOrTextResetsTheBands)
{
    for (const char* keys : {"", "0", "abc"}) {
        SCOPED_TRACE(keys);
        typeValue(QStringLiteral("4700"));
        // Moves the tolerance off its default, so that finding item 3 afterwards proves that the
        // reset covers it too.
        pick(window->ComboBox1, 2);
        if (*keys) {
            typeValue(QString::fromLatin1(keys));
        } else {
            // There are no keys to type for the empty case, so the field is cleared by selecting
            // all and deleting.
            QTest::keyClick(window->Edit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(window->Edit1, Qt::Key_Backspace);
        }
        EXPECT_EQ(bands(), (std::array<int, 4>{0, 0, 0, 2}));
        EXPECT_EQ(window->ComboBox1->currentIndex(), 3);
        EXPECT_EQ(colourOf(window->Panel4), kGold);
        EXPECT_EQ(code(), QStringLiteral("0R"));
    }
}

TEST_P(ResistorWindowTest, AValueAboveTheLargestIsRefusedWithAnEmptyWarning)
{
    typeValue(QStringLiteral("999000000000"));
    // The extra 0 makes the value ten times the largest one the bands can show.
    QTest::keyClick(window->Edit1, Qt::Key_0);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Owned);
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    // The box has neither caption nor text, and the test expects exactly that.
    EXPECT_EQ(messages[0].caption, QString());
    EXPECT_EQ(messages[0].text, QString());
    // The refused key is undone and the whole value is selected, so the next key typed replaces
    // it.
    EXPECT_EQ(value(), QStringLiteral("999000000000"));
    EXPECT_EQ(window->Edit1->selectedText(), value());
    EXPECT_EQ(code(), QStringLiteral("999G"));
}

TEST_P(ResistorWindowTest, PickingBandsWritesTheValue)
{
    // From all zeros over x1, a 1 in the tens is 010 x 1 = 10.
    pick(window->ComboBox2, 1);  // brown tens
    EXPECT_EQ(value(), QStringLiteral("10"));
    EXPECT_EQ(code(), QStringLiteral("10R"));
    EXPECT_EQ(colourOf(window->Panel1), kBrown);
    pick(window->ComboBox3, 5);
    pick(window->ComboBox4, 0);
    // The digits are now 0, 1, 5 and item 0 is x0.01, so the value is 15 x 0.01.
    EXPECT_EQ(value(), localised(QStringLiteral("0.15")));
    EXPECT_EQ(code(), QStringLiteral("0R15"));
    pick(window->ComboBox5, 2);
    pick(window->ComboBox4, 8);
    // 215 with item 8 is 215 x 10^6.
    EXPECT_EQ(value(), QStringLiteral("215000000"));
    EXPECT_EQ(code(), QStringLiteral("215M"));
    // The cursor is put at the start, so a long value shows its leading digits.
    EXPECT_EQ(window->Edit1->cursorPosition(), 0);
    // The mouse opens the list of rows 14 pixels high; arrows and Enter choose.
    QTest::mouseClick(window->ComboBox4, Qt::LeftButton);
    QAbstractItemView* list = window->ComboBox4->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->visualRect(list->model()->index(5, 0)).height(), 14);
    // Three steps up from item 8 reach item 5, x1000, which turns 215 into 215000.
    for (int i = 0; i < 3; ++i) QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(value(), QStringLiteral("215000"));
    EXPECT_EQ(code(), QStringLiteral("215K"));
    EXPECT_EQ(colourOf(window->Panel3), QColor(255, 128, 0));
    // Back to all zeros.
    pick(window->ComboBox5, 0);
    // The multiplier is not picked again here: with all digits at 0 the value is 0 whatever it is.
    pick(window->ComboBox2, 0);
    pick(window->ComboBox3, 0);
    EXPECT_EQ(value(), QStringLiteral("0"));
    EXPECT_EQ(code(), QStringLiteral("0R"));
}

TEST_P(ResistorWindowTest, AValueWrittenFromTheBandsReadsBackAfterEditing)
{
    pick(window->ComboBox2, 4);
    pick(window->ComboBox3, 7);
    pick(window->ComboBox4, 1);
    EXPECT_EQ(value(), localised(QStringLiteral("4.7")));
    // Editing the written value keeps its decimals whatever the separator.
    window->Edit1->setFocus();
    // Writing from the bands leaves the cursor at the start, so it has to be moved to the end, or
    // the 1 would land before the 4.
    window->Edit1->end(false);
    QTest::keyClick(window->Edit1, Qt::Key_1);
    EXPECT_EQ(value(), localised(QStringLiteral("4.71")));
    // The third digit changes the multiplier as well: 4.7 was 47 x 0.1 and 4.71 is 471 x 0.01.
    EXPECT_EQ(bands(), (std::array<int, 4>{4, 7, 1, 0}));
    EXPECT_EQ(code(), QStringLiteral("4R71"));
}

TEST_P(ResistorWindowTest, AValuePastedAfterABandChoiceIsRead)
{
    pick(window->ComboBox2, 3);
    EXPECT_EQ(code(), QStringLiteral("30R"));
    // As a paste from the context menu does it: no key is pressed.
    window->Edit1->selectAll();
    // Replaces the selection in one change, so the window has to react to the text itself and not
    // to key events.
    window->Edit1->insert(QStringLiteral("4700"));
    EXPECT_EQ(bands(), (std::array<int, 4>{4, 7, 0, 3}));
    EXPECT_EQ(code(), QStringLiteral("4K7"));
}

TEST_P(ResistorWindowTest, ToleranceChangesOnlyItsBand)
{
    typeValue(QStringLiteral("4700"));
    pick(window->ComboBox1, 0);
    // No band means the colour of the body and no frame, or an outline would still be seen.
    EXPECT_EQ(colourOf(window->Panel4), kBody);
    EXPECT_EQ(window->Panel4->frameShape(), QFrame::NoFrame);
    pick(window->ComboBox1, 2);
    EXPECT_EQ(colourOf(window->Panel4), kSilver);
    // The frame has to come back once a real band is chosen again.
    EXPECT_EQ(window->Panel4->frameShape(), QFrame::Panel);
    EXPECT_EQ(window->Panel4->frameShadow(), QFrame::Raised);
    EXPECT_EQ(value(), QStringLiteral("4700"));
    EXPECT_EQ(code(), QStringLiteral("4K7"));
}

TEST_P(ResistorWindowTest, SwitchingModesConvertsTheValueAgain)
{
    typeValue(QStringLiteral("4700"));
    // A tolerance other than the default shows below that switching the mode sets it back to 5 %.
    pick(window->ComboBox1, 2);
    QTest::mouseClick(window->RadioButton2, Qt::LeftButton);
    EXPECT_FALSE(window->Panel5->isVisible());
    EXPECT_FALSE(window->ComboBox5->isVisible());
    // The text is converted again for two digits: 470 x 10 becomes 47 x 100.
    EXPECT_EQ(bands(), (std::array<int, 4>{0, 4, 7, 4}));
    EXPECT_EQ(colourOf(window->Panel3), kRed);
    EXPECT_EQ(window->ComboBox1->currentIndex(), 3);
    EXPECT_EQ(value(), QStringLiteral("4700"));
    EXPECT_EQ(code(), QStringLiteral("4K7"));
    // A band choice in four-band mode leaves the hidden hundreds at 0.
    pick(window->ComboBox2, 2);
    // Tens 2, units 7 and x100 give 2700. A leftover 4 in the hidden hundreds would have made it
    // 42700.
    EXPECT_EQ(value(), QStringLiteral("2700"));
    QTest::mouseClick(window->RadioButton1, Qt::LeftButton);
    EXPECT_TRUE(window->Panel5->isVisible());
    // Back in five bands 2700 is 270 x 10, so the 2 moves to the hundreds and the multiplier drops
    // by one item.
    EXPECT_EQ(bands(), (std::array<int, 4>{2, 7, 0, 3}));
}

TEST_P(ResistorWindowTest, KeyboardOnly)
{
    // Tab from the value field reaches the selectors, the modes and "Volver".
    const auto order = tabOrderFrom(window->Edit1, 10);
    // Focus follows the bands from left to right, hundreds to tolerance, and not the numbers in
    // the names. Both mode buttons are stops of their own.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("Edit1"), QStringLiteral("ComboBox5"),
                                           QStringLiteral("ComboBox2"), QStringLiteral("ComboBox3"),
                                           QStringLiteral("ComboBox4"), QStringLiteral("ComboBox1"),
                                           QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"),
                                           QStringLiteral("Volver"),
                                           QStringLiteral("Edit2")}));
    // Space switches the mode from the keyboard.
    typeValue(QStringLiteral("4700"));
    // Focus alone does not switch the mode; the Space that follows does.
    window->RadioButton2->setFocus();
    QTest::keyClick(window->RadioButton2, Qt::Key_Space);
    EXPECT_TRUE(window->RadioButton2->isChecked());
    EXPECT_EQ(bands(), (std::array<int, 4>{0, 4, 7, 4}));
    // Enter in the value field closes the window.
    window->Edit1->setFocus();
    QTest::keyClick(window->Edit1, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(ResistorWindowTest, EscapeCloses)
{
    // Escape is sent to a selector with its list closed, to show that the selector does not keep
    // the key from the window.
    window->ComboBox3->setFocus();
    QTest::keyClick(window->ComboBox3, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
