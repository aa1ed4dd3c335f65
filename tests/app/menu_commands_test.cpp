// The menu's tool commands and the registered windows: one list, each command
// with a window and each window with a command, and what the list tells of each
// command (caption, menu path, how it runs) is what the menu shows.
#include "app/Unidadpresentacion.h"
#include "support/test_support.h"
#include "support/unit_table_checks.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class MenuCommandsTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }
};

TEST_F(MenuCommandsTest, EveryToolCommandHasAWindowAndEveryWindowACommand)
{
    std::set<QString> commands;
    for (const ToolCommandInfo& c : ToolCommands()) {
        EXPECT_TRUE(commands.insert(c.name).second) << "listed twice: " << c.name.toStdString();
        if (WindowLeftOutOfThisBuild(c.name))
            EXPECT_FALSE(FindTool(c.name)) << c.name.toStdString();
        else
            EXPECT_TRUE(FindTool(c.name)) << "no window for " << c.name.toStdString();
    }
    for (const QString& registered : RegisteredTools())
        EXPECT_TRUE(commands.count(registered)) << "no menu command for " << registered.toStdString();
}

TEST_F(MenuCommandsTest, NamesAreTheCommandsInMenuOrder)
{
    std::vector<QString> names;
    for (const ToolCommandInfo& c : ToolCommands()) names.push_back(c.name);
    EXPECT_EQ(ToolCommandNames(), names);
}

// A few commands from each level of the menu, and each way of running a window.
TEST_F(MenuCommandsTest, CaptionPathAndVariantOfCommands)
{
    const ToolCommandInfo expected[] = {
        {"Prefijos1", "Prefijos", {"Unidades de medida", "Numeración"}, ToolVariant::Plain},
        {"ngulosplanos1", "Ángulos planos", {"Unidades de medida", "Geometría"}, ToolVariant::Scoped},
        {"Longitud1", "Longitud", {"Unidades de medida", "Lineales"}, ToolVariant::Plain},
        {"Zapatos2", "Zapatos", {"Unidades de medida", "Lineales"}, ToolVariant::OverMain},
        {"Superficie1", "Superficie", {"Unidades de medida"}, ToolVariant::Guarded},
        {"SensacinTrmica1", "Sensación Térmica", {"Unidades de medida", "Temperatura"}, ToolVariant::Plain},
        {"Cables1", "Equiv. AWG / IEC 60228", {"Unidades de medida", "Electricidad"}, ToolVariant::Scoped},
        {"MedidasantiguasdeValencia1", "Medidas antiguas de Valencia", {"Unidades de medida", "Medidas Antiguas"},
         ToolVariant::Scoped},
        {"Mallas1", "Mallas", {"Unidades de medida", "Hierros"}, ToolVariant::Plain},
        {"Conversoronline1", "Conversor \"on-line\"", {"Divisas  "}, ToolVariant::Plain},
        {"Acercade2", "Acerca de...", {"Ayuda"}, ToolVariant::OverMain},
    };
    const std::vector<ToolCommandInfo> commands = ToolCommands();
    for (const ToolCommandInfo& e : expected) {
        SCOPED_TRACE(e.name.toStdString());
        const auto found = std::find_if(commands.begin(), commands.end(),
                                        [&](const ToolCommandInfo& c) { return c.name == e.name; });
        ASSERT_NE(found, commands.end());
        EXPECT_EQ(found->caption, e.caption);
        EXPECT_EQ(found->menuPath, e.menuPath);
        EXPECT_EQ(found->variant, e.variant);
    }
}

QString readable(QString caption)
{
    for (qsizetype k = 0; k < caption.size(); ++k)
        if (caption[k] == QLatin1Char('&')) caption.remove(k, 1);
    return caption;
}

// The menus above an action of the main window, read from the menus themselves.
bool findPath(const QList<QAction*>& actions, const QString& name, QStringList& path)
{
    for (QAction* a : actions) {
        if (a->objectName() == name && !a->menu()) return true;
        if (QMenu* m = a->menu()) {
            path.append(readable(m->title()));
            if (findPath(m->actions(), name, path)) return true;
            path.removeLast();
        }
    }
    return false;
}

TEST_F(MenuCommandsTest, EachCommandIsWhereTheListSaysAndReadsItsCaption)
{
    TFormPrincipal main;
    for (const ToolCommandInfo& c : ToolCommands()) {
        SCOPED_TRACE(c.name.toStdString());
        QStringList path;
        ASSERT_TRUE(findPath(main.menuBar()->actions(), c.name, path));
        EXPECT_EQ(path, c.menuPath);
        QAction* action = main.findChild<QAction*>(c.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(readable(action->text()), c.caption);
    }
}

// Each converter's declaration tells its answers from the table of the window it
// opens: a text typed into the first and the last of its unit fields shows in the
// window what the declaration says.
TEST_F(MenuCommandsTest, EachConverterDeclarationAnswersForItsOwnWindow)
{
    SetDecimalSeparator('.');
    int converters = 0;
    for (const QString& command : RegisteredTools()) {
        const ToolDeclaration* tool = FindDeclaredTool(command);
        ASSERT_NE(tool, nullptr);
        if (!tool->shown) continue;
        ++converters;
        ASSERT_TRUE(tool->units) << command.toStdString();
        const std::vector<UnitPlacement> units = tool->units();
        ASSERT_FALSE(units.empty());
        ExpectWindowShowsWhatItsTableTells(command, {units.front(), units.back()}, tool->shown, {"7.5"});
    }
    EXPECT_EQ(converters, 17);
}

}  // namespace
