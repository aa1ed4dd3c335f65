// The unit tables of the length and graphic units windows: listed without a
// window, and each the very fields of the window that its menu command opens.
#include "linear/register.h"
#include "linear/unit_tables.h"
#include "support/unit_table_checks.h"

using namespace tolvex;
using namespace tolvex::test;

namespace {

class LinearUnitTablesTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterLinearTools(); }
};

struct Listed {
    const char* command;
    size_t fields;
    int firstNumber;
    const char* firstCaption;
};

TEST_F(LinearUnitTablesTest, TablesListEachWindowsFieldsWithoutAWindow)
{
    const Listed expected[] = {
        {"Longitud1", 19, 15, "miriámetro [Ma]"},
        {"Grficas1", 7, 1, "twip"},
    };
    const std::vector<CommandUnits> tables = LinearUnitTables();
    ASSERT_EQ(tables.size(), std::size(expected));
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].command, QLatin1String(expected[i].command));
        ExpectTableReadable(tables[i]);
        ASSERT_EQ(tables[i].units.size(), expected[i].fields) << expected[i].command;
        EXPECT_EQ(tables[i].units.front().number, expected[i].firstNumber) << expected[i].command;
        EXPECT_EQ(tables[i].units.front().caption, QString::fromUtf8(expected[i].firstCaption)) << expected[i].command;
    }
}

TEST_F(LinearUnitTablesTest, EachWindowHasExactlyTheFieldsOfItsTable)
{
    for (const CommandUnits& table : LinearUnitTables()) ExpectWindowMatchesTable(table);
}

}  // namespace
