/*
 * Keeps one list of tool declarations for the whole program, with at most one per command, and
 * answers lookups by searching it in order. The entry writer fills catalogue entries with the
 * window title and command it holds, so callers supply just what differs.
 */
#include "tool_registry.h"

#include <algorithm>

namespace tolvex {

namespace {
std::vector<ToolDeclaration>& registry()
{
    // Built on first use, so a declaration made while another source file's static objects are
    // being initialised finds the list ready.
    static std::vector<ToolDeclaration> tools;
    return tools;
}
}  // namespace

CatalogueEntry& FinderEntryWriter::add(EntryKind kind, std::string caption, std::vector<std::string> places)
{
    CatalogueEntry& e = out_.emplace_back();
    e.kind = kind;
    e.caption = std::move(caption);
    e.window = title_;
    e.places = std::move(places);
    e.target.command = command_;
    return e;
}

// Adds the control's name to what add() fills in: number 3 gives the target "Edit3".
CatalogueEntry& FinderEntryWriter::field(EntryKind kind, int number, std::string caption,
                                         std::vector<std::string> places)
{
    CatalogueEntry& e = add(kind, std::move(caption), std::move(places));
    e.target.control = "Edit" + std::to_string(number);
    return e;
}

void DeclareTool(ToolDeclaration tool)
{
    std::vector<ToolDeclaration>& tools = registry();
    const auto same = std::find_if(tools.begin(), tools.end(),
                                   [&tool](const ToolDeclaration& t) { return t.command == tool.command; });
    // A command declared again replaces its earlier declaration in the same position, so the last
    // one wins.
    if (same != tools.end()) *same = std::move(tool);
    else tools.push_back(std::move(tool));
}

// The pointer leads into the list itself: a later DeclareTool may move or overwrite what it points
// to, so it should not be kept.
const ToolDeclaration* FindDeclaredTool(const QString& command)
{
    const std::vector<ToolDeclaration>& tools = registry();
    const auto it = std::find_if(tools.begin(), tools.end(),
                                 [&command](const ToolDeclaration& t) { return t.command == command; });
    return it == tools.end() ? nullptr : &*it;
}

ToolFactory FindTool(const QString& command)
{
    const ToolDeclaration* tool = FindDeclaredTool(command);
    // An unknown command gives a default-constructed factory, which the caller must test before
    // use.
    return tool ? tool->factory : ToolFactory();
}

std::vector<QString> RegisteredTools()
{
    std::vector<QString> commands;
    for (const ToolDeclaration& t : registry()) commands.push_back(t.command);
    std::sort(commands.begin(), commands.end());
    return commands;
}

std::vector<CommandUnits> DeclaredUnitTables()
{
    std::vector<CommandUnits> tables;
    // Each call runs the `units` functions anew, in order of declaration, and skips tools that
    // have none.
    for (const ToolDeclaration& t : registry())
        if (t.units) tables.push_back({t.command, t.units()});
    return tables;
}

}  // namespace tolvex
