// The unit tables of the physical converter windows, listed without a window, and
// each window opened through its menu command's factory, checked against its table.
#include "core/tool_registry.h"
#include "physical/register.h"
#include "physical/data_units.h"
#include "physical/density_units.h"
#include "physical/energy_units.h"
#include "physical/filtration_units.h"
#include "physical/flow_units.h"
#include "physical/illumination_units.h"
#include "physical/mass_units.h"
#include "physical/power_units.h"
#include "physical/temperature_units.h"
#include "physical/time_units.h"
#include "physical/velocity_units.h"
#include "support/test_support.h"
#include "support/unit_table_checks.h"
#include "window_checks.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class UnitTablesTest : public GuiTest {
protected:
    // Runs once before the first test of the suite, so a single registration serves the tests here
    // that fetch window factories by command with FindTool.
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
    // Listing the tables must leave the number of live widgets as it was. The check compares
    // counts only, so a widget made and destroyed again in between would go unnoticed.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    std::vector<QString> listed;
    for (const auto& [command, fields] : kTables) listed.push_back(command);
    const std::vector<CommandUnits> tables = DeclaredTablesOf(listed);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);

    // This one stops the test instead of merely failing it, because the loop below uses the same
    // index in both lists and would read past the end of kTables if more tables came back.
    ASSERT_EQ(tables.size(), kTables.size());
    std::set<QString> commands;
    for (size_t i = 0; i < tables.size(); ++i) {
        const CommandUnits& t = tables[i];
        const std::string command = t.command.toStdString();
        EXPECT_EQ(t.command, kTables[i].first);
        EXPECT_EQ(t.units.size(), kTables[i].second) << command;
        // insert gives false in second when the value is already in the set, so the same call both
        // records the command and detects a repeat. The field numbers and places below are checked
        // in the same way.
        EXPECT_TRUE(commands.insert(t.command).second) << command << " listed twice";
        std::set<int> numbers;
        // Column and row together make the key: two fields may share a column or a row, but the
        // same pair twice would put one field on top of another. The set is new for each table, as
        // places only compete within one window.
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
    // Units without an accessible name of their own stay out of the map, so it names just those
    // fields whose name the table sets itself.
    for (const SharedUnit& u : DataUnits().units)
        if (!u.accessibleName.isEmpty()) dataNames[u.place.number] = u.accessibleName;
    // Of the 22 fields of the data table, 16 carry such a name. Without this count an emptied
    // table of names would make the check of the data window below weaker without any failure.
    EXPECT_EQ(dataNames.size(), 16u);

    std::vector<QString> commands;
    for (const auto& [command, fields] : kTables) commands.push_back(command);
    for (const CommandUnits& t : DeclaredTablesOf(commands)) {
        const ToolFactory open = FindTool(t.command);
        // The factory must exist before it is called on the next line, so a command that was never
        // registered ends the test here with its name in the message.
        ASSERT_TRUE(open) << t.command.toStdString();
        // Opened without a parent, the window belongs to the unique_ptr alone and is destroyed at
        // the end of each turn, before the next command's window is made.
        std::unique_ptr<QDialog> window(open(nullptr));
        ASSERT_TRUE(window) << t.command.toStdString();
        showActive(window.get());
        // The names collected above go only with the data window; the other windows are checked
        // with an empty map.
        ExpectFieldsOfTable(*window, t, t.command == QLatin1String("Datos1") ? dataNames : std::map<int, QString>{});
    }
}

// A table of one base field, evaluated over stored values alone, as its window's
// base handler does: each field in table order from the values stored so far.
std::map<int, QString> ShownFromBase(const StandardConverterSetup& setup, double base)
{
    // The first row of the table is taken as the base field, so moving another row to the front
    // changes which field the test types into.
    const int baseNumber = setup.units.front().place.number;
    std::map<int, double> values{{baseNumber, base}};
    // The lambda holds values by reference, so each formula sees what the loop has stored before
    // it. A field not stored yet reads as 0, which is why a row that uses another field's value
    // has to come after that field in the table.
    const StoredValues stored(baseNumber, [&values](int n) { return values.count(n) ? values.at(n) : 0.0; });
    std::map<int, QString> shown;
    for (const StandardUnit& u : setup.units) {
        if (u.place.number == baseNumber) continue;
        // What is kept is the unrounded number, and the text below is only formatted from it.
        // Later rows therefore compute from the full value and not from the digits shown.
        values[u.place.number] = NarrowChecked(u.fromBase(stored));
        shown[u.place.number] = DisplayText(values[u.place.number], u.display);
    }
    return shown;
}

// The same for a table on one shared handler: every other field unrounded, or the
// base field's text as typed.
std::map<int, QString> ShownFromBase(const SharedHandlerSetup& setup, const QString& typed)
{
    std::map<int, double> values{{setup.base, typed.toDouble()}};
    const StoredValues stored(setup.base, [&values](int n) { return values.count(n) ? values.at(n) : 0.0; });
    std::map<int, QString> shown;
    for (const SharedUnit& u : setup.units) {
        if (u.place.number == setup.base) continue;
        // A copying field shows the typed characters themselves, so "0.7" stays "0.7" without
        // being formatted. It stores no number, and a formula that asked for this field would read
        // 0.
        if (u.copiesBaseText) {
            shown[u.place.number] = typed;
            continue;
        }
        values[u.place.number] = NarrowChecked(u.fromBase(stored));
        shown[u.place.number] = DisplayText(values[u.place.number], Plain);
    }
    return shown;
}

