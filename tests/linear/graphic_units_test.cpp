// The graphic units window, driven as a user drives it: keys into the focused
// field, and the slider moved with the keyboard.
#include "linear/Unidadgraf.h"
#include "support/test_support.h"

#include <QFrame>
#include <QSlider>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// These numbers are what edit() and text() take and what the failure contexts print as Edit%1.
// They differ from the order in which all() takes its texts, so a new case must not mix the two.
enum Field { Twip = 1, Point = 2, Character = 3, Millimetre = 4, Centimetre = 5, Inch = 6, Pixel = 7 };

// Fixture for the graphic units window. Typing or sliding converts at once, so each test changes
// one control and then compares the texts of the others. Expected texts are written with a dot:
// expectTexts takes them as they are, while a direct comparison passes them through localised()
// first.
class GraphicUnitsTest : public WindowTest<TFormGraf> {
protected:
    // Moves the slider to a position with the keys a user would press.
    void slideTo(int position)
    {
        QSlider* s = window->TrackBar1;
        s->setFocus();
        // Home gives a known start at the lowest position, so the result does not depend on where
        // the slider was left.
        QTest::keyClick(s, Qt::Key_Home);
        // PageUp moves by ten and Right by one, so position 75 takes seven PageUp keys and five
        // Right keys.
        for (int i = 0; i < position / 10; ++i) QTest::keyClick(s, Qt::Key_PageUp);
        for (int i = 0; i < position % 10; ++i) QTest::keyClick(s, Qt::Key_Right);
        // A failed ASSERT leaves this helper only. The calling test goes on, so its later
        // comparisons may fail as well.
        ASSERT_EQ(s->value(), position);
    }
    // The texts come in the order twip, pixel, point, character, inch, millimetre, centimetre. The
    // map puts each under its field number, so the order matters only here.
    std::map<int, QString> all(const char* twip, const char* pixel, const char* point, const char* character,
                               const char* inch, const char* mm, const char* cm)
    {
        return {{Twip, twip}, {Pixel, pixel}, {Point, point}, {Character, character},
                {Inch, inch}, {Millimetre, mm}, {Centimetre, cm}};
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(GraphicUnitsTest);

TEST_P(GraphicUnitsTest, WindowAndFields)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades gráficas"));
    EXPECT_EQ(window->size(), QSize(531, 210));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    expectTexts(all("0", "0", "0", "0", "0", "0", "0"), QStringLiteral("opening"));
    const std::pair<int, const char*> captions[] = {{Twip, "twip"},       {Pixel, "pixel"},         {Point, "punto"},
                                                    {Character, "carácter"}, {Inch, "pulgada"}, {Millimetre, "milímetro"},
                                                    {Centimetre, "centímetro"}};
    for (const auto& [n, caption] : captions) EXPECT_EQ(edit(n)->accessibleName(), QString::fromUtf8(caption));
    EXPECT_FALSE(window->TrackBar1->accessibleName().isEmpty());
    // The panel stays hidden until the slider is moved; the slider test expects it visible after
    // that.
    EXPECT_FALSE(window->Panel1->isVisible());
}

TEST_P(GraphicUnitsTest, TypedValuesGoThroughWholeTwips)
{
    struct Case {
        Field field;
        const char* keys;
        std::map<int, QString> expected;
    };
    // One millimetre is 1440 / 25.4 = 56.69 twips, shown as 57, and 72 / 25.4 = 2.8346 points,
    // shown as 2.835. Points taken from the rounded 57 would read 2.85, so the row also checks
    // that the points do not come from the twip text.
    const Case cases[] = {
        {Twip, "1440", all("1440", "96", "72", "12", "1", "25.4", "2.54")},
        {Millimetre, "1", all("57", "4", "2.835", "0.472", "0.039", "1", "0.1")},
        {Pixel, "1", all("15", "1", "0.75", "0.125", "0.01", "0.265", "0.026")},
        {Point, "72", all("1440", "96", "72", "12", "1", "25.4", "2.54")},
        {Character, "0.5", all("60", "4", "3", "0.5", "0.042", "1.058", "0.106")},
        {Centimetre, "2.54", all("1440", "96", "72", "12", "1", "25.4", "2.54")},
        {Inch, "-2", all("-2880", "-192", "-144", "-24", "-2", "-50.8", "-5.08")},
        {Twip, "1440.6", all("1440.6", "96", "72.03", "12.005", "1", "25.411", "2.541")},
    };
    // The window stays open between cases, so each row also has to overwrite what the previous row
    // left.
    for (const Case& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        // The expected map includes the field typed in. That is how 1440.6 twips is checked to
        // stay as typed, although twips converted from another unit are shown whole.
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(GraphicUnitsTest, EveryFieldFollowsEvenWhenTheWholeTwipsStayTheSame)
{
    retype(edit(Inch), QStringLiteral("1"));
    expectTexts(all("1440", "96", "72", "12", "1", "25.4", "2.54"), QStringLiteral("1 inch"));
    // The keys are added to the 1 already there. 1.0001 inches are 1440.144 twips, still shown as
    // 1440 with 96 pixels, yet the points must move to 72.007 and the millimetres to 25.403.
    typeInto(edit(Inch), localised(QStringLiteral(".0001")));
    expectTexts(all("1440", "96", "72.007", "12.001", "1.0001", "25.403", "2.54"), QStringLiteral("1.0001 inches"));
}

TEST_P(GraphicUnitsTest, SliderPixelsDependOnTheScreen)
{
    struct Case {
        int width;
        int position;
        std::map<int, QString> expected;
    };
    // The rows fit 1024 * position / width, rounded to whole pixels: 96, 48, and 1.28 shown as 1.
    // The other units follow from the rounded pixels, so position 1 gives 15 twips and not 19.2.
    const Case cases[] = {
        {800, 75, all("1440", "96", "72", "12", "1", "25.4", "2.54")},
        {1600, 75, all("720", "48", "36", "6", "0.5", "12.7", "1.27")},
        {800, 1, all("15", "1", "0.75", "0.125", "0.01", "0.265", "0.026")},
    };
    for (const Case& c : cases) {
        open();
        // The width is set after open(), so the window has to read it when the slider moves. Read
        // at opening, the second case would still see 800.
        recorders().screen.width = c.width;
        slideTo(c.position);
        expectTexts(c.expected, QStringLiteral("%1 wide, position %2").arg(c.width).arg(c.position));
        EXPECT_TRUE(window->Panel1->isVisible());
        // The panel is as wide as the slider position, not the pixel count: 75 here, while the
        // pixel field shows 96.
        EXPECT_EQ(window->Panel1->width(), c.position);
    }
    // Typing puts the slider back to 0 and keeps what was typed (after the end of
    // the written text, where End puts the caret).
    edit(Twip)->setFocus();
    QTest::keyClick(edit(Twip), Qt::Key_End);
    // The last case left 15 twips, so this key makes 150: 150 / 15 = 10 pixels and 150 / 1440 =
    // 0.104 inches.
    typeInto(edit(Twip), QStringLiteral("0"));
    EXPECT_EQ(window->TrackBar1->value(), 0);
    EXPECT_EQ(window->Panel1->width(), 0);
    expectTexts(all("150", "10", "7.5", "1.25", "0.104", "2.646", "0.265"), QStringLiteral("typed after sliding"));
    // So does entering the pixel field.
    slideTo(75);
    edit(Pixel)->setFocus();
    EXPECT_EQ(window->TrackBar1->value(), 0);
    // Putting the slider back to 0 must not convert by itself, or this field would fall to 0.
    EXPECT_EQ(text(Pixel), QStringLiteral("96"));
    // Sliding back to a position of the same pixels still converts.
    retype(edit(Inch), localised(QStringLiteral("1.001")));
    // 1.001 inches are 1441.44 twips, or 96.096 pixels, shown as 96. The slide that follows gives
    // 96 again, so a conversion started only by a changed pixel text would leave 1.001 inches
    // standing.
    EXPECT_EQ(text(Pixel), QStringLiteral("96"));
    slideTo(75);
    expectTexts(all("1440", "96", "72", "12", "1", "25.4", "2.54"), QStringLiteral("back to 96 pixels"));
}

TEST_P(GraphicUnitsTest, KeysThatAreRefused)
{
    struct Case {
        Field field;
        const char* keys;
        const char* text;
    };
    // A refused key is dropped and the following ones still count. Dot and comma both give the
    // separator in force, which is why the keys are sent as they are and only the expected text is
    // localised.
    const Case cases[] = {
        {Twip, "1a2 e3+", "123"},
        {Point, "1.5.2", "1.52"},
        {Point, "1,5,2", "1.52"},
        {Inch, "-.5", "-.5"},
        {Inch, ".-5", ".5"},     // a minus after a leading separator
        {Inch, "5-", "-"},       // a minus starts the number afresh
        {Inch, "--5", "-5"},
        {Centimetre, "'3", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        retype(edit(c.field), QString::fromLatin1(c.keys));
        EXPECT_EQ(text(c.field), localised(QString::fromLatin1(c.text)));
    }
    // Nothing can be typed in front of a leading minus.
    retype(edit(Inch), QStringLiteral("-5"));
    // With the caret before the minus, an accepted digit would give 7-5, which is not a number.
    QTest::keyClick(edit(Inch), Qt::Key_Home);
    QTest::keyClick(edit(Inch), '7');
    QTest::keyClick(edit(Inch), '.');
    EXPECT_EQ(text(Inch), QStringLiteral("-5"));
    expectNoInfinityShown();
}

TEST_P(GraphicUnitsTest, IncompleteTextsChangeNothing)
{
    // 25 mm are 1417.32 twips, shown as 1417, and 0.98425 inches, shown as 0.984.
    retype(edit(Millimetre), QStringLiteral("25"));
    const std::map<int, QString> at25 = {{Twip, "1417"}, {Inch, "0.984"}, {Point, "70.866"}};
    expectTexts(at25, QStringLiteral("25 mm"));
    // A lone minus, a trailing separator and an empty field leave the others.
    QTest::keyClick(edit(Millimetre), '-');
    EXPECT_EQ(text(Millimetre), QStringLiteral("-"));
    expectTexts(at25, QStringLiteral("a lone minus"));
    QTest::keyClick(edit(Millimetre), '5');
    expectTexts({{Millimetre, "-5"}, {Twip, "-283"}, {Pixel, "-19"}}, QStringLiteral("-5 mm"));
    QTest::keyClick(edit(Millimetre), '.');
    expectTexts({{Millimetre, "-5."}, {Twip, "-283"}}, QStringLiteral("-5."));
    // The three keys remove the separator, the 5 and the minus. The last complete number was -5,
    // so its -283 twips must survive. In the length window, emptying a field empties the others
    // too.
    QTest::keyClick(edit(Millimetre), Qt::Key_Backspace);
    QTest::keyClick(edit(Millimetre), Qt::Key_Backspace);
    QTest::keyClick(edit(Millimetre), Qt::Key_Backspace);
    expectTexts({{Millimetre, ""}, {Twip, "-283"}, {Pixel, "-19"}}, QStringLiteral("emptied"));
    // Delete updates like any other key.
    retype(edit(Twip), QStringLiteral("21440"));
    QTest::keyClick(edit(Twip), Qt::Key_Home);
    // Removing the leading 2 from 21440 leaves 1440, which is one inch.
    QTest::keyClick(edit(Twip), Qt::Key_Delete);
    expectTexts(all("1440", "96", "72", "12", "1", "25.4", "2.54"), QStringLiteral("Delete"));
}

TEST_P(GraphicUnitsTest, TextsThatAreNotNumbersAreReportedAndChangeNothing)
{
    retype(edit(Inch), QStringLiteral("1"));
    edit(Point)->setFocus();
    edit(Point)->selectAll();
    // insert() sends no key events, so the letters get past the key filter and reach the
    // conversion.
    edit(Point)->insert(QStringLiteral("abc"));  // pasted with the mouse
    const std::vector<MessageRequest> shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(shown[0].text, QStringLiteral("\"abc\" no es un número válido."));
    expectTexts({{Twip, "1440"}, {Inch, "1"}, {Pixel, "96"}}, QStringLiteral("abc pasted"));

    // Digits past the double range.
    retype(edit(Twip), QString(310, QLatin1Char('9')));
    EXPECT_FALSE(takeMessages().empty());
    expectNoInfinityShown();
    // Inches whose twips leave the double range.
    retype(edit(Inch), QString(308, QLatin1Char('9')));
    EXPECT_FALSE(takeMessages().empty());
    expectNoInfinityShown();
}

TEST_P(GraphicUnitsTest, EnterClosesTheWindow)
{
    typeInto(edit(Twip), QStringLiteral("5"));
    QTest::keyClick(edit(Twip), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
