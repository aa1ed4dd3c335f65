/*
 * Holds the main menu as one flat table and derives the tool commands from it. Nesting is given by
 * order and depth alone: a walk from the top keeps the captions of the enclosing menus, and takes
 * an entry as a tool command when it has no children, is no separator and is not answered by the
 * main window itself. How a window runs is looked up in the tool registry during that walk, so a
 * list made before the tools are declared says Plain.
 */
#include "menu_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tolvex {

namespace {

// Depth may grow by at most one from an entry to the next, or the menu path would get an empty
// level. A tool command's name is also the key its window is declared under, so renaming it here
// alone cuts it off from its declaration.
constexpr MenuEntry kMenu[] = {
    {0, "Archivo1", "&Archivo"},
    {1, "Donaciones1", "Donaciones"},
    {1, "Cmopersonalizar2", "Cómo personalizar..."},
    {1, "Salir1", "&Salir"},
    {0, "Otros1", "Unidades de medida"},
    {1, "Buscarunidad1", "Buscar unidad..."},  // the unit finder (unit_finder.h)
    {1, "N7", "-"},
    {1, "Numeracin1", "&Numeración"},
    {2, "Prefijos1", "Prefijos"},
    {2, "N1", "-"},
    {2, "Basedenumeracin2", "Base de numeración"},
    {2, "Romanos1", "Romanos"},
    {2, "Aletras1", "A letras"},
    {1, "ngulo1", "Geometría"},
    {2, "ngulosplanos1", "Ángulos planos"},
    {2, "FuncionesTrigonomtricas1", "Funciones Trigonométricas"},
    {1, "N2", "-"},
    {1, "Ms1", "&Lineales"},
    {2, "Longitud1", "Longitud"},
    {2, "Fraccindepulgada1", "Pulgada y fracción"},
    {2, "Piesacm1", "Pies y pulgadas"},
    {2, "Grficas1", "Gráficas"},
    {2, "Zapatos2", "Zapatos"},
    {1, "Superficie1", "&Superficie"},
    {1, "Volumenycapacidad1", "&Volumen y capacidad"},
    {1, "Masa1", "&Masa"},
    {1, "Densidad1", "&Densidad"},
    {1, "Peso1", "&Peso"},
    {1, "P1", "Presión"},
    {1, "Temperatura1", "Temperatura"},
    {2, "Unidades1", "Unidades"},
    {2, "SensacinTrmica1", "Sensación Térmica"},
    {1, "Velocidad1", "Velocidad"},
    {1, "Fluidos1", "Fluidos"},
    {2, "Caudal1", "Caudal"},
    {2, "VelocidaddeFiltrado1", "Velocidad de Filtrado"},
    {1, "Tiempo1", "Tiempo"},
    {1, "Energa1", "Energía"},
    {1, "Potencia", "Potencia"},
    {1, "Electricidad1", "Electricidad"},
    {2, "CdigoResistencias1", "Resistencias eléctricas"},
    {2, "Cables1", "Equiv. AWG / IEC 60228"},
    {2, "ClculodeConductores1", "Cálculo de Conductores"},
    {1, "Iluminacin1", "Iluminación"},
    {1, "Datos1", "Datos"},
    {1, "N5", "-"},
    {1, "Biolgicas1", "Salud"},
    {2, "Cnicas1", "Datos Clínicos"},
    {2, "ndicedeMasaCorporal1", "Índice de Masa Corporal"},
    {1, "N4", "-"},
    {1, "MedidasAntiguas1", "Medidas Antiguas"},
    {2, "MedidasantiguasdeAndaluca1", "Medidas antiguas de Andalucía"},
    {2, "MedidasantiguasdeValencia1", "Medidas antiguas de Valencia"},
    {1, "N6", "-"},
    {1, "Hierros1", "Hierros"},
    {2, "Redondos1", "Redondos"},
    {2, "Mallas1", "Mallas"},
    {0, "Divisasonline1", "Divisas  "},
    {1, "Conversoronline1", "Conversor \"on-line\""},
    {0, "Calculadora1", "Calculadora"},
    {0, "Acercade1", "Ayuda"},
    {1, "Donaciones2", "Donaciones"},
    {1, "Cmopersonalizar1", "Cómo personalizar..."},
    {1, "Lame1", "Léame"},
    {1, "Acercade2", "Acerca de..."},
};

// The commands that the main window answers itself.
constexpr const char* kOwnCommands[] = {"Donaciones1", "Donaciones2", "Cmopersonalizar1", "Cmopersonalizar2",
                                        "Salir1",      "Lame1",       "Buscarunidad1",    "Calculadora1"};

bool IsOwnCommand(const char* name)
{
    // Compares the characters, since equal literals need not share an address.
    return std::any_of(std::begin(kOwnCommands), std::end(kOwnCommands),
                       [name](const char* own) { return std::strcmp(own, name) == 0; });
}

// A menu caption as the user reads it: without the "&" that marks its access key.
QString withoutAccessKey(const char* caption)
{
    QString text = QString::fromUtf8(caption);
    // After a removal the next character slides into place k and the loop steps past it
    // unexamined: in "A&&B" the first "&" goes at k = 1 and the second is kept.
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('&')) text.remove(k, 1);  // "&&" leaves one "&"
    }
    return text;
}

}  // namespace

const std::vector<MenuEntry>& MenuTree()
{
    // Copied from the table once, on the first call; the returned reference stays good until the
    // program ends.
    static const std::vector<MenuEntry> tree(std::begin(kMenu), std::end(kMenu));
    return tree;
}

std::vector<ToolCommandInfo> ToolCommands()
{
    std::vector<ToolCommandInfo> commands;
    QStringList path;  // the captions of the menus above the current entry
    constexpr size_t count = std::size(kMenu);
    for (size_t k = 0; k < count; ++k) {
        const MenuEntry& e = kMenu[k];
        // Cuts the path back to the menus that enclose this entry: after Zapatos it holds three
        // captions, and Superficie, at depth 1, keeps just "Unidades de medida".
        path.resize(e.depth);
        // The last entry has no successor to look at, so the bound is tested first.
        const bool hasChildren = k + 1 < count && kMenu[k + 1].depth > e.depth;
        if (!hasChildren && std::strcmp(e.caption, "-") != 0 && !IsOwnCommand(e.name)) {
            const QString name = QLatin1String(e.name);
            const ToolDeclaration* tool = FindDeclaredTool(name);
            commands.push_back(
                {name, withoutAccessKey(e.caption), path, tool ? tool->variant : ToolVariant::Plain});
        }
        // Leaves are appended too: the entry after a leaf is no deeper than it, so the next resize
        // drops the leaf's caption again.
        path.append(withoutAccessKey(e.caption));
    }
    return commands;
}

std::vector<QString> ToolCommandNames()
{
    std::vector<QString> names;
    for (const ToolCommandInfo& c : ToolCommands()) names.push_back(c.name);
    return names;
}

}  // namespace tolvex
