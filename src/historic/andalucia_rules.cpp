/*
 * Holds the sizes of the old units in eight provinces and converts between typed numbers, base
 * values and cell texts. makeSets works the sizes out in extended precision from five quantities
 * per province and a few constants, and stores them as doubles; Sets builds that table once for
 * the lookups to share. A typed cell times its size gives the base, and the base divided by a size
 * gives a cell. A size of 0 marks a unit the province lacks, so it must be ruled out with Defined
 * before a division.
 */
#include "andalucia_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace tolvex::andalucia {

namespace {

// The five quantities on which every size rests, province by province: the vara
// (m), the fanega of land (m²), the moyo (litres), the cántara of oil (litres) and
// the fanega of grain (litres).
struct ProvinceMeasures {
    Extended vara, landFanega, moyo, oilCantara, grainFanega;
};

// The rows stand in the order of Provinces(), and tests such as p == Jaen in the size rules index
// this same order. A row moved here has to move there too.
constexpr ProvinceMeasures kMeasures[kProvinceCount] = {
    {0.833L, 6439.5617L, 261.76L, 12.14L, 55.062L},       // Almería
    {0.835905L, 6439.5617L, 253.504L, 12.52L, 54.544L},   // Cádiz
    {0.835905L, 6121.2287L, 260.96L, 12.563L, 55.2L},     // Córdoba
    {0.835905L, 6439.5617L, 262.72L, 12.563L, 54.7L},     // Granada
    {0.835905L, 3689.3323L, 252.48L, 12.563L, 55.062L},   // Huelva
    {0.839L, 6262.7812L, 256.64L, 14.24L, 54.74L},        // Jaén
    {0.835905L, 6037.0891L, 266.56L, 12.563L, 53.94L},    // Málaga
    {0.835905L, 5944.7248L, 250.56L, 12.563L, 54.7L},     // Sevilla
};

constexpr Extended kLegua = 5572.699L;
constexpr Extended kTonelada = 920.186L;
constexpr Extended kLibra = kTonelada / 2000.0L;
constexpr Extended kTahulla = 1118.2336L;  // a measure of irrigated land, known only in Almería

// A unit's size in every province; 0 marks a province where the unit is not defined.
using SizeRule = std::function<Extended(int province, const ProvinceMeasures& m)>;

// Runs the rule once per province and rounds to double at the end. pageDecimals is the rounding
// for a freshly shown page; left at -1 it follows decimals.
Column column(const char* name, int decimals, const SizeRule& size, int pageDecimals = -1)
{
    Column c{name, decimals, pageDecimals < 0 ? decimals : pageDecimals, {}};
    for (int p = 0; p < kProvinceCount; ++p) c.sizes[static_cast<size_t>(p)] = static_cast<double>(size(p, kMeasures[p]));
    return c;
}

SizeRule everywhere(Extended size)
{
    return [size](int, const ProvinceMeasures&) { return size; };
}

std::vector<Set> makeSets()
{
    using M = const ProvinceMeasures&;
    const auto vara = [](int, M m) { return m.vara; };
    const auto varaOver = [](Extended n) { return [n](int, M m) { return m.vara / n; }; };
    // Almería divides the moyo by its own number. Its cuartillo is 261.76 / 576 = 0.454444 litres,
    // against 253.504 / 512 = 0.495125 in Cádiz.
    const auto moyoOver = [](Extended n, Extended almeria) {
        return [n, almeria](int p, M m) { return m.moyo / (p == Almeria ? almeria : n); };
    };
    const auto grainOver = [](Extended n) { return [n](int, M m) { return m.grainFanega / n; }; };
    // Jaén has its own divisor: its libra of oil is 14.24 / 27 = 0.527407 litres, while that of
    // Cádiz is 12.52 / 25 = 0.5008.
    const auto oilOver = [](Extended n, Extended jaen) {
        return [n, jaen](int p, M m) { return m.oilCantara / (p == Jaen ? jaen : n); };
    };
    const auto landOver = [](Extended n) { return [n](int, M m) { return m.landFanega / n; }; };
    // The small weights form a chain from the libra of 920.186 / 2000 = 0.460093 kg: the onza is
    // 0.028756, the adarme 0.001797 and the tomín 0.000599.
    const Extended onza = kLibra / 16.0L;
    const Extended adarme = onza / 16.0L;
    const Extended tomin = adarme / 3.0L;

    // The sets must stay in number order, since SetNumber finds them by position, and field
    // numbers must not repeat, since SetOfField returns the first match. In set 8, La Azumbre is
    // undefined in Huelva and Jarro is defined there alone, as 252.48 / 256 = 0.98625 litres.
    return {
        {1, Page::LengthWeightCapacity, {{1, "metro:", "1", 1.0L}}, true, "Longitud por provincia",
         {column("Vara", 6, vara), column("Legua", 6, everywhere(kLegua))}},
        {2, Page::LengthWeightCapacity, {{2, "kilogramo:", "1", 1.0L}}, false, "Peso por provincia",
         {column("Libra", 6, everywhere(kLibra))}},
        {3, Page::LengthWeightCapacity, {{3, "litro:", "1", 1.0L}}, false, "Capacidad por provincia",
         {column("Cántara (1)", 6, [](int, M m) { return m.moyo / 16.0L; }),
          column("Arroba aceite", 6, [](int, M m) { return m.oilCantara; }),
          column("1/2 Fanega", 6, grainOver(2.0L))}},
        {4, Page::SurfaceVolume, {{4, "metro cuadrado:", "1", 1.0L}}, true, "Superficie por provincia",
         {column("Fanega", 6, [](int, M m) { return m.landFanega; }),
          column("Tahulla (1)", 6, [](int p, M) { return p == Almeria ? kTahulla : 0.0L; }),
          column("Vara²", 6, [](int, M m) {
              return static_cast<Extended>(static_cast<double>(m.vara * m.vara));
          })}},
        {5, Page::SurfaceVolume, {{5, "metro cúbico:", "1", 1.0L}}, false, "Volumen por provincia",
         {column("Vara³", 6, [](int, M m) {
             // The square is rounded to double before the third factor comes in. A single extended
             // product could differ in the last digit.
             const double square = static_cast<double>(m.vara * m.vara);
             return static_cast<Extended>(static_cast<double>(square * m.vara));
         })}},
        {6, Page::Length,
         {{6, "metro:", "1", 1.0L}, {7, "centímetro:", "100", 0.01L}, {8, "milímetro:", "1000", 0.001L}}, true,
         "Longitud por provincia",
         {column("Toesa", 6, [](int, M m) { return 2.0L * m.vara; }), column("Vara", 6, vara),
          column("Pie", 6, varaOver(3.0L)), column("Pulgada", 6, varaOver(36.0L)),
          column("Línea", 6, varaOver(432.0L)), column("Punto", 5, varaOver(5184.0L))}},
        {7, Page::Weight, {{9, "kilogramo:", "1", 1.0L}, {10, "gramo:", "1000", 0.001L}}, true, "Peso por provincia",
         {column("Tonelada", 6, everywhere(kTonelada)), column("Quintal", 6, everywhere(kTonelada / 20.0L)),
          column("Arroba", 6, everywhere(kTonelada / 80.0L)), column("Libra", 6, everywhere(kLibra)),
          column("Onza", 6, everywhere(onza)), column("Adarme", 5, everywhere(adarme)),
          column("Tomín", 5, everywhere(tomin)), column("Grano", 5, everywhere(tomin / 12.0L), 4)}},
        {8, Page::Wines, {{11, "litro:", "1", 1.0L}}, true, "Vinos y licores por provincia",
         {column("Moyo", 6, [](int, M m) { return m.moyo; }),
          column("Cántara", 6, [](int, M m) { return m.moyo / 16.0L; }),
          column("La Azumbre", 6,
                 [](int p, M m) { return p == Huelva ? 0.0L : m.moyo / (p == Almeria ? 144.0L : 128.0L); }),
          column("Jarro", 6, [](int p, M m) { return p == Huelva ? m.moyo / 256.0L : 0.0L; }),
          column("Cuartillo", 6, moyoOver(512.0L, 576.0L)), column("Copa", 5, moyoOver(2048.0L, 2304.0L))}},
        {9, Page::Grain, {{12, "litro:", "1", 1.0L}}, true, "Áridos por provincia",
         {column("El Cahíz", 6, [](int, M m) { return 12.0L * m.grainFanega; }),
          column("Fanega", 6, grainOver(1.0L)), column("Celemín", 6, grainOver(12.0L)),
          column("Cuartillo", 6, grainOver(48.0L)), column("Ochavo", 6, grainOver(192.0L)),
          column("Ochavillos", 5, grainOver(768.0L))}},
        {10, Page::Oil, {{13, "litro:", "1", 1.0L}}, true, "Aceite por provincia",
         {column("Cántara", 6, oilOver(1.0L, 1.0L)), column("Libra", 6, oilOver(25.0L, 27.0L)),
          column("Panilla", 6, oilOver(100.0L, 108.0L)), column("Onza", 5, oilOver(400.0L, 432.0L), 4)}},
        {11, Page::Land, {{14, "metro cuadrado:", "1", 1.0L}}, true, "Medidas agrarias por provincia",
         {column("Fanega", 6, landOver(1.0L)),
          column("Aranzada", 6, [](int, M m) { return m.landFanega * 25.0L / 36.0L; }),
          column("Celemín", 6, landOver(12.0L)), column("Cuartillo", 6, landOver(48.0L)),
          column("Estadal²", 6, landOver(576.0L)), column("Vara²", 5, landOver(9216.0L), 6),
          column("Pie²", 5, landOver(82944.0L))}},
    };
}

std::string withSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

}  // namespace

