/*
 * Drives the data-size window through its numbered fields and checks the texts, message boxes,
 * names and layout that result. The input tests type or paste into one field and read the others,
 * with the fixture's one-bit texts as the known state to start from or return to. Two limits are
 * kept apart: too many bits makes the window start again from one bit, while too large a typed
 * number is refused and leaves the other fields alone. Messages are collected with takeMessages()
 * after the input that provokes them.
 */
#include "physical/Unidaddatos.h"
#include "shared_handler_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class DataTest : public WindowTest<TFormDatos> {
protected:
    // Each text is 1 divided by the number of bits in the unit: Edit2 holds 8000 bits, so 1/8000
    // gives 0.000125. The texts are written with a decimal point, so a direct comparison has to
    // pass them through localised() first.
    const std::map<int, QString> kOneBit{
        {9, "1"}, {10, "0.25"}, {11, "0.125"}, {14, "0.000244140625"}, {15, "0.0009765625"}, {1, "0.001"},
        {2, "0.000125"}, {8, "1.25E-13"}, {22, "1.13686837721616E-13"},
    };
};

TOLVEX_WITH_BOTH_SEPARATORS(DataTest);

TEST_P(DataTest, OneByteInEveryUnit)
{
    retype(edit(11), QStringLiteral("1"));
    expectTexts({{9, "8"}, {10, "2"}, {12, "0.5"}, {14, "0.001953125"}, {15, "0.0078125"}, {16, "0.0009765625"},
                 {17, "7.62939453125E-6"}, {1, "0.008"}, {2, "0.001"}});
    // The two columns use different kilobytes: 1 here is 1024 bytes, which is 1.024 of the
    // 1000-byte unit in Edit2.
    retype(edit(16), QStringLiteral("1"));
    expectTexts({{11, "1024"}, {2, "1.024"}}, QStringLiteral("a binary kilobyte"));
    retype(edit(4), QStringLiteral("1"));
    expectTexts({{18, "0.95367431640625"}}, QStringLiteral("a decimal megabyte"));
}

TEST_P(DataTest, EachFieldTakesTheFactorOfItsTabPosition)
{
    std::vector<QString> order;
    for (int n : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 1, 2, 3, 4, 5, 6, 7, 8})
        order.push_back(QStringLiteral("Edit%1").arg(n));
    order.push_back(QStringLiteral("Volver"));
    // Twenty-two fields plus the Volver button make the 23 stops; the sequence starts at Edit9 and
    // reaches Edit1 only after Edit22.
    EXPECT_EQ(tabOrderFrom(edit(9), 23), order);

    // Edit9 is missing because it is the bit field itself. The factors do not simply grow along
    // the tab order: Edit14 holds 4096 bits and comes before Edit15 with 1024, so swapping those
    // two would show up here.
    const std::map<int, const char*> bitsInOne{
        {10, "4"},          {11, "8"},          {12, "16"},          {13, "32"},          {14, "4096"},
        {15, "1024"},       {16, "8192"},       {17, "1048576"},     {18, "8388608"},     {19, "1073741824"},
        {20, "8589934592"}, {21, "1099511627776"}, {22, "8796093022208"}, {1, "1000"},      {2, "8000"},
        {3, "1000000"},     {4, "8000000"},     {5, "1000000000"},   {6, "8000000000"},   {7, "1000000000000"},
        {8, "8000000000000"},
    };
    for (const auto& [n, bits] : bitsInOne) {
        retype(edit(n), QStringLiteral("1"));
        expectTexts({{9, bits}, {n, "1"}}, QStringLiteral("1 in Edit%1").arg(n));
    }
}

