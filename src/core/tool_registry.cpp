#include "tool_registry.h"

#include <QHash>

#include <algorithm>

namespace tolvex {

namespace {
QHash<QString, ToolFactory>& registry()
{
    static QHash<QString, ToolFactory> tools;
    return tools;
}
}  // namespace

void RegisterTool(const QString& command, ToolFactory factory) { registry().insert(command, std::move(factory)); }

ToolFactory FindTool(const QString& command) { return registry().value(command); }

std::vector<QString> RegisteredTools()
{
    std::vector<QString> commands(registry().keyBegin(), registry().keyEnd());
    std::sort(commands.begin(), commands.end());
    return commands;
}

}  // namespace tolvex
