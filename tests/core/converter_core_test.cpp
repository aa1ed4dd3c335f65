// The converter window protocol, driven through the velocity window (km/h base
// field) as a user drives it: keys typed into the focused field.
#include "physical/Unidadvel.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Fields are numbered 1 to 9. Field 1 is the km/h base, and a change in another field passes
// through it: 1 in field 2 makes 3600 in the base, and the remaining fields follow from there.
class ProtocolTest : public WindowTest<TFormVel> {
protected:
    NumericEdit* edit(int n) const { return window->field(n); }
};

// The tests run once per decimal separator. Expected numbers are therefore written with a point
// and passed through localised(), while whole numbers and plain exponents need no change.
TOLVEX_WITH_BOTH_SEPARATORS(ProtocolTest);

TEST_P(ProtocolTest, SeparatorAloneIsIncompleteThenAFigureCompletesIt)
{
    edit(2)->clear();  // every field empties; start from a blank base
    takeMessages();
    typeInto(edit(1), QStringLiteral("."));
    EXPECT_EQ(text(1), localised(QStringLiteral(".")));
    EXPECT_EQ(text(6), QString());
    typeInto(edit(1), QStringLiteral("5"));
    EXPECT_EQ(text(1), localised(QStringLiteral("0.5")).mid(1));  // ".5" as typed
    // 0.5 / 3600 is 0.000138..., which is rounded to five decimals and shown as 0.00014.
    EXPECT_EQ(text(2), localised(QStringLiteral("0.00014")));
}

TEST_P(ProtocolTest, ExponentTypedKeyByKey)
{
    retype(edit(1), QStringLiteral("1"));
    const QString one = text(6);
    // An unfinished exponent is read as if it were absent, so "1E" and "1E-" both still mean 1 and
    // the other fields keep their results. Only the 3 changes the value, to 0.001, and 0.001 x
    // 0.62137 is shown as 0.00062.
    typeInto(edit(1), QStringLiteral("e"));
    EXPECT_EQ(text(1), QStringLiteral("1E"));
    EXPECT_EQ(text(6), one);
    typeInto(edit(1), QStringLiteral("-"));
    EXPECT_EQ(text(1), QStringLiteral("1E-"));
    EXPECT_EQ(text(6), one);
    typeInto(edit(1), QStringLiteral("3"));
    EXPECT_EQ(text(1), QStringLiteral("1E-3"));
    EXPECT_EQ(text(6), localised(QStringLiteral("0.00062")));
}

TEST_P(ProtocolTest, KeysThatWouldNotGiveANumberAreDroppedSilently)
{
    retype(edit(1), QStringLiteral("12"));
    // With the caret between the 1 and the 2 a minus can be neither the number's sign nor an
    // exponent's sign, so it is dropped.
    edit(1)->setCursorPosition(1);
    QTest::keyClick(edit(1), '-');
    typeInto(edit(1), QStringLiteral("x +"));
    edit(1)->end(false);
    // The first separator and the 5 go in, the second separator is dropped, "e" is turned into
    // "E", and the second "E" is dropped. That leaves 12.5E.
    typeInto(edit(1), QStringLiteral(".5.eE"));
    EXPECT_EQ(text(1), localised(QStringLiteral("12.5E")));
}

TEST_P(ProtocolTest, MinusOverAWholeSelectionLeavesALoneIncompleteMinus)
{
    retype(edit(1), QStringLiteral("100"));
    const QString before = text(2);
    // The minus is judged against the text it would leave. Replacing all of "100" leaves "-",
    // which is incomplete but may still become a number, so the other fields wait with their old
    // results until the 2 makes it -2.
    retype(edit(1), QStringLiteral("-"));
    EXPECT_EQ(text(1), QStringLiteral("-"));
    EXPECT_EQ(text(2), before);
    typeInto(edit(1), QStringLiteral("2"));
    EXPECT_EQ(text(6), localised(QStringLiteral("-1.24274")));
}

