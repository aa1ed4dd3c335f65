#include "register.h"

#include "core/tool_registry.h"

#include "U_bmi.h"
#include "Unidadsensaciont.h"
#include "Unidadclinica.h"

#include "clinic_rules.h"

#include <string>

namespace tolvex {

namespace {

// Every analyte by its Spanish and English names, landing on its row of the table.
void Analytes(FinderEntryWriter& w)
{
    for (const health::Analyte& a : health::AnalyteTable) {
        CatalogueEntry& e = w.add(EntryKind::Analyte, std::string(a.spanish));
        if (a.english != a.spanish) e.aliases.emplace_back(a.english);
        e.target.control = "StringGrid1";
        e.target.item = std::string(a.english);
    }
}

}  // namespace

void RegisterHealthTools()
{
    DeclareTool(Tool<TForm_BMI>(QStringLiteral("ndicedeMasaCorporal1")));
    DeclareTool(Tool<TForm4>(QStringLiteral("SensacinTrmica1")));
    ToolDeclaration clinic = Tool<TFormClinic>(QStringLiteral("Cnicas1"));
    clinic.finderEntries = Analytes;
    DeclareTool(std::move(clinic));
}

}  // namespace tolvex