const std::array<const char*, kProvinceCount>& Provinces()
{
    static const std::array<const char*, kProvinceCount> names{"Almería", "Cádiz", "Córdoba", "Granada",
                                                               "Huelva",  "Jaén",  "Málaga",  "Sevilla"};
    return names;
}

// Built on the first call and not changed afterwards, so a reference or pointer to a Set stays
// valid until the program ends. The window's grid handlers depend on this.
const std::vector<Set>& Sets()
{
    static const std::vector<Set> sets = makeSets();
    return sets;
}

// at() checks the range: 0 turns into a huge index in the cast and throws std::out_of_range, just
// as 12 does.
const Set& SetNumber(int number) { return Sets().at(static_cast<size_t>(number - 1)); }

const Set* SetOfField(int field)
{
    for (const Set& s : Sets())
        for (const BaseField& b : s.bases)
            if (b.field == field) return &s;
    return nullptr;
}

// digits counts the figures after the separator: 12345.678 with 4 gives 1.2346E+04 when the
// separator is a point. Infinity and NaN throw.
std::string FormatExponent(double x, int digits, char separator)
{
    if (!std::isfinite(x)) throw ArithmeticOverflow();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", digits, x);
    return withSeparator(buffer, separator);
}

// Needs a size other than 0. One metre in varas of Almería is 1 / 0.833, shown as 1.20048 after
// rounding to six decimals. A result equal to e4Above still takes the plain form.
std::string CellText(double base, double size, int decimals, char separator, double e4Above)
{
    const double x = NarrowChecked(static_cast<Extended>(base) / size);
    if (x > e4Above) return FormatE4(x, separator);
    return FormatNumber(RoundToDecimals(x, decimals), separator);
}

