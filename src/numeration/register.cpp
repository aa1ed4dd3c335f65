/*
 * Declares the numeration windows to the tool registry, each under the name of its menu command.
 * The prefixes window also passes its table function, and the angle window a function that
 * supplies finder entries.
 */
#include "register.h"

#include "core/tool_registry.h"

#include "Unidadletras.h"
#include "Unidadromanos.h"
#include "Unitdadbase.h"
#include "Unidadprefijos.h"
#include "Unidadangulo.h"
#include "U_trigonometricas.h"

#include "angle_units.h"
#include "prefix_units.h"

namespace tolvex {

namespace {

// The split of the degree value has signs for captions, found through the degree
// field above it.
void AngleUnits(FinderEntryWriter& w)
{
    int number = 1;
    // Field numbers follow the order of kUnitCaptions from 1, so reordering the captions renumbers
    // the fields.
    for (const char* caption : angles::kUnitCaptions) w.field(EntryKind::UnitField, number++, caption);
}

}  // namespace

void RegisterNumerationTools()
{
    DeclareTool(Tool<TFormBase>(QStringLiteral("Basedenumeracin2")));
    DeclareTool(Tool<TFormRomanos>(QStringLiteral("Romanos1")));
    DeclareTool(Tool<TFormLetras>(QStringLiteral("Aletras1")));
    // NumerationUnitTables repeats this command name; change both together.
    DeclareTool(ConverterTool<TFormPrefijos>(QStringLiteral("Prefijos1"), PrefixUnits));
    ToolDeclaration angles = Tool<TFormAngulo>(QStringLiteral("ngulosplanos1"), ToolVariant::Scoped);
    // Must be set before the declaration is moved into the registry.
    angles.finderEntries = AngleUnits;
    DeclareTool(std::move(angles));
    DeclareTool(Tool<TForm_Trigonometricas>(QStringLiteral("FuncionesTrigonomtricas1"), ToolVariant::Scoped));
}

}  // namespace tolvex