TEST_P(DataTest, TooManyBitsStartAgainFromOneBit)
{
    struct Case {
        int field;
        const char* typed;
        bool refused;
    };
    // The limit applies to the number of bits, whichever field it is typed in, and 1e300 itself is
    // still accepted.
    const Case cases[] = {
        {9, "1e300", false}, {9, "2e300", true},
        {8, "1.2e287", false}, {8, "1.3e287", true},  // 9.6E299 and 1.04E300 bits, through a decimal terabyte
    };
    for (const Case& c : cases) {
        open();
        const QString typed = QString::fromLatin1(c.typed);
        const std::string context = QStringLiteral("%1 in Edit%2").arg(typed).arg(c.field).toStdString();
        retype(edit(c.field), typed);
        const auto shown = takeMessages();
        if (!c.refused) {
            EXPECT_TRUE(shown.empty()) << context;
            // After a refusal this field would show 0, so any other text shows that the value was
            // converted.
            EXPECT_NE(text(10), QStringLiteral("0")) << context;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << context;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Epa!"));
        EXPECT_EQ(shown[0].text, QStringLiteral("Son muchos bits...!"));
        // The bit field waits for its "1"; every other field shows 0 meanwhile.
        EXPECT_TRUE(text(9).isEmpty()) << context;
        expectTexts({{10, "0"}, {1, "0"}, {8, "0"}, {22, "0"}}, QString::fromStdString(context));
        EXPECT_TRUE(edit(9)->hasFocus());
        // The single 1 arrives a moment later, so the empty and zero texts above have to be
        // checked before this wait.
        ASSERT_TRUE(showsSoon(9, "1")) << context;
        expectTexts(kOneBit, QString::fromStdString(context));
    }
}

TEST_P(DataTest, ValuesAboveTheLimitAreRefusedInTheOtherFields)
{
    // The same typed number is the limit in both fields although their factors differ, 4 bits
    // against 1000000, so this check looks at the number typed and not at the bits it stands for.
    for (int n : {10, 3}) {
        retype(edit(11), QStringLiteral("1"));
        retype(edit(n), QStringLiteral("1.5e287"));
        EXPECT_TRUE(takeMessages().empty());
        // The snapshot holds the texts from before the last key, when the field read 1.6e28. The
        // final 7 is what crosses the limit, and the other fields must keep their earlier values.
        const auto before = typeAllButLastThenLast(*window, edit(n), QStringLiteral("1.6e287"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Número muy grande."));
        EXPECT_EQ(shown[0].text, QStringLiteral("\"") + localised(QStringLiteral("1.6E287")) +
                                     QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno "
                                                    "menor.\nGraciasss."));
        EXPECT_EQ(edit(n)->selectedText(), text(n));
        for (const auto& [m, t] : before) {
            if (m == n) continue;
            EXPECT_EQ(text(m), t) << "Edit" << m;
        }
    }
}

TEST_P(DataTest, TextThatDoesNotConvertIsShownBackAndNothingElseChanges)
{
    for (int n : {9, 3}) {
        open();
        retype(edit(9), QStringLiteral("1"));
        pasteOver(edit(n), QStringLiteral("abc"));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Oh oh!"));
        EXPECT_EQ(shown[0].text, QStringLiteral("\"abc\" no es un número válido."));
        EXPECT_EQ(edit(n)->selectedText(), QStringLiteral("abc"));
        for (const auto& [m, t] : kOneBit) {
            // The field pasted into now holds the rejected text, so it is left out. Edit3 has no
            // entry in kOneBit, so in that round every entry is compared.
            if (m == n) continue;
            EXPECT_EQ(text(m), localised(t)) << "Edit" << m;
        }
    }
}

TEST_P(DataTest, EmptyingAnyFieldEmptiesAllTwentyTwo)
{
    for (int n : {9, 14, 1, 22}) {
        retype(edit(n), QStringLiteral("4"));
        // The field holds the single character 4, so one Backspace leaves it empty.
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "Edit" << n;
    }
}

TEST_P(DataTest, FieldsOfTheTwoColumnsAreToldApartByName)
{
    std::set<QString> names;
    // Lower-casing makes names that differ only in case collapse into one entry. The captions Kb
    // and kb below differ just that way, so the accessible names need some further difference to
    // reach 22.
    for (int n = 1; n <= 22; ++n) names.insert(edit(n)->accessibleName().toLower());
    EXPECT_EQ(names.size(), 22u);
    EXPECT_EQ(window->caption(15)->text(), QStringLiteral("kilobit (Kb)"));
    EXPECT_EQ(window->caption(1)->text(), QStringLiteral("kilobit (kb)"));
    EXPECT_EQ(window->caption(16)->text(), window->caption(2)->text());
    EXPECT_EQ(edit(11)->accessibleName(), QStringLiteral("Byte (B)"));
    auto* frame = window->findChild<QGroupBox*>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), QStringLiteral(" SI "));
    EXPECT_EQ(frame->toolTip(), QStringLiteral("Sistema Internacional"));
    // The frame is what separates equal captions such as those of Edit16 and Edit2, so it must
    // enclose the decimal column and leave the binary one outside.
    EXPECT_TRUE(frame->isAncestorOf(edit(1)));
    EXPECT_FALSE(frame->isAncestorOf(edit(22)));
}

TEST_P(DataTest, WindowLayout)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Datos"));
    EXPECT_EQ(window->size(), QSize(762, 355));
    // The layout's minimum must fit inside the window's size, or the contents would need more room
    // than the window gives them.
    const QSize needed = window->layout()->minimumSize();
    EXPECT_LE(needed.width(), 762);
    EXPECT_LE(needed.height(), 355);
}

}  // namespace
