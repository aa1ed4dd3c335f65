/*
 * Maps commands to tool factories in one shared table, where registering a command again replaces
 * its factory.
 */
#include "tool_registry.h"

#include <QHash>

namespace tolvex {

namespace {
QHash<QString, ToolFactory>& registry()
{
    static QHash<QString, ToolFactory> tools;
    return tools;
}
}  // namespace

void RegisterTool(const QString& command, ToolFactory factory) { registry().insert(command, std::move(factory)); }

// An unknown command gives a default-constructed factory.
ToolFactory FindTool(const QString& command) { return registry().value(command); }

}  // namespace tolvex
