// The unit tables of the physical converter windows, listed without a window, and
// each window opened through its menu command's factory, checked against its table.
#include "core/tool_registry.h"
#include "physical/data_units.h"
#include "physical/unit_tables.h"
#include "support/test_support.h"
#include "window_checks.h"

#include <QApplication>
#include <QDialog>

#include <memory>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class UnitTablesTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterPhysicalTools(); }
};

// The commands and field counts the menu opens, in the tables' order.
const std::vector<std::pair<QString, size_t>> kTables = {
    {QStringLiteral("Velocidad1"), 9},
    {QStringLiteral("Unidades1"), 5},
    {QStringLiteral("Masa1"), 28},
    {QStringLiteral("Densidad1"), 15},
    {QStringLiteral("Energa1"), 29},
    {QStringLiteral("Tiempo1"), 25},
    {QStringLiteral("Potencia"), 26},
    {QStringLiteral("Caudal1"), 24},
    {QStringLiteral("VelocidaddeFiltrado1"), 6},
    {QStringLiteral("Iluminacin1"), 10},
    {QStringLiteral("Datos1"), 22},
};

TEST_F(UnitTablesTest, TablesAreListedWithoutAWindow)
{
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    const std::vector<CommandUnits> tables = PhysicalUnitTables();
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);

    ASSERT_EQ(tables.size(), kTables.size());
    std::set<QString> commands;
    for (size_t i = 0; i < tables.size(); ++i) {
        const CommandUnits& t = tables[i];
        const std::string command = t.command.toStdString();
        EXPECT_EQ(t.command, kTables[i].first);
        EXPECT_EQ(t.units.size(), kTables[i].second) << command;
        EXPECT_TRUE(commands.insert(t.command).second) << command << " listed twice";
        std::set<int> numbers;
        std::set<std::pair<int, int>> places;
        for (const UnitPlacement& u : t.units) {
            EXPECT_GT(u.number, 0) << command;
            EXPECT_TRUE(numbers.insert(u.number).second) << command << " Edit" << u.number << " listed twice";
            EXPECT_TRUE(places.insert({u.column, u.row}).second)
                << command << " Edit" << u.number << " on a place already taken";
            EXPECT_FALSE(u.caption.trimmed().isEmpty()) << command << " Edit" << u.number;
        }
    }
}

TEST_F(UnitTablesTest, EachWindowFromTheMenuHasTheFieldsOfItsTable)
{
    // The data window tells its columns of multiples apart by the fields' names.
    std::map<int, QString> dataNames;
    for (const SharedUnit& u : DataUnits().units)
        if (!u.accessibleName.isEmpty()) dataNames[u.place.number] = u.accessibleName;
    EXPECT_EQ(dataNames.size(), 16u);

    for (const CommandUnits& t : PhysicalUnitTables()) {
        const ToolFactory open = FindTool(t.command);
        ASSERT_TRUE(open) << t.command.toStdString();
        std::unique_ptr<QDialog> window(open(nullptr));
        ASSERT_TRUE(window) << t.command.toStdString();
        showActive(window.get());
        ExpectFieldsOfTable(*window, t, t.command == QLatin1String("Datos1") ? dataNames : std::map<int, QString>{});
    }
}

}  // namespace
