// The unit tables of the linked physical windows: listed without a window, each
// the very fields of the window that its menu command opens, and each network of
// links, evaluated without a window, telling what its window shows.
#include "physical/register.h"
#include "physical/area_units.h"
#include "physical/pressure_units.h"
#include "physical/volume_units.h"
#include "physical/weight_units.h"
#include "support/unit_table_checks.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

class LinkedUnitTablesTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterPhysicalTools(); }
};

TEST_F(LinkedUnitTablesTest, TablesListEachWindowsFieldsWithoutAWindow)
{
    ExpectTablesListed(DeclaredTablesOf({"Superficie1", "Volumenycapacidad1", "Peso1", "P1"}), {
        {"Superficie1", 13, 1, "kilómetro cuadrado [km²]"},
        {"Volumenycapacidad1", 26, 1, "metro cúbico [m³]"},
        {"Peso1", 16, 14, "decanewton [daN]"},
        {"P1", 15, 1, "atmósfera física [atm]"},
    });
}

TEST_F(LinkedUnitTablesTest, EachWindowHasExactlyTheFieldsOfItsTable)
{
    for (const CommandUnits& table : DeclaredTablesOf({"Superficie1", "Volumenycapacidad1", "Peso1", "P1"}))
        ExpectWindowMatchesTable(table);
}

// Every field typed into, with both separators: the network run on plain values
// gives the text of every field of the window.
TEST_F(LinkedUnitTablesTest, EachNetworkEvaluatedWithoutAWindowShowsWhatItsWindowShows)
{
    const struct {
        const char* command;
        std::vector<UnitPlacement> units;
        LinkNetwork network;
    } windows[] = {
        {"Superficie1", AreaUnits(), AreaNetwork()},
        {"Volumenycapacidad1", VolumeUnits(), VolumeNetwork()},
        {"Peso1", WeightUnits(), WeightNetwork()},
        {"P1", PressureUnits(), PressureNetwork()},
    };
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        for (const auto& w : windows) {
            ExpectWindowShowsWhatItsTableTells(QLatin1String(w.command), w.units, [&w](int field, const QString& typed) {
                return ShownAfterTyping(w.network, w.units, field, typed);
            });
        }
    }
    EXPECT_TRUE(takeMessages().empty());
}

// A few answers written out, as the finder reads them: what the data says is what
// a person reads in the window.
TEST_F(LinkedUnitTablesTest, ANetworkTellsTheDigitsOfItsFactors)
{
    SetDecimalSeparator('.');
    const auto area = ShownAfterTyping(AreaNetwork(), AreaUnits(), 2, QStringLiteral("1"));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->at(1), QStringLiteral("0.01"));
    EXPECT_EQ(area->at(3), QStringLiteral("10000"));
    EXPECT_EQ(area->at(8), QStringLiteral("2.4710538"));
    EXPECT_EQ(area->at(10), area->at(3));
    EXPECT_EQ(area->at(5), QStringLiteral("15500031.000062"));

    const auto weight = ShownAfterTyping(WeightNetwork(), WeightUnits(), 8, QStringLiteral("1"));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->at(3), QStringLiteral("453.59237"));
    EXPECT_EQ(weight->at(5), QStringLiteral("16"));

    // Not a number, and no such field: no answer.
    EXPECT_FALSE(ShownAfterTyping(AreaNetwork(), AreaUnits(), 2, QStringLiteral("1x")));
    EXPECT_FALSE(ShownAfterTyping(AreaNetwork(), AreaUnits(), 40, QStringLiteral("1")));
}

}  // namespace