std::string SetCellText(const Set& set, int column, int province, double base, char separator)
{
    const Column& unit = set.columns[static_cast<size_t>(column)];
    // The league of the first set turns to E4 above 1e5.
    const double e4Above = set.number == 1 && column == 1 ? 1e5 : 1e6;
    return CellText(base, unit.sizes[static_cast<size_t>(province)], unit.decimals, separator, e4Above);
}

std::string UndefinedUnitText(int set, int province)
{
    if (set == 4) return "Esta unidad de regadío sólo se ha definido para Almería.";
    return std::string("No se ha definido esta unidad para ") + Provinces()[static_cast<size_t>(province)];
}

const char kBeyondLimitText[] =
    "Este es el máximo número admisible... \nSi necesita operar con magnitudes mayores que 10E300 comuníquese "
    "con el autor...";

// Shows one base unit, rounded to pageDecimals. For the land Vara² in Almería that is 9216 /
// 6439.5617 = 1.431153 with six decimals; after an edit, CellText rounds the same amount to five,
// 1.43115.
std::string PageCellText(const Column& column, int province, char separator)
{
    if (!Defined(column, province)) return {};
    const double size = column.sizes[static_cast<size_t>(province)];
    return FormatNumber(RoundToDecimals(static_cast<double>(1.0L / size), column.pageDecimals), separator);
}