TEST_F(UnitTablesTest, ATableEvaluatedWithoutAWindowShowsWhatItsWindowShows)
{
    // The table functions are kept uncalled; each setup is built inside the loop, just before the
    // window it is compared with.
    const std::pair<const char*, std::function<StandardConverterSetup()>> tables[] = {
        {"Velocidad1", VelocityUnits}, {"Unidades1", TemperatureUnits}, {"Masa1", MassUnits},
        {"Densidad1", DensityUnits},   {"Energa1", EnergyUnits},        {"Tiempo1", TimeUnits},
    };
    SetDecimalSeparator('.');
    for (const auto& [command, units] : tables) {
        const StandardConverterSetup setup = units();
        std::unique_ptr<QDialog> window(FindTool(QLatin1String(command))(nullptr));
        showActive(window.get());
        auto* base = window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(setup.units.front().place.number));
        for (const char* typed : {"3", "0.7", "-12.5"}) {
            retype(base, QLatin1String(typed));
            // The base field is missing from this map, so the loop compares every field except the
            // one typed into.
            for (const auto& [number, text] : ShownFromBase(setup, QString::fromLatin1(typed).toDouble()))
                EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number))->text(), text)
                    << command << " Edit" << number << " from " << typed;
        }
        EXPECT_TRUE(takeMessages().empty()) << command;
    }
}

TEST_F(UnitTablesTest, ASharedHandlerTableEvaluatedWithoutAWindowShowsWhatItsWindowShows)
{
    const std::pair<const char*, std::function<SharedHandlerSetup()>> tables[] = {
        {"Potencia", PowerUnits},
        {"Caudal1", FlowUnits},
        {"VelocidaddeFiltrado1", FiltrationUnits},
        {"Iluminacin1", IlluminationUnits},
        {"Datos1", DataUnits},
    };
    SetDecimalSeparator('.');
    for (const auto& [command, units] : tables) {
        const SharedHandlerSetup setup = units();
        std::unique_ptr<QDialog> window(FindTool(QLatin1String(command))(nullptr));
        showActive(window.get());
        // Here the base field comes from setup.base and need not be the first row, unlike in the
        // test above.
        auto* base = window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(setup.base));
        for (const char* typed : {"3", "0.7", "-12.5"}) {
            retype(base, QLatin1String(typed));
            // The text is passed on instead of its number, because a field that copies the base
            // has to show exactly what was typed.
            for (const auto& [number, text] : ShownFromBase(setup, QLatin1String(typed)))
                EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number))->text(), text)
                    << command << " Edit" << number << " from " << typed;
        }
        EXPECT_TRUE(takeMessages().empty()) << command;
    }
}

// Every field of every base-field and shared-handler window typed into, with both
// separators: the table evaluated without a window gives the text of every field.
TEST_F(UnitTablesTest, EveryFieldTypedIntoShowsWhatItsTableTells)
{
    // Two lists are needed because the setups are of different types. The loop bodies look alike,
    // but Placements and ShownAfterTyping are chosen by the type of setup.
    const std::pair<const char*, std::function<StandardConverterSetup()>> standard[] = {
        {"Velocidad1", VelocityUnits}, {"Unidades1", TemperatureUnits}, {"Masa1", MassUnits},
        {"Densidad1", DensityUnits},   {"Energa1", EnergyUnits},        {"Tiempo1", TimeUnits},
    };
    const std::pair<const char*, std::function<SharedHandlerSetup()>> shared[] = {
        {"Potencia", PowerUnits},
        {"Caudal1", FlowUnits},
        {"VelocidaddeFiltrado1", FiltrationUnits},
        {"Iluminacin1", IlluminationUnits},
        {"Datos1", DataUnits},
    };
    // Six standard and five shared tables, each with both separators, make 22 passes.
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(separator);
        for (const auto& [command, units] : standard) {
            const StandardConverterSetup setup = units();
            // The lambda refers to the setup of this turn of the loop, so it must not be kept for
            // use after the call returns.
            ExpectWindowShowsWhatItsTableTells(QLatin1String(command), Placements(setup),
                                               [&setup](int field, const QString& typed) {
                                                   return ShownAfterTyping(setup, field, typed);
                                               });
        }
        for (const auto& [command, units] : shared) {
            const SharedHandlerSetup setup = units();
            ExpectWindowShowsWhatItsTableTells(QLatin1String(command), Placements(setup),
                                               [&setup](int field, const QString& typed) {
                                                   return ShownAfterTyping(setup, field, typed);
                                               });
        }
    }
    EXPECT_TRUE(takeMessages().empty());
}

}  // namespace
