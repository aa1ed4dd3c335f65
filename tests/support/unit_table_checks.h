// Checks of a unit table against the window its command opens: the window has
// exactly the table's fields, each with its caption and colour, in its grid cell,
// and Tab goes through them in table order.
#pragma once

#include "core/converter_core.h"
#include "core/table_evaluation.h"
#include "core/tool_registry.h"
#include "core/unit_placement.h"
#include "support/test_support.h"

#include <QGridLayout>
#include <QLabel>

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tolvex::test {

// The cell of `w` in the grid layouts of `window`: row and column, or {-1, -1}.
inline std::pair<int, int> GridCellOf(QWidget* window, QWidget* w)
{
    for (QGridLayout* grid : window->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(w);
        if (index < 0) continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }
    return {-1, -1};
}

inline void ExpectWindowMatchesTable(const CommandUnits& table)
{
    SCOPED_TRACE(table.command.toStdString());
    const ToolFactory factory = FindTool(table.command);
    ASSERT_TRUE(factory);
    std::unique_ptr<QDialog> dialog(factory(nullptr));
    auto* window = qobject_cast<ConverterWindow*>(dialog.get());
    ASSERT_NE(window, nullptr);

    std::set<QString> listed, built;
    std::vector<QString> tabs;
    for (const UnitPlacement& u : table.units) {
        listed.insert(QStringLiteral("Edit%1").arg(u.number));
        tabs.push_back(QStringLiteral("Edit%1").arg(u.number));
    }
    for (const NumericEdit* f : window->findChildren<NumericEdit*>()) built.insert(f->objectName());
    EXPECT_EQ(built, listed);

    for (const UnitPlacement& u : table.units) {
        SCOPED_TRACE(u.number);
        NumericEdit* f = window->field(u.number);
        QLabel* c = window->caption(u.number);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(), u.caption);
        EXPECT_EQ(c->buddy(), f);
        EXPECT_EQ(c->palette().color(QPalette::WindowText), u.colour);
        EXPECT_EQ(GridCellOf(window, f), std::make_pair(u.row, 2 * u.column + 1));
        EXPECT_EQ(GridCellOf(window, c), std::make_pair(u.row, 2 * u.column));
    }
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabOrderFrom(window->field(table.units.front().number), static_cast<int>(tabs.size())), tabs);
}

// What a list of units reads without building any window: every field once, each
// with a caption.
inline void ExpectTableReadable(const CommandUnits& table)
{
    SCOPED_TRACE(table.command.toStdString());
    EXPECT_FALSE(table.units.empty());
    std::set<int> numbers;
    for (const UnitPlacement& u : table.units) {
        EXPECT_GT(u.number, 0);
        EXPECT_TRUE(numbers.insert(u.number).second) << "Edit" << u.number << " twice";
        EXPECT_FALSE(u.caption.isEmpty()) << "Edit" << u.number;
    }
}

// What a listing is expected to hold for one window: its command, how many
// fields, and the first field's number and caption.
struct ListedTable {
    const char* command;
    size_t fields;
    int firstNumber;
    const char* firstCaption;
};

// The tables listed, in order, are the expected ones, each readable.
inline void ExpectTablesListed(const std::vector<CommandUnits>& tables, const std::vector<ListedTable>& expected)
{
    ASSERT_EQ(tables.size(), expected.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].command, QLatin1String(expected[i].command));
        ExpectTableReadable(tables[i]);
        ASSERT_EQ(tables[i].units.size(), expected[i].fields) << expected[i].command;
        EXPECT_EQ(tables[i].units.front().number, expected[i].firstNumber) << expected[i].command;
        EXPECT_EQ(tables[i].units.front().caption, QString::fromUtf8(expected[i].firstCaption)) << expected[i].command;
    }
}

// The declared unit tables of the given commands, in that order, read from the
// tool declarations without building a window.
inline std::vector<CommandUnits> DeclaredTablesOf(const std::vector<QString>& commands)
{
    std::vector<CommandUnits> tables;
    const std::vector<CommandUnits> declared = DeclaredUnitTables();
    for (const QString& command : commands) {
        for (const CommandUnits& t : declared)
            if (t.command == command) tables.push_back(t);
    }
    return tables;
}

// What a table tells its window shows once a text is typed into one of its fields
// (one of the ShownAfterTyping functions bound to the window's table).
using TellShown = std::function<std::optional<ShownTexts>(int field, const QString& typed)>;

// Each text typed, key by key over the selected "0", into each unit field of a
// fresh window opened by `command` leaves every unit field showing the text that
// `tell` gives for it, and no field that `tell` leaves out. The texts are written
// with "." and typed with the separator in force.
inline void ExpectWindowShowsWhatItsTableTells(const QString& command, const std::vector<UnitPlacement>& units,
                                               const TellShown& tell,
                                               const std::vector<const char*>& texts = {"3", "0.7", "-12.5",
                                                                                        "250000"})
{
    SCOPED_TRACE(command.toStdString());
    const ToolFactory open = FindTool(command);
    ASSERT_TRUE(open);
    for (const UnitPlacement& u : units) {
        for (const char* text : texts) {
            const QString typed = localised(QString::fromLatin1(text));
            SCOPED_TRACE(QStringLiteral("%1 typed into Edit%2").arg(typed).arg(u.number).toStdString());
            const std::optional<ShownTexts> told = tell(u.number, typed);
            ASSERT_TRUE(told);
            std::unique_ptr<QDialog> dialog(open(nullptr));
            auto* window = qobject_cast<ConverterWindow*>(dialog.get());
            ASSERT_NE(window, nullptr);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            retype(window->field(u.number), typed);
            ShownTexts shown;
            for (const NumericEdit* f : window->findChildren<NumericEdit*>()) shown[f->number()] = f->text();
            EXPECT_EQ(shown, *told);
        }
    }
}

}  // namespace tolvex::test
