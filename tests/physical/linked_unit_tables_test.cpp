// The unit tables of the linked physical windows: listed without a window, and
// each the very fields of the window that its menu command opens.
#include "physical/register.h"
#include "physical/linked_unit_tables.h"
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
    ExpectTablesListed(LinkedUnitTables(), {
        {"Superficie1", 13, 1, "kilómetro cuadrado [km²]"},
        {"Volumenycapacidad1", 26, 1, "metro cúbico [m³]"},
        {"Peso1", 16, 14, "decanewton [daN]"},
        {"P1", 15, 1, "atmósfera física [atm]"},
    });
}

TEST_F(LinkedUnitTablesTest, EachWindowHasExactlyTheFieldsOfItsTable)
{
    for (const CommandUnits& table : LinkedUnitTables()) ExpectWindowMatchesTable(table);
}

}  // namespace
