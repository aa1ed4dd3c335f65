// The tool windows, each declared once by its family's registration (the family's
// register.cpp, through the Register<Family>Tools of its register.h): the menu
// command that opens it, its title, how the main window runs it, the window itself,
// and what the unit finder lists of it (its unit table, and any other entries).
// The menu holds only its tree of command names and captions; a command whose
// window is not declared stays in the menu, disabled.
#pragma once

#include "table_evaluation.h"
#include "unit_placement.h"
#include "unit_search.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvex {

using ToolFactory = std::function<QDialog*(QWidget* owner)>;

// How a tool window is run from the main window.
enum class ToolVariant {
    Plain,     // main window hidden while the tool runs
    Scoped,    // the same, the tool destroyed once the main window is back
    Guarded,   // the same, failures shown in an "Error" box owned by the main window
    OverMain,  // the main window stays visible beneath
};

// Writes the finder's entries of one window: each entry names the window by its
// title and opens it by its command.
class FinderEntryWriter {
public:
    FinderEntryWriter(std::vector<CatalogueEntry>& out, std::string command, std::string title)
        : out_(out), command_(std::move(command)), title_(std::move(title))
    {
    }

    // An entry of the window, found by `caption`.
    CatalogueEntry& add(EntryKind kind, std::string caption, std::vector<std::string> places = {});
    // An entry that lands in the field "Edit<number>".
    CatalogueEntry& field(EntryKind kind, int number, std::string caption, std::vector<std::string> places = {});

private:
    std::vector<CatalogueEntry>& out_;
    std::string command_;
    std::string title_;
};

// What a converter window shows once a text is typed into one of its unit fields,
// told without the window (see table_evaluation.h).
using ShownAfter = std::function<std::optional<ShownTexts>(int field, const QString& typed)>;

struct ToolDeclaration {
    QString command;                 // the name of the menu command that opens it
    QString title;                   // the window's title, as the window shows it
    ToolVariant variant = ToolVariant::Plain;
    ToolFactory factory;
    // A converter's unit fields in table order; empty for a window without a unit table.
    std::function<std::vector<UnitPlacement>()> units{};
    // Where same-named units stand inside the window, by field number ("G.B.").
    std::function<std::map<int, QString>()> unitPlaces{};
    // A converter's answers, from its table (ShownAfterTyping).
    ShownAfter shown{};
    // Where `shown` tells nothing because the base field's own guard answers the
    // text, that guard's message (empty otherwise).
    std::function<QString(int field, const QString& typed)> guardMessage{};
    // The field whose unit the unit finder tells a quantity in; 0 for the first
    // field of the table (the base field of a base-field window).
    int quantityUnit = 0;
    // The finder's other entries of the window (shoe systems, resistor colours …).
    std::function<void(FinderEntryWriter&)> finderEntries{};
};

// Declares a tool window; a second declaration of a command replaces the first.
void DeclareTool(ToolDeclaration tool);
// The declaration of a command, or nullptr.
const ToolDeclaration* FindDeclaredTool(const QString& command);
// The factory for a command, or an empty function.
ToolFactory FindTool(const QString& command);
// The commands that have a window declared, sorted.
std::vector<QString> RegisteredTools();
// The unit table of every converter declared, in the order of the declarations.
std::vector<CommandUnits> DeclaredUnitTables();

// Declarations of the usual kinds of window. The title is the window's own
// (`Window::Title`, or the caption of its table), without leading and trailing
// blanks; the factory builds a Window.
template <class Window>
ToolFactory FactoryOf()
{
    return [](QWidget* owner) -> QDialog* { return new Window(owner); };
}

// A window without a unit table of its own.
template <class Window>
ToolDeclaration Tool(QString command, ToolVariant variant = ToolVariant::Plain)
{
    return {.command = std::move(command),
            .title = QString::fromUtf8(Window::Title).trimmed(),
            .variant = variant,
            .factory = FactoryOf<Window>()};
}

// A table read once, when first asked for.
template <class Table>
std::function<const Table&()> Once(Table (*make)())
{
    auto kept = std::make_shared<std::optional<Table>>();
    return [make, kept]() -> const Table& {
        if (!*kept) kept->emplace(make());
        return **kept;
    };
}

// A converter built on one base field, or on one shared handler: its title, unit
// fields and answers come from its table.
template <class Window, class Setup>
ToolDeclaration ConverterTool(QString command, Setup (*table)(), ToolVariant variant = ToolVariant::Plain)
{
    const std::function<const Setup&()> setup = Once(table);
    QString title;
    if constexpr (requires { setup().caption; }) title = setup().caption;
    else title = setup().title;
    return {.command = std::move(command),
            .title = title.trimmed(),
            .variant = variant,
            .factory = FactoryOf<Window>(),
            .units = [setup] { return Placements(setup()); },
            .shown = [setup](int field, const QString& typed) { return ShownAfterTyping(setup(), field, typed); },
            .guardMessage = [setup](int field, const QString& typed) {
                QString message;
                ShownAfterTyping(setup(), field, typed, &message);
                return message;
            }};
}

// A converter built on a network of links: its unit fields and answers come from
// its table and its network.
template <class Window>
ToolDeclaration LinkedTool(QString command, std::vector<UnitPlacement> (*units)(), LinkNetwork (*network)(),
                           ToolVariant variant = ToolVariant::Plain)
{
    const std::function<const std::vector<UnitPlacement>&()> fields = Once(units);
    const std::function<const LinkNetwork&()> links = Once(network);
    ToolDeclaration tool = Tool<Window>(std::move(command), variant);
    tool.units = [fields] { return fields(); };
    tool.shown = [fields, links](int field, const QString& typed) {
        return ShownAfterTyping(links(), fields(), field, typed);
    };
    return tool;
}

// The same declaration, with the finder's quantities told in the unit of `field`.
inline ToolDeclaration QuantityIn(int field, ToolDeclaration tool)
{
    tool.quantityUnit = field;
    return tool;
}

}  // namespace tolvex
