// The catalogue of the unit finder: every tool window by its title and menu
// caption, and every unit the windows show, read from the same tables the windows
// are made from, in menu order.
#pragma once

#include "Unidadpresentacion.h"
#include "core/unit_search.h"

#include <QString>

#include <vector>

namespace tolvex {

// The title of the tool window a command opens, without its leading and trailing
// blanks, as its declaration gives it; empty for a command with no window.
QString ToolWindowTitle(const QString& command);

// Every entry of the catalogue, window after window in the order of `commands`:
// the window itself, then its units in the window's own order.
std::vector<CatalogueEntry> FinderEntries(const std::vector<ToolCommandInfo>& commands = ToolCommands());

// The name of each kind, as the catalogue's counts are reported ("campos de unidad").
const char* EntryKindName(EntryKind kind);

}  // namespace tolvex
