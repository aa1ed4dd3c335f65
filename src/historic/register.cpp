/*
 * Declares the two windows of old measures as tools and gives each a function that lists its units
 * as finder entries. The lists are read from the rule tables, Sets() for Andalusia and Groups()
 * for Valencia, so a unit added to a table gains its entry without further code here. Registration
 * only attaches the functions and calls neither.
 */
#include "register.h"

#include "core/tool_registry.h"

#include "Unidadandalucia.h"
#include "Unidadvalencia.h"

#include "andalucia_pages.h"
#include "andalucia_rules.h"
#include "valencia_pages.h"
#include "valencia_rules.h"

#include <string>
#include <vector>

namespace tolvex {

namespace {

// Every base field and grid column of each province set, found on the set's pages.
void AndaluciaUnits(FinderEntryWriter& w)
{
    for (const andalucia::Set& set : andalucia::Sets()) {
        // Both lists are filled from the same tabs in the same order, so places[i] is the title of
        // sheets[i].
        std::vector<std::string> places, sheets;
        for (const andalucia::PageTab& tab : andalucia::PagesOfSet(set.number)) {
            places.emplace_back(tab.title);
            sheets.emplace_back(tab.sheet);
        }
        for (const andalucia::BaseField& b : set.bases)
            w.field(EntryKind::HistoricUnit, b.field, b.caption, places).target.pages = sheets;
        for (std::size_t c = 0; c < set.columns.size(); ++c) {
            CatalogueEntry& e = w.add(EntryKind::HistoricUnit, set.columns[c].name, places);
            e.target.pages = sheets;
            // A column is reached through its grid and a cell: the second column of set 3 gives
            // StringGrid3, row 0, column 1.
            e.target.control = "StringGrid" + std::to_string(set.number);
            e.target.row = 0;
            e.target.column = static_cast<int>(c);
        }
    }
}

// Every field of each group, found in the group's places.
void ValenciaUnits(FinderEntryWriter& w)
{
    const std::vector<valencia::Group>& groups = valencia::Groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::string> places;
        // Group 0 gives only its own name, while group 5 gives "Líquidos" and then "Vino".
        for (const char* place : valencia::PlacesOfGroup(g)) places.emplace_back(place);
        w.field(EntryKind::HistoricUnit, groups[g].baseField, groups[g].baseLabel, places);
        for (const valencia::Unit& u : groups[g].units) w.field(EntryKind::HistoricUnit, u.field, u.label, places);
    }
}

}  // namespace

void RegisterHistoricTools()
{
    ToolDeclaration andalucia = Tool<TFormAndalucia>(QStringLiteral("MedidasantiguasdeAndaluca1"));
    // Must be set before the declaration is moved away on the next line.
    andalucia.finderEntries = AndaluciaUnits;
    DeclareTool(std::move(andalucia));
    ToolDeclaration valencia = Tool<TFormValencia>(QStringLiteral("MedidasantiguasdeValencia1"), ToolVariant::Scoped);
    valencia.finderEntries = ValenciaUnits;
    DeclareTool(std::move(valencia));
}

}  // namespace tolvex
