// The unit tables of the length and graphic units windows: listed without a
// window, and each the very fields of the window that its menu command opens.
#include "linear/length_units.h"
#include "linear/register.h"
#include "support/unit_table_checks.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

class LinearUnitTablesTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterLinearTools(); }
};

TEST_F(LinearUnitTablesTest, TablesListEachWindowsFieldsWithoutAWindow)
{
    ExpectTablesListed(DeclaredUnitTables(), {
        {"Longitud1", 19, 15, "miriámetro [Ma]"},
        {"Grficas1", 7, 1, "twip"},
    });
}

TEST_F(LinearUnitTablesTest, EachWindowHasExactlyTheFieldsOfItsTable)
{
    for (const CommandUnits& table : DeclaredUnitTables()) ExpectWindowMatchesTable(table);
}

// Every field of the length window typed into, with both separators: its network
// run on plain values gives the text of every field of the window.
TEST_F(LinearUnitTablesTest, TheLengthNetworkEvaluatedWithoutAWindowShowsWhatItsWindowShows)
{
    const std::vector<UnitPlacement> units = LengthUnits();
    const LinkNetwork network = LengthNetwork();
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        ExpectWindowShowsWhatItsTableTells(QStringLiteral("Longitud1"), units, [&](int field, const QString& typed) {
            return ShownAfterTyping(network, units, field, typed);
        });
    }
    EXPECT_TRUE(takeMessages().empty());
}

}  // namespace
