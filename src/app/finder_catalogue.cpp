#include "finder_catalogue.h"

#include "Unidadpresentacion.h"
#include "finder_aliases.h"
#include "core/tool_registry.h"
#include "core/unit_placement.h"
#include "electrical/cable_table.h"
#include "electrical/resistor_rules.h"
#include "health/clinic_rules.h"
#include "historic/andalucia_pages.h"
#include "historic/andalucia_rules.h"
#include "historic/valencia_pages.h"
#include "historic/valencia_rules.h"
#include "linear/shoe_table.h"
#include "linear/unit_tables.h"
#include "numeration/angle_units.h"
#include "numeration/unit_tables.h"
#include "physical/linked_unit_tables.h"
#include "physical/unit_tables.h"
#include "physical/volume_units.h"

#include <map>
#include <set>
#include <string>

namespace tolvex {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

// The converter windows' unit fields by command.
std::map<QString, std::vector<UnitPlacement>> ConverterUnits()
{
    std::map<QString, std::vector<UnitPlacement>> byCommand;
    const auto add = [&](std::vector<CommandUnits> tables) {
        for (CommandUnits& t : tables) byCommand[t.command] = std::move(t.units);
    };
    add(PhysicalUnitTables());
    add(LinkedUnitTables());
    add(LinearUnitTables());
    add(NumerationUnitTables());
    return byCommand;
}

// Where a converter field stands inside its window, by command and field number,
// when the window tells same-named units apart: the volume window's frames
// ("G.B.", "EE.UU.") and, more closely, the groups said after a caption that
// stands in more than one of them ("EE.UU. seco").
std::map<QString, std::map<int, QString>> ConverterPlaces()
{
    std::map<int, QString> volume;
    for (const UnitFrame& frame : VolumeFrames())
        if (!frame.heading.isEmpty())
            for (const UnitPlacement& u : frame.units) volume[u.number] = frame.heading;
    for (const auto& [number, group] : VolumeSpokenGroups()) volume[number] = group;
    return {{QStringLiteral("Volumenycapacidad1"), volume}};
}

// Builds the entries of one window.
class EntryWriter {
public:
    EntryWriter(std::vector<CatalogueEntry>& out, const ToolCommandInfo& command, std::string title)
        : out_(out), command_(command), title_(std::move(title))
    {
    }

    CatalogueEntry& add(EntryKind kind, std::string caption, std::vector<std::string> places = {})
    {
        CatalogueEntry& e = out_.emplace_back();
        e.kind = kind;
        e.caption = std::move(caption);
        e.window = title_;
        e.places = std::move(places);
        e.target.command = utf8(command_.name);
        return e;
    }
    CatalogueEntry& field(EntryKind kind, int number, std::string caption, std::vector<std::string> places = {})
    {
        CatalogueEntry& e = add(kind, std::move(caption), std::move(places));
        e.target.control = "Edit" + std::to_string(number);
        return e;
    }

private:
    std::vector<CatalogueEntry>& out_;
    const ToolCommandInfo& command_;
    std::string title_;
};

void AddAndalucia(EntryWriter& w)
{
    for (const andalucia::Set& set : andalucia::Sets()) {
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
            e.target.control = "StringGrid" + std::to_string(set.number);
            e.target.row = 0;
            e.target.column = static_cast<int>(c);
        }
    }
}

void AddValencia(EntryWriter& w)
{
    const std::vector<valencia::Group>& groups = valencia::Groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::string> places;
        for (const char* place : valencia::PlacesOfGroup(g)) places.emplace_back(place);
        w.field(EntryKind::HistoricUnit, groups[g].baseField, groups[g].baseLabel, places);
        for (const valencia::Unit& u : groups[g].units) w.field(EntryKind::HistoricUnit, u.field, u.label, places);
    }
}

void AddAnalytes(EntryWriter& w)
{
    for (const health::Analyte& a : health::AnalyteTable) {
        CatalogueEntry& e = w.add(EntryKind::Analyte, std::string(a.spanish));
        if (a.english != a.spanish) e.aliases.emplace_back(a.english);
        e.target.control = "StringGrid1";
        e.target.item = std::string(a.english);
    }
}

void AddCables(EntryWriter& w)
{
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

void AddAngles(EntryWriter& w)
{
    // The split of the degree value has signs for captions, found through the
    // degree field above it.
    int number = 1;
    for (const char* caption : angles::kUnitCaptions) w.field(EntryKind::UnitField, number++, caption);
}

void AddResistorColours(EntryWriter& w)
{
    for (const electrical::BandColour& c : electrical::BandColours) w.add(EntryKind::ResistorColour, c.name);
}

void AddShoeSystems(EntryWriter& w)
{
    std::set<std::string> seen;
    const auto add = [&](const auto& block) {
        for (const shoes::Row& row : block)
            if (seen.insert(row.header).second) w.add(EntryKind::ShoeSystem, row.header);
    };
    add(shoes::kFirstBlock);
    add(shoes::kSecondBlock);
}

}  // namespace

