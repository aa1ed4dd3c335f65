// The main window's menu as data: its tree of command names and captions, and
// the tool commands read from it. What a tool command opens, and how, is the
// command's declaration (core/tool_registry.h).
#pragma once

#include "core/tool_registry.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tolvex {

// The main window's menu from the top: each entry lies one level below the last entry with a
// smaller depth; a depth-0 entry is on the bar, an entry with children a submenu.
// Every command that is not one of the main window's own (kOwnCommands) opens the
// tool window declared under its name (tool_registry.h), which tells the rest.
struct MenuEntry {
    int depth;
    const char* name;
    const char* caption;  // "-" for a separator
};

// The menu from the top, entry after entry.
const std::vector<MenuEntry>& MenuTree();

// A menu command that opens a tool window: its name (the menu action's object
// name and the registry's key), its caption and the captions of the menus above it
// as the user reads them (without access-key marks), and how the window is run (as
// its declaration says; Plain for a command with no window declared).
struct ToolCommandInfo {
    QString name;
    QString caption;
    QStringList menuPath;  // from the menu bar down, e.g. {"Unidades de medida", "Lineales"}
    ToolVariant variant;
};

// Every menu command that opens a tool window, in menu order: every command of the
// menu but the main window's own.
std::vector<ToolCommandInfo> ToolCommands();
// Their names, in the same order.
std::vector<QString> ToolCommandNames();

}  // namespace tolvex
