/*
 * Declares the length windows to the tool registry under their command names. Two of them carry
 * extra data as functions: the graphic window its unit list, the shoe window a writer of finder
 * entries.
 */
#include "register.h"

#include "core/tool_registry.h"

#include "Unidadv.h"
#include "Unidad1.h"
#include "Unidadpie.h"
#include "Unidadgraf.h"
#include "Unidadz.h"

#include "graphic_units.h"
#include "length_units.h"
#include "shoe_table.h"

#include <set>
#include <string>

namespace tolvex {

namespace {

// Each shoe-size system once, by the heading of its row.
void ShoeSystems(FinderEntryWriter& w)
{
    // Holds strings, so headings compare by text and not by pointer. Three of the seven rows
    // repeat an earlier heading, which leaves four entries.
    std::set<std::string> seen;
    const auto add = [&](const auto& block) {
        for (const shoes::Row& row : block)
            if (seen.insert(row.header).second) w.add(EntryKind::ShoeSystem, row.header);
    };
    add(shoes::kFirstBlock);
    add(shoes::kSecondBlock);
}

}  // namespace

void RegisterLinearTools()
{
    // The finder tells lengths in metres.
    DeclareTool(QuantityIn(2, LinkedTool<TForm3>(QStringLiteral("Longitud1"), LengthUnits, LengthNetwork)));
    DeclareTool(Tool<TForm1>(QStringLiteral("Fraccindepulgada1")));
    DeclareTool(Tool<TFormPie>(QStringLiteral("Piesacm1")));
    ToolDeclaration graphic = Tool<TFormGraf>(QStringLiteral("Grficas1"));
    // The function itself is stored, not its result, so no table is built here.
    graphic.units = GraphicUnits;
    DeclareTool(std::move(graphic));
    ToolDeclaration shoes = Tool<TFZapatos>(QStringLiteral("Zapatos2"), ToolVariant::OverMain);
    shoes.finderEntries = ShoeSystems;
    DeclareTool(std::move(shoes));
}

}  // namespace tolvex