// Sets 6 to 11 also use E6 for tiny amounts: one grano is about 0.0000499 kg, which is below
// 0.0001. Zero is tested apart, as it would otherwise fall among them.
std::string BaseTextFromCell(int set, double base, char separator)
{
    if (set <= 5) return base > 1e8 ? FormatE6(base, separator) : FormatNumber(base, separator);
    if (base == 0.0 || (base > 0.0001 && base <= 1e8)) return FormatNumber(base, separator);
    return FormatE6(base, separator);
}

std::string LinkedText(double value, char separator)
{
    if (value > 1e6) return FormatE4(value, separator);
    return FormatNumber(RoundToDecimals(value, 6), separator);
}

// Two toesas in Almería give 2 × 1.666 = 3.332 m. An undefined unit would give 0 and no error, so
// CellEdited tests Defined first.
double BaseFromCell(double typed, const Column& column, int province)
{
    return NarrowChecked(static_cast<Extended>(typed) * column.sizes[static_cast<size_t>(province)]);
}

// factor is the field's unit expressed in base units, so 750 g is 750 × 0.001 = 0.75 kg.
// FieldFromBase goes back with the reciprocal.
double BaseFromField(double typed, const BaseField& field) { return NarrowChecked(typed * field.factor); }

double FieldFromBase(double base, const BaseField& field) { return NarrowChecked(base * (1.0L / field.factor)); }

// Returns the character to insert, or 0 to refuse the key. It judges by the text and knows nothing
// of the caret. After 1.5, with a point as separator, a second point is refused and e comes in as
// E; a minus is then accepted because the text ends in E.
char16_t GridKeyFilter(char16_t key, std::string_view text, char separator)
{
    switch (key) {
    case u'.':
    case u',': return text.find(separator) != std::string_view::npos ? 0 : static_cast<char16_t>(separator);
    case u'e':
    case u'E': return text.empty() || text.find('E') != std::string_view::npos ? 0 : u'E';
    case u'-': return text.empty() || text.back() == 'E' ? u'-' : 0;
    default: break;
    }
    if ((key >= u'0' && key <= u'9') || key == kBackspace) return key;
    return 0;
}

// The closing note concerns the Vara² of set 11, which makeSets takes from the land fanega:
// 6439.5617 / 9216 = 0.698737 m² in Almería, where the vara of 0.833 m squared is 0.693889.
const char* LandHelpText()
{
    return "Fanega - Celemín - Cuartillo:\n"
           "Son medidas de capacidad para áridos.\n"
           "Aquí significan: espacio de tierra en que se siembra una fanega, celemín o cuartillo de trigo.\n"
           "\n"
           "Nota del autor:\n"
           "Aunque resulta evidente la inconsistencia entre la Vara, como unidad de longitud, y la Vara² que aquí "
           "se muestra, se han respetado las equivalencias publicadas por la fuente.";
}

}  // namespace tolvex::andalucia