QString ToolWindowTitle(const QString& command)
{
    // The windows set their titles as they are built; the finder must not build
    // them, so their titles stand here (the finder's tests check each against its
    // window).
    static const std::map<QString, QString> titles{
        {"Velocidad1", "Unidades de Velocidad"},
        {"Unidades1", "Unidades de temperatura"},
        {"Superficie1", "Unidades de superficie"},
        {"Volumenycapacidad1", "Unidades de volumen y capacidad"},
        {"Masa1", "Unidades de masa"},
        {"Peso1", "Unidades de Peso"},
        {"Densidad1", "Unidades de densidad"},
        {"P1", "Unidades de presión"},
        {"Energa1", "Unidades de energía - trabajo - cant. de calor"},
        {"Potencia", "Unidades de potencia"},
        {"Tiempo1", "Unidades de tiempo"},
        {"Caudal1", "Caudal"},
        {"VelocidaddeFiltrado1", "Velocidad de Filtrado (Filtration Speed)"},
        {"Iluminacin1", "Tolvex - Iluminación"},
        {"Datos1", "Datos"},
        {"Longitud1", "Unidades de longitud"},
        {"Fraccindepulgada1", "Pulgadas <--> milímetros"},
        {"Piesacm1", "Pies <--> centímetros"},
        {"Grficas1", "Unidades gráficas"},
        {"Zapatos2", "Medida de zapatos"},
        {"Prefijos1", "Prefijos"},
        {"Basedenumeracin2", "Tolvex - Base de numeración"},
        {"Romanos1", "Tolvex - números romanos"},
        {"Aletras1", "Tolvex - números y letras"},
        {"ngulosplanos1", "Ángulos planos"},
        {"FuncionesTrigonomtricas1", "Funciones Trigonométricas"},
        {"CdigoResistencias1", "Tolvex - código de colores de resistencias"},
        {"Cables1", "Cables Eléctricos"},
        {"ClculodeConductores1", "Sección Mínima del Conductor"},
        {"Redondos1", "Barras de acero"},
        {"Mallas1", "Mallas"},
        {"Cnicas1", "Unidades de datos clínicos"},
        {"ndicedeMasaCorporal1", "Índice de Masa Corporal (IMC)"},
        {"SensacinTrmica1", "Sensación Térmica"},
        {"MedidasantiguasdeAndaluca1", "Unidades Antiguas de Andalucía"},
        {"MedidasantiguasdeValencia1", "Unidades Antiguas de Valencia"},
        {"Conversoronline1", "Conversor de divisas \"on-line\""},
        {"Acercade2", "Acerca de Tolvex - conversor de unidades"},
    };
    const auto t = titles.find(command);
    return t == titles.end() ? QString() : t->second;
}

std::vector<CatalogueEntry> FinderEntries(const std::vector<ToolCommandInfo>& commands)
{
    const std::map<QString, std::vector<UnitPlacement>> converters = ConverterUnits();
    const std::map<QString, std::map<int, QString>> converterPlaces = ConverterPlaces();
    std::vector<CatalogueEntry> entries;
    entries.reserve(700);
    for (const ToolCommandInfo& command : commands) {
        QString title = ToolWindowTitle(command.name);
        if (title.isEmpty()) title = command.caption;
        EntryWriter w(entries, command, utf8(title));

        // The window: by its title and its menu caption, shown with its menu path.
        CatalogueEntry& window = w.add(EntryKind::Window, utf8(title));
        window.window = utf8(command.menuPath.join(QStringLiteral(" › ")) + QStringLiteral(" › ") + command.caption);
        if (command.caption != title) window.aliases.push_back(utf8(command.caption));

        if (const auto units = converters.find(command.name); units != converters.end()) {
            const auto places = converterPlaces.find(command.name);
            for (const UnitPlacement& u : units->second) {
                std::vector<std::string> place;
                if (places != converterPlaces.end())
                    if (const auto p = places->second.find(u.number); p != places->second.end())
                        place.push_back(utf8(p->second));
                w.field(EntryKind::UnitField, u.number, utf8(u.caption), std::move(place));
            }
        }

        const QString& name = command.name;
        if (name == QLatin1String("MedidasantiguasdeAndaluca1")) AddAndalucia(w);
        else if (name == QLatin1String("MedidasantiguasdeValencia1")) AddValencia(w);
        else if (name == QLatin1String("ngulosplanos1")) AddAngles(w);
        else if (name == QLatin1String("Cnicas1")) AddAnalytes(w);
        else if (name == QLatin1String("Cables1")) AddCables(w);
        else if (name == QLatin1String("CdigoResistencias1")) AddResistorColours(w);
        else if (name == QLatin1String("Zapatos2")) AddShoeSystems(w);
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
    return "";
}

}  // namespace tolvex
