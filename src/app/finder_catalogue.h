// The catalogue of the unit finder: every tool window by its title and menu
// caption, and every unit the windows show, read from the same tables the windows
// are made from, in menu order.
#pragma once

#include "core/unit_search.h"

#include <QString>
#include <QStringList>

#include <vector>

class QMenuBar;

namespace tolvex {

// A menu command that opens a tool window: its name, its caption without the
// access key mark ("Volumen y capacidad") and the menus above it, outermost first.
struct FinderCommand {
    QString name;
    QString caption;
    QStringList menuPath;
};

// The tool-window commands of a menu bar, in menu order.
std::vector<FinderCommand> MenuToolCommands(const QMenuBar* bar);

// The title of the tool window a command opens, without its leading and trailing
// blanks ("Unidades de volumen y capacidad"); empty for a command with no window.
QString ToolWindowTitle(const QString& command);

// Every entry of the catalogue, window after window in the order of `commands`:
// the window itself, then its units in the window's own order.
std::vector<CatalogueEntry> FinderEntries(const std::vector<FinderCommand>& commands);

// The name of each kind, as the catalogue counts are reported ("unidades").
const char* EntryKindName(EntryKind kind);

}  // namespace tolvex
