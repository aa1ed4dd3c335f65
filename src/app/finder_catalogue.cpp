/*
 * Builds the list that the unit finder searches, from the tool commands of the menu and the
 * declarations registered under their names. For each command a writer made for that window adds
 * the window's entry, then its unit fields, then whatever the declaration's own hook offers.
 * Aliases go in last, over the finished list. The result reflects the registry as it stands at the
 * call, so the tools have to be declared beforehand.
 */
#include "finder_catalogue.h"

#include "Unidadpresentacion.h"
#include "finder_aliases.h"
#include "core/tool_registry.h"
#include "core/unit_placement.h"

#include <map>
#include <set>
#include <string>

namespace tolvex {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace

QString ToolWindowTitle(const QString& command)
{
    const ToolDeclaration* tool = FindDeclaredTool(command);
    return tool ? tool->title : QString();
}

std::vector<CatalogueEntry> FinderEntries(const std::vector<ToolCommandInfo>& commands)
{
    std::vector<CatalogueEntry> entries;
    entries.reserve(700);
    for (const ToolCommandInfo& command : commands) {
        const ToolDeclaration* tool = FindDeclaredTool(command.name);
        QString title = tool ? tool->title : QString();
        // A command with no declaration, or with an empty title, can still be found under its menu
        // caption.
        if (title.isEmpty()) title = command.caption;
        FinderEntryWriter w(entries, utf8(command.name), utf8(title));

        // The window: by its title and its menu caption, shown with its menu path.
        CatalogueEntry& window = w.add(EntryKind::Window, utf8(title));
        // For Longitud this gives "Unidades de medida › Lineales › Longitud". The reference is
        // done with before the writer adds more entries, which may move the elements of a growing
        // vector.
        window.window = utf8(command.menuPath.join(QStringLiteral(" › ")) + QStringLiteral(" › ") + command.caption);
        if (command.caption != title) window.aliases.push_back(utf8(command.caption));
        if (!tool) continue;

        // A converter's unit fields, in the window's own order.
        if (tool->units) {
            const std::map<int, QString> places = tool->unitPlaces ? tool->unitPlaces() : std::map<int, QString>{};
            for (const UnitPlacement& u : tool->units()) {
                std::vector<std::string> place;
                if (const auto p = places.find(u.number); p != places.end()) place.push_back(utf8(p->second));
                w.field(EntryKind::UnitField, u.number, utf8(u.caption), std::move(place));
            }
        }
        // Whatever else the window offers the finder.
        if (tool->finderEntries) tool->finderEntries(w);
    }
    AddFinderAliases(entries);
    return entries;
}

const char* EntryKindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Window: return "ventanas";
    case EntryKind::UnitField: return "campos de unidad";
    case EntryKind::HistoricUnit: return "medidas antiguas";
    case EntryKind::Analyte: return "datos clínicos";
    case EntryKind::WireGauge: return "calibres AWG";
    case EntryKind::CableSection: return "secciones IEC";
    case EntryKind::ResistorColour: return "colores de resistencias";
    case EntryKind::ShoeSystem: return "sistemas de tallas";
    }
    // Reached only by a value outside the listed kinds; with no default label, compilers can warn
    // when a new kind lacks its name.
    return "";
}

}  // namespace tolvex
