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

struct Listed {
    const char* command;
    size_t fields;
    int firstNumber;
    const char* firstCaption;
};

TEST_F(LinkedUnitTablesTest, TablesListEachWindowsFieldsWithoutAWindow)
{
    const Listed expected[] = {
        {"Superficie1", 13, 1, "kilómetro cuadrado [km²]"},
        {"Volumenycapacidad1", 26, 1, "metro cúbico [m³]"},
        {"Peso1", 16, 14, "decanewton [daN]"},
        {"P1", 15, 1, "atmósfera física [atm]"},
    };
    const std::vector<CommandUnits> tables = LinkedUnitTables();
    ASSERT_EQ(tables.size(), std::size(expected));
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].command, QLatin1String(expected[i].command));
        ExpectTableReadable(tables[i]);
        ASSERT_EQ(tables[i].units.size(), expected[i].fields) << expected[i].command;
        EXPECT_EQ(tables[i].units.front().number, expected[i].firstNumber) << expected[i].command;
        EXPECT_EQ(tables[i].units.front().caption, QString::fromUtf8(expected[i].firstCaption)) << expected[i].command;
    }
}

TEST_F(LinkedUnitTablesTest, EachWindowHasExactlyTheFieldsOfItsTable)
{
    for (const CommandUnits& table : LinkedUnitTables()) ExpectWindowMatchesTable(table);
}

}  // namespace
