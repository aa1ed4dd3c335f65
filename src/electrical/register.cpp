/*
 * Declares the five tools of this family, each tied to the name of its menu command. Two of them
 * also carry a function that writes finder entries from the rule tables, so the entries follow the
 * table contents.
 */
#include "register.h"

#include "core/tool_registry.h"

#include "Colorohm.h"
#include "U_cables.h"
#include "U_secc_conductor.h"
#include "Unidadhierros.h"
#include "Unidadmallas.h"

#include "cable_table.h"
#include "resistor_rules.h"

#include <string>

namespace tolvex {

namespace {

// Every gauge and section, each landing on its panel, pressed.
void CableSizes(FinderEntryWriter& w)
{
    // Each entry gets its aliases and target before the next one is added. The control name is
    // built from the row's panel number, so it has to match the object name of that panel in the
    // cable window.
    for (const electrical::CableRow& r : electrical::AwgRows) {
        CatalogueEntry& e =
            w.add(EntryKind::WireGauge, "AWG " + std::string(r.first) + " (" + std::string(r.second) + " mm²)");
        e.aliases.push_back("calibre " + std::string(r.first));
        e.target.control = "Panel" + std::to_string(r.panel);
        e.target.press = true;
    }
    for (const electrical::CableRow& r : electrical::IecRows) {
        CatalogueEntry& e = w.add(EntryKind::CableSection, std::string(r.first) + " mm² (IEC 60228)");
        e.aliases.push_back("IEC " + std::string(r.first));
        e.aliases.push_back("sección " + std::string(r.first));
        e.target.control = "Panel" + std::to_string(r.panel);
        e.target.press = true;
    }
}

void ResistorColours(FinderEntryWriter& w)
{
    for (const electrical::BandColour& c : electrical::BandColours) w.add(EntryKind::ResistorColour, c.name);
}

}  // namespace

void RegisterElectricalTools()
{
    // finderEntries is set before the declaration is moved into DeclareTool; after the move the
    // local object must not be relied on.
    ToolDeclaration resistors = Tool<TForm_resistencias>(QStringLiteral("CdigoResistencias1"), ToolVariant::Scoped);
    resistors.finderEntries = ResistorColours;
    DeclareTool(std::move(resistors));
    DeclareTool(Tool<TFormSeeccCables>(QStringLiteral("ClculodeConductores1"), ToolVariant::Scoped));
    ToolDeclaration cables = Tool<TFormCables>(QStringLiteral("Cables1"), ToolVariant::Scoped);
    cables.finderEntries = CableSizes;
    DeclareTool(std::move(cables));
    DeclareTool(Tool<TFormHierros>(QStringLiteral("Redondos1")));
    DeclareTool(Tool<TFormMallas>(QStringLiteral("Mallas1")));
}

}  // namespace tolvex
