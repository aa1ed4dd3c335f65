// The SI prefixes window, driven as a user drives it: keys typed into the focused field.
#include "core/tool_registry.h"
#include "numeration/register.h"
#include "numeration/Unidadprefijos.h"
#include "numeration/prefix_units.h"
#include "physical/window_checks.h"
#include "support/test_support.h"
#include "support/unit_table_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <map>
#include <memory>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Number of the field for the plain unit. Edit1 to Edit20 hold the prefixes from the largest to
// the smallest: one unit shows as 1E-24 in Edit1 and 1E24 in Edit20.
constexpr int kUnit = 21;

class PrefixesTest : public WindowTest<TFormPrefijos> {
protected:
    bool allZero() const
    {
        for (int i = 1; i <= kUnit; ++i)
            if (text(i) != QLatin1String("0")) return false;
        return true;
    }
    // Pastes with Ctrl+V over the selected text, so the clipboard replaces the field's content.
    // This brings in text as a whole instead of key by key.
    void paste(int n, const QString& clip)
    {
        QGuiApplication::clipboard()->setText(clip);
        edit(n)->setFocus();
        edit(n)->selectAll();
        QTest::keyClick(edit(n), Qt::Key_V, Qt::ControlModifier);
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(PrefixesTest);

struct Typed {
    int field;
    const char* keys;
    // Lists only the fields to check, by number.
    std::map<int, QString> expected;
};

TEST_P(PrefixesTest, EveryPrefixUnrounded)
{
    // 1 in Edit8 is 1000 units, so Edit13, which shows 1000 for one unit, shows 1000000. The 5 in
    // Edit20 is 5E-24 units and 5E-48 in Edit1, digits that rounding to fixed decimals would lose.
    const Typed cases[] = {
        {kUnit, "1",
         {{8, "0.001"}, {13, "1000"}, {1, "1E-24"}, {20, "1E24"}, {4, "1E-15"}, {10, "0.1"}, {11, "10"},
          {14, "1000000"}, {17, "1E15"}}},
        {8, "1", {{kUnit, "1000"}, {13, "1000000"}, {7, "0.001"}}},
        // Small submultiples keep their digits.
        {20, "5", {{kUnit, "5E-24"}, {1, "5E-48"}, {19, "0.005"}}},
        {kUnit, "1e270", {{20, "1E294"}, {1, "1E246"}}},
        {kUnit, "1e276", {{20, "1E300"}}},
        {12, "2.5", {{kUnit, "0.025"}, {11, "0.25"}, {13, "25"}}},
        {kUnit, "-3", {{9, "-0.03"}, {14, "-3000000"}}},
    };
    for (const Typed& c : cases) {
        retype(edit(c.field), localised(QString::fromLatin1(c.keys)));
        expectTexts(c.expected, QStringLiteral("Edit%1 %2").arg(c.field).arg(QLatin1String(c.keys)));
    }
}

TEST_P(PrefixesTest, UnitAboveItsLimitStartsAgainFromZero)
{
    // Typed as units, and reached through yotta (1e260 Y is 1e284 units).
    const std::pair<int, const char*> over[] = {{kUnit, "1e277"}, {1, "1e260"}, {8, "2e273"}};
    for (const auto& [n, keys] : over) {
        retype(edit(n), QString::fromLatin1(keys));
        const auto shown = takeMessages();
        ASSERT_EQ(shown.size(), 1u) << "Edit" << n;
        EXPECT_EQ(shown[0].kind, MessageKind::Owned);
        EXPECT_EQ(shown[0].owner, window.get());
        EXPECT_EQ(shown[0].caption, QStringLiteral("¡Ohhh!"));
        EXPECT_EQ(shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(shown[0].text, QStringLiteral("Este número supera la capacidad de cálculo...\nInténtelo con otro "
                                                "más chiquito... \nGracias..."));
        EXPECT_TRUE(allZero()) << "Edit" << n;
        EXPECT_EQ(window->activeEdit(), edit(kUnit));
        EXPECT_TRUE(edit(kUnit)->hasFocus());
        retype(edit(kUnit), QStringLiteral("2"));
        expectTexts({{kUnit, "2"}, {8, "0.002"}}, QStringLiteral("typing on"));
    }
}

TEST_P(PrefixesTest, PastedNonNumberInTheUnitIsReportedAsAFailure)
{
    retype(edit(kUnit), QStringLiteral("4"));
    paste(kUnit, QStringLiteral("abc"));
    EXPECT_TRUE(allZero());
    EXPECT_EQ(window->activeEdit(), edit(kUnit));
    // The report comes a moment later.
    ASSERT_TRUE(WaitUntil([] { return !recorders().messages.shown.empty(); })) << "no error report";
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(shown[0].text, QStringLiteral("Se ha producido un error inesperado...\nNo será posible continuar con "
                                            "el proceso en curso.\nSalga ordenadamente de todos los programas "
                                            "activos y reinicie el equipo."));
    // The window goes on working.
    retype(edit(kUnit), QStringLiteral("7"));
    expectTexts({{13, "7000"}});
}

TEST_P(PrefixesTest, PastedNonNumberInAPrefixEmptiesEveryField)
{
    retype(edit(5), QStringLiteral("4"));
    paste(5, QStringLiteral("abc"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Error de conversión"));
    EXPECT_TRUE(allEmpty());
    EXPECT_FALSE(window->parseFailed());
}

TEST_P(PrefixesTest, EmptyingAnyFieldEmptiesAllFields)
{
    // Covers the unit and both ends of the prefixes. Each gets a single digit, so one Backspace
    // empties it.
    for (int n : {kUnit, 1, 20}) {
        retype(edit(n), QStringLiteral("7"));
        QTest::keyClick(edit(n), Qt::Key_Backspace);
        EXPECT_TRUE(allEmpty()) << "after emptying Edit" << n;
    }
}

// -1e290 units would be -1e314 in Edit20, past the largest double of about 1.8e308. The result
// must end in one error report, with no infinity in a field.
TEST_P(PrefixesTest, ValueBeyondTheDoubleRangeIsReportedNeverShown)
{
    // A negative unit has no limit; its yocto leaves the double range.
    retype(edit(kUnit), QStringLiteral("-1e290"));
    const auto shown = takeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MessageKind::ErrorReport);
    expectNoInfinityShown();
}

TEST_P(PrefixesTest, LayoutCaptionsAndTabOrder)
{
    EXPECT_TRUE(edit(1)->hasFocus());
    EXPECT_EQ(window->activeEdit(), edit(kUnit));
    std::vector<int> tabs;
    for (int n = 1; n <= kUnit; ++n) tabs.push_back(n);
    tabs.push_back(0);
    ExpectWindowLayout(*window, QStringLiteral("Prefijos"), QSize(536, 400), tabs);
    EXPECT_EQ(window->caption(14)->text(), QStringLiteral("micro [µ]"));
    EXPECT_EQ(window->caption(kUnit)->palette().color(QPalette::WindowText), colours::blue);
    EXPECT_TRUE(allZero());
}

class PrefixTableTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterNumerationTools(); }
};

TEST_F(PrefixTableTest, TableIsListedWithoutAWindowAndMatchesTheWindowFromTheMenu)
{
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    const std::vector<CommandUnits> tables = DeclaredUnitTables();
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    ASSERT_EQ(tables.size(), 1u);
    const CommandUnits& prefixes = tables.front();
    EXPECT_EQ(prefixes.command, QStringLiteral("Prefijos1"));
    ASSERT_EQ(prefixes.units.size(), 21u);
    // The plain unit first, then yotta down to yocto.
    EXPECT_EQ(prefixes.units.front().number, kUnit);
    EXPECT_EQ(prefixes.units.front().caption, QStringLiteral("unidad"));
    std::set<int> numbers;
    for (const UnitPlacement& u : prefixes.units)
        EXPECT_TRUE(numbers.insert(u.number).second) << "Edit" << u.number << " listed twice";

    const ToolFactory open = FindTool(prefixes.command);
    ASSERT_TRUE(open);
    std::unique_ptr<QDialog> window(open(nullptr));
    ASSERT_TRUE(window);
    showActive(window.get());
    ExpectFieldsOfTable(*window, prefixes);
}

// Every field typed into, with both separators: the table evaluated without a
// window gives the text of every field.
TEST_F(PrefixTableTest, EveryFieldTypedIntoShowsWhatItsTableTells)
{
    const StandardConverterSetup setup = PrefixUnits();
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        ExpectWindowShowsWhatItsTableTells(QStringLiteral("Prefijos1"), Placements(setup),
                                           [&setup](int field, const QString& typed) {
                                               return ShownAfterTyping(setup, field, typed);
                                           });
    }
    EXPECT_TRUE(takeMessages().empty());
}

}  // namespace
