// Tool windows by the name of the main-window command that opens them. Each
// subsystem registers its windows once at start-up; a command whose window is not
// registered stays in the menu, disabled.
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

// One per subsystem, each defined in its own library.
void RegisterPhysicalTools();
void RegisterLinearTools();
void RegisterNumerationTools();
void RegisterHealthTools();
void RegisterElectricalTools();
void RegisterHistoricTools();

// All of the above.
void RegisterAllTools();

}  // namespace tolvex