TEST_P(ProtocolTest, NumberBeyondTheDoubleRangeIsRefusedWithMmh)
{
    retype(edit(1), QStringLiteral("1e99"));
    // The extra 9 would make 1E999, past the largest double of about 1.8E308. The key is refused
    // before it reaches the field, so the text stays 1E99 and the message quotes the text that was
    // refused.
    typeInto(edit(1), QStringLiteral("9"));
    EXPECT_EQ(text(1), QStringLiteral("1E99"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Ownerless);
    EXPECT_EQ(shown[0].caption, QStringLiteral("mmh"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("1E999 no es un número válido."));
}

TEST_P(ProtocolTest, DeletingTheLastCharacterEmptiesEveryField)
{
    for (int n : {1, 4, 9}) {
        retype(edit(n), QStringLiteral("7"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(text(i), QString()) << "Edit" << i << " after clearing Edit" << n;
        EXPECT_FALSE(window->parseFailed());
    }
}

TEST_P(ProtocolTest, PastedNonNumberShowsConversionErrorAndEmptiesEverything)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    edit(3)->setFocus();
    edit(3)->selectAll();
    QTest::keyClick(edit(3), Qt::Key_V, Qt::ControlModifier);
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Ownerless);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_EQ(shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(shown[0].text, QStringLiteral("\"abc\"\nNo es un número válido.\n"));
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(text(i), QString());
    EXPECT_FALSE(window->parseFailed());
}

TEST_P(ProtocolTest, PastedNumberBeyondTheRangeStopsTheChangeAndIsReported)
{
    retype(edit(2), QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1E999"));
    edit(2)->selectAll();
    QTest::keyClick(edit(2), Qt::Key_V, Qt::ControlModifier);
    const auto shown = takeMessages();
    // Unlike "abc", text that is a number but too large also ends the change with an error report
    // carrying the same text. Nothing is emptied: the pasted text stays, and the base keeps the
    // 3600 that came from 1 before the paste.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_EQ(shown[1].kind, MessageKind::ErrorReport);
    EXPECT_EQ(shown[1].text, shown[0].text);
    EXPECT_EQ(text(2), QStringLiteral("1E999"));
    EXPECT_EQ(text(1), QStringLiteral("3600"));
}

// Every window reads a field's number the same way: as the user sees the text,
// with the separator in use; a number beyond the double range is described by one
// text wherever it is reported.
TEST_P(ProtocolTest, FieldTextsReadAsTheUserSeesThem)
{
    struct Case {
        const char* text;
        ConvertStatus status;
        double value;
    };
    const Case cases[] = {
        {"12.5", ConvertStatus::Ok, 12.5},
        {"-2.5E-3", ConvertStatus::Ok, -0.0025},
        {"doce", ConvertStatus::NotANumber, 0},
        {"1²", ConvertStatus::NotANumber, 0},
        {"1E999", ConvertStatus::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        const QString shown = localised(QString::fromUtf8(c.text));
        QLineEdit field(shown);
        const ConvertResult fromField = ReadField(&field);
        EXPECT_EQ(fromField.status, c.status) << c.text;
        if (c.status == ConvertStatus::Ok) {
            EXPECT_DOUBLE_EQ(fromField.value, c.value) << c.text;
        }
        const ConvertResult fromText = ReadText(shown);
        EXPECT_EQ(fromText.status, fromField.status) << c.text;
        EXPECT_EQ(fromText.value, fromField.value) << c.text;
    }
    EXPECT_EQ(OutOfRangeDescription(QStringLiteral("1E999")),
              QStringLiteral("\"1E999\" está fuera del intervalo de los números de coma flotante."));
}

TEST_P(ProtocolTest, OverflowOfTheBaseResetsItToOneHundred)
{
    retype(edit(1), QStringLiteral("2e300"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::Plain);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Tolvex - conversor de unidades"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Este número excede la capacidad de cálculo"));
    // The recovery types "100" into the base field later, like a user would.
    ASSERT_TRUE(showsSoon(1, "100"));
    ASSERT_TRUE(showsSoon(6, "62.13712"));
    EXPECT_EQ(text(2), localised(QStringLiteral("0.02778")));
    EXPECT_TRUE(edit(1)->hasFocus());
}

TEST_P(ProtocolTest, LargeNegativeBaseIsNotGuarded)
{
    retype(edit(1), QStringLiteral("-2e300"));
    // The base's limit works only upwards, so -2E300 is converted normally. -2E300 / 3600 is
    // -5.555...E296, shown with 15 significant digits.
    EXPECT_EQ(text(2), localised(QStringLiteral("-5.55555555555556E296")));
    EXPECT_EQ(text(6), localised(QStringLiteral("-1.24274238447467E300")));
}

TEST_P(ProtocolTest, ResultBeyondTheDoubleRangeIsReportedNotShown)
{
    retype(edit(5), QStringLiteral("1e30"));
    const QString base = text(1);
    // One light speed is about 1.08E9 km/h, so 1E301 of them would be about 1.08E310, beyond the
    // double range. The typed text is itself in range and stays, while the base still shows the
    // result for 1E30.
    typeInto(edit(5), QStringLiteral("1"));  // 1e301 light speeds in km/h
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    EXPECT_FALSE(shown[0].text.isEmpty());
    EXPECT_EQ(text(5), QStringLiteral("1E301"));
    EXPECT_EQ(text(1), base);  // the fields keep their texts
    expectNoInfinityShown();
}

TEST_P(ProtocolTest, ChangeWithoutKeyDownUpdatesNoOtherField)
{
    retype(edit(1), QStringLiteral("100"));
    edit(2)->setFocus();
    // setText changes the field with no key press before it, and the conversion to other fields
    // depends on one. The typed 0 then makes the field 50, and 50 x 3600 gives the 180000 expected
    // below.
    edit(2)->setText(QStringLiteral("5"));  // as a mouse paste would
    EXPECT_EQ(text(1), QStringLiteral("100"));
    typeInto(edit(2), QStringLiteral("0"));
    EXPECT_EQ(text(1), QStringLiteral("180000"));
}

TEST_P(ProtocolTest, FieldsAreNamedByTheirCaptionsAndTabFollowsTheColumns)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de Velocidad"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit(5));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("velocidad de la luz"));
    const std::vector<QString> order = tabOrderFrom(edit(1), 10);
    // Nine fields and the closing button make the ten stops asked for. Edit9 comes before Edit7
    // because the order follows the layout, not the numbers.
    const std::vector<QString> expected{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                        "Edit6", "Edit9", "Edit7", "Edit8", "Volver"};
    EXPECT_EQ(order, expected);
}

TEST_P(ProtocolTest, EnterInAFieldClosesTheWindow)
{
    typeInto(edit(4), QStringLiteral("1"));
    QTest::keyClick(edit(4), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace

namespace {

// A written field longer than the field is wide shows its first digits; the field
// the user types in keeps the caret where the user put it.
TEST_P(ProtocolTest, WrittenFieldsShowTheStartOfTheirText)
{
    edit(5)->setFixedWidth(70);  // narrower than the text it will show
    retype(edit(1), QStringLiteral("1.23456789"));
    EXPECT_EQ(edit(1)->cursorPosition(), edit(1)->text().size());
    bool sawLongText = false;
    // The loop also records whether some text really was too wide for its field. If all of them
    // fitted, a caret at 0 would prove nothing about which end is shown, so the test then fails.
    for (int n = 2; n <= 9; ++n) {
        const QString t = text(n);
        if (edit(n)->fontMetrics().horizontalAdvance(t) > edit(n)->width() - 8) sawLongText = true;
        EXPECT_EQ(edit(n)->cursorPosition(), 0) << "Edit" << n << " shows " << t.toStdString();
    }
    // The velocity of light for 1.23456789 km/h: a text wider than its field.
    EXPECT_TRUE(sawLongText) << text(5).toStdString();

    // The roles swap here. The key goes in at the caret's position 0 and moves it to 1, while
    // field 1 is now written by the conversion and has its caret put back to 0.
    typeInto(edit(5), QStringLiteral("7"));
    EXPECT_EQ(edit(5)->cursorPosition(), 1) << "the caret stays after the typed key";
    EXPECT_EQ(edit(1)->cursorPosition(), 0);
}

class FocusFrameTest : public GuiTest {};

// A clickable label and a flat picture button show a frame while they have the
// keyboard focus, as buttons do.
TEST_F(FocusFrameTest, ClickableLabelAndFlatButtonDrawAFocusFrame)
{
    QWidget window;
    auto* label = new ClickableLabel(QStringLiteral("Label1"), QStringLiteral("Convención"), &window);
    auto* button = new FramedToolButton(&window);
    button->setIcon(CopyIcon());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->move(0, 40);
    auto* other = new QPushButton(QStringLiteral("Volver"), &window);
    other->move(0, 80);
    showActive(&window);
    // The frame shows when the focus came by keyboard: Tab from "Volver" to the
    // label, then to the button.
    other->setFocus();
    const QImage labelUnfocused = label->grab().toImage();
    const QImage buttonUnfocused = button->grab().toImage();
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(label->hasFocus());
    EXPECT_NE(label->grab().toImage(), labelUnfocused);
    // Taking the focus does not turn the label into a text document (the costly
    // drawing of selectable text); keys still click it.
    for (const QObject* child : label->children())
        EXPECT_STRNE(child->metaObject()->className(), "QWidgetTextControl");
    int clicks = 0;
    QObject::connect(label, &ClickableLabel::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(label, Qt::Key_Return);
    QTest::keyClick(label, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(label, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_NE(button->grab().toImage(), buttonUnfocused);
}

// The program's icon, kept as raw pixels for a quick start, shows in every size
// exactly the pixels of its picture file.
TEST(ProgramIconTest, EverySizeHasThePixelsOfItsPicture)
{
    const QIcon icon = ProgramIcon();
    QList<QSize> sizes;
    for (int side : {16, 22, 24, 32, 48, 64}) {
        sizes.append(QSize(side, side));
        const QImage shown = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage picture = QImage(QStringLiteral(":/icons/tolvex-%1.png").arg(side))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(picture.isNull()) << side;
        EXPECT_EQ(shown, picture) << side;
    }
    EXPECT_EQ(icon.availableSizes(), sizes);
}

}  // namespace
