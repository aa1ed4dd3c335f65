// Tool windows by the name of the main-window command that opens them. Each
// family registers its windows once at start-up, through the Register<Family>Tools
// of its own register.h; a command whose window is not registered stays in the
// menu, disabled.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

namespace tolvex {

using ToolFactory = std::function<QDialog*(QWidget* owner)>;

void RegisterTool(const QString& command, ToolFactory factory);
// The factory for a command, or an empty function.
ToolFactory FindTool(const QString& command);
// The commands that have a window registered, sorted.
std::vector<QString> RegisteredTools();

}  // namespace tolvex
