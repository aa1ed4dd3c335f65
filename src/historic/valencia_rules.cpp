/*
 * Holds the table of Valencian units and does two jobs with it: turning a base value into the
 * value of each unit of a group, and writing a quantity as a mixed sum of old units. ForwardValues
 * follows the source links of the table, so one unit may be computed from another. The value of a
 * group's described field is the quantity meant for Describe, which picks the writer by the
 * group's describer. Length, surface and volume share one algorithm driven by a Scheme of ratios,
 * while weight has its own shorter one. The table is built once and stays constant.
 */
#include "valencia_rules.h"

#include "core/number_rules.h"
#include "core/extended.h"

#include <cmath>
#include <map>

namespace tolvex::valencia {

namespace {

// A vara is 0.906 m. Forward, metres become varas through the rounded reciprocal
// 1.103752759381898, the factor of the old conversion tables: the values it gives
// for every length unit are the published ones to the last digit.
constexpr Extended kVaraMetres = 0.906L;
constexpr Extended kMetresToVaras = 1.103752759381898L;
// The exact square and cube of 0.906. Surface and volume go forward through the plain reciprocals
// of these, with no rounded factor like the one for length.
constexpr Extended kSquareVara = 0.820836L;
constexpr Extended kCubicVara = 0.743677416L;

// In a unit row, size and factor describe the same unit twice and must change together: the factor
// is the source's size divided by the unit's own size, or 1 / size when the source is 0. Pulgada
// takes field 3, the pie, as its source: 0.302 / (0.906 / 36) = 12. So 0.906 m gives 1 vara, 3
// pies and 36 pulgadas.
std::vector<Group> makeGroups()
{
    // The order of the groups matters: PlacesOfGroup treats index 5 and above as the liquids. The
    // field ranges run from 1 to 48 without gap or overlap, and each includes the group's base
    // field.
    return {
        {"Longitud", 1, "metro",
         {
             {2, "Vara", kVaraMetres, 0, kMetresToVaras},
             {3, "Pie", 0.302L, 2, 3.0L},
             {4, "Palmo", 0.2265L, 2, 4.0L},
             {6, "Pulgada", kVaraMetres / 36.0L, 3, 12.0L},
             {5, "Dedo", 0.018875L, 3, 16.0L},
             {7, "Línea", kVaraMetres / 432.0L, 6, 12.0L},
             {8, "Punto", kVaraMetres / 5184.0L, 2, 5184.0L},
         },
         1, 8, Describer::Length, 2},
        {"Agrarias", 9, "metro ²",
         {
             {17, "área", 100.0L, 0, 0.01L},
             {10, "Fanega", 831.09645L, 15, 1.0L / 1012.5L},
             {11, "Cuartilla", 207.7741125L, 10, 4.0L},
             {12, "Celemín", 69.2580375L, 10, 12.0L},
             {13, "Cuartillo", 17.314509375L, 10, 48.0L},
             {14, "Estadal ²", 13.133376L, 15, 0.0625L},
             {15, "Vara ²", kSquareVara, 0, 1.0L / kSquareVara},
             {16, "Braza", 4.1554L, 0, 1.0L / 4.1554L},
         },
         9, 17, Describer::None, 0},
        {"Superficie", 18, "metro ²",
         {
             {19, "Vara ²", kSquareVara, 0, 1.0L / kSquareVara},
             {20, "Pie ²", 0.091204L, 19, 9.0L},
             {21, "Palmo ²", 0.05130225L, 19, 16.0L},
             {22, "Pulgada ²", kSquareVara / 1296.0L, 20, 144.0L},
             {23, "Dedo ²", 0.000356265625L, 20, 256.0L},
             {24, "Línea ²", kSquareVara / 186624.0L, 22, 144.0L},
             {25, "Punto ²", kSquareVara / 26873856.0L, 19, 26873856.0L},
         },
         18, 25, Describer::Surface, 19},
        {"Volumen", 26, "metro ³",
         {
             {27, "Vara ³", kCubicVara, 0, 1.0L / kCubicVara},
             {28, "Pie ³", 0.027543608L, 27, 27.0L},
             {29, "Palmo ³", 0.011619959625L, 27, 64.0L},
             {30, "Pulgada ³", kCubicVara / 46656.0L, 28, 1728.0L},
             {31, "Dedo ³", kCubicVara / 110592.0L, 28, 4096.0L},
             {32, "Línea ³", kCubicVara / 80621568.0L, 30, 1728.0L},
             {33, "Punto ³", kCubicVara / 139314069504.0L, 27, 139314069504.0L},
         },
         26, 33, Describer::Volume, 27},
        {"Peso", 34, "gramo",
         {
             {35, "kilogramo", 1000.0L, 0, 0.001L},
             {36, "Tonelada", 710000.0L, 35, 1.0L / 710.0L},
             {37, "Quintal", 35500.0L, 36, 20.0L},
             {38, "Arroba", 8875.0L, 36, 80.0L},
             {39, "Libra", 355.0L, 36, 2000.0L},
             {40, "Onza", 22.1875L, 36, 32000.0L},
             {41, "Adarme", 1.38671875L, 36, 512000.0L},
             {42, "Grano", 1.38671875L / 36.0L, 36, 18432000.0L},
         },
         34, 42, Describer::Weight, 39},
        {"Vino", 43, "litro",
         {
             {44, "cántaro", 10.77L, 0, 1.0L / 10.77L},
             {45, "cuartillo", 0.673125L, 44, 16.0L},
         },
         43, 45, Describer::None, 0},
        // The oil azumbre is its own measure of 0.335 per litre, not a quarter of the arroba.
        {"Aceite", 46, "litro",
         {
             {47, "arroba", 11.93L, 0, 1.0L / 11.93L},
             {48, "azumbre", 1.0L / 0.335L, 0, 0.335L},
         },
         46, 48, Describer::None, 0},
    };
}

// The thousandths of the smallest unit are counted against 1e9 x 1e-6.
const Extended kThousand = 1e9L * 1e-6L;

// Only exactly 1 takes the singular, so 0 reads as a plural. The words bring their own leading
// space and closing punctuation.
std::string line(double count, const char* singular, const char* plural, char separator)
{
    return FormatNumber(count, separator) + (count == 1.0 ? singular : plural);
}

// The ratios must be whole numbers, because the carries compare counts with them for equality.
// Note the mixed bases: palmos and dedos are counted to a vara, cuartos to a palmo and líneas to a
// dedo.
struct Scheme {
    Extended palmos;          // palmos a vara
    Extended cuartos;         // cuartos a palmo
    Extended dedos;           // dedos a vara
    Extended lineas;          // líneas a dedo
    const char* words[12];       // singular, plural of each of the six lines
};

// vara; palmo; cuarto; dedo; línea; thousandths of a línea, each count carried into
// the next larger unit when rounding fills it.
std::string describeMixed(const Scheme& s, double q, char separator, const std::string& lineBreak)
{
    // Dedos in one cuarto, the limit at which dedos carry: 48 / (4 x 4) = 3 for length, 9 for
    // surface and 27 for volume.
    const Extended dedosACuarto = s.dedos / (s.palmos * s.cuartos);
    double a = std::floor(q);
    const double c = static_cast<double>((static_cast<Extended>(q) - a) * s.palmos);
    double d = std::floor(c);
    double f = std::floor(static_cast<double>((static_cast<Extended>(c) - d) * s.cuartos));
    // The dedos are taken from q less the whole counts found so far, not from the narrowed
    // remainder c. For 1.3 varas: a = 1, c = 1.2 so d = 1, f = 0, then (1.3 - 1.25) x 48 = 2.4
    // dedos, which leaves 2 dedos, 3 líneas and 600 thousandths.
    double g = static_cast<double>(
        (q - (a + d * (1.0L / s.palmos) + f * (1.0L / (s.palmos * s.cuartos)))) * s.dedos);
    double h = std::floor(g);
    g = static_cast<double>((static_cast<Extended>(g) - h) * s.lineas);
    double l = std::floor(g);
    // Only this last count is rounded to nearest; the larger ones are cut down by floor. It can
    // therefore reach 1000, which the carries below absorb.
    double m = std::floor(static_cast<double>((static_cast<Extended>(g) - l) * kThousand + 0.5L));

    // The carries run from the smallest unit up, so that one can set off the next. A length of
    // 1.99999999 varas first splits into 1, 3, 3, 2, 8 and 1000, and ends as 2 varas with zeros
    // below. In another order a full count such as 9 líneas could stay in the text.
    if (m == 1000.0) { m = 0.0; l += 1.0; }
    if (l == static_cast<double>(s.lineas)) { l = 0.0; h += 1.0; }
    if (h == static_cast<double>(dedosACuarto)) { h = 0.0; f += 1.0; }
    if (f == static_cast<double>(s.cuartos)) { f = 0.0; d += 1.0; }
    if (d == static_cast<double>(s.palmos)) { d = 0.0; a += 1.0; }

    const double counts[6] = {a, d, f, h, l, m};
    std::string text;
    // Zero counts are written too, so the text has six lines whatever the quantity, with no break
    // after the last.
    for (int i = 0; i < 6; ++i) {
        if (i > 0) text += lineBreak;
        text += line(counts[i], s.words[2 * i], s.words[2 * i + 1], separator);
    }
    return text;
}

}  // namespace

const std::vector<Group>& Groups()
{
    // Built on the first call and kept until the program ends, so pointers from GroupOfField stay
    // valid.
    static const std::vector<Group> groups = makeGroups();
    return groups;
}

// A range test is enough because the groups own consecutive field numbers. The base field finds
// its group as well, and 0 or 49 gives nullptr.
const Group* GroupOfField(int field)
{
    for (const Group& g : Groups())
        if (field >= g.firstField && field <= g.lastField) return &g;
    return nullptr;
}

// Recursion with memory: a unit asks for its source first, and a source shared by several units is
// computed once. Every chain must end at source 0 without a loop, and a source must belong to the
// same group, or indexOf.at throws. An overflow in one unit abandons the whole result: 1e308 grams
// fits as kilograms but not as granos.
std::vector<double> ForwardValues(const Group& group, double base)
{
    std::map<int, size_t> indexOf;
    for (size_t i = 0; i < group.units.size(); ++i) indexOf[group.units[i].field] = i;
    std::vector<double> values(group.units.size(), 0.0);
    // Kept apart from the values because 0 is a valid result and can't mark a unit as pending.
    std::vector<bool> known(group.units.size(), false);
    // A unit's source may stand after it in the window; resolve on demand.
    auto compute = [&](auto&& self, size_t i) -> double {
        if (known[i]) return values[i];
        const Unit& u = group.units[i];
        // The fanega, for example, stands second in its group but starts from field 15, the vara
        // ², which comes later. The source is already narrowed to a double, so that rounding
        // passes down the chain.
        const double source = u.source == 0 ? base : self(self, indexOf.at(u.source));
        values[i] = NarrowChecked(static_cast<Extended>(source) * u.factor);
        known[i] = true;
        return values[i];
    };
    for (size_t i = 0; i < group.units.size(); ++i) compute(compute, i);
    return values;
}

std::string DescribeLength(double varas, char separator, const std::string& lineBreak)
{
    static const Scheme s{4.0L, 4.0L, 48.0L, 9.0L,
                          {" vara,", " varas,", " palmo,", " palmos,", " cuarto,", " cuartos,", " dedo,", " dedos,",
                           " línea,", " líneas,", " milésima de línea.", " milésimas de línea."}};
    return describeMixed(s, varas, separator, lineBreak);
}

std::string DescribeSurface(double squareVaras, char separator, const std::string& lineBreak)
{
    // The length ratios squared: 4 becomes 16, 48 becomes 2304 and 9 becomes 81.
    static const Scheme s{16.0L, 16.0L, 2304.0L, 81.0L,
                          {" vara cuadrada,", " varas cuadradas,", " palmo cuadrado,", " palmos cuadrados,",
                           " cuarto cuadrado,", " cuartos cuadrados,", " dedo cuadrado,", " dedos cuadrados,",
                           " línea cuadrada,", " líneas cuadradas,", " milésima de línea cuadrada.",
                           " milésimas de línea cuadrada."}};
    return describeMixed(s, squareVaras, separator, lineBreak);
}

std::string DescribeVolume(double cubicVaras, char separator, const std::string& lineBreak)
{
    // The length ratios cubed: 64, 110592 and 729.
    static const Scheme s{64.0L, 64.0L, 110592.0L, 729.0L,
                          {" vara cúbica,", " varas cúbicas,", " palmo cúbico,", " palmos cúbicos,",
                           " cuarto cúbico,", " cuartos cúbicos,", " dedo cúbico,", " dedos cúbicos,",
                           " línea cúbica,", " líneas cúbicas,", " milésima de línea cúbica.",
                           " milésimas de línea cúbica."}};
    return describeMixed(s, cubicVaras, separator, lineBreak);
}

// libra; onza (16 a libra); cuarta (4 an onza); thousandths of a cuarta.
std::string DescribeWeight(double libras, char separator, const std::string& lineBreak)
{
    // Each step scales the fraction left by the one before. For 2.3 libras: 0.3 x 16 = 4.8 gives 4
    // onzas, 0.8 x 4 = 3.2 gives 3 cuartas, and 0.2 gives 200 thousandths.
    double a = std::floor(libras);
    const double c = static_cast<double>((static_cast<Extended>(libras) - a) * 16.0L);
    double d = std::floor(c);
    const double g = static_cast<double>((static_cast<Extended>(c) - d) * 4.0L);
    double f = std::floor(g);
    double m = std::floor(static_cast<double>((static_cast<Extended>(g) - f) * kThousand + 0.5L));

    // Smallest unit first, as in describeMixed, so that rounding up to 1000 thousandths can carry
    // through to the libras.
    if (m == 1000.0) { m = 0.0; f += 1.0; }
    if (f == 4.0) { f = 0.0; d += 1.0; }
    if (d == 16.0) { d = 0.0; a += 1.0; }

    return line(a, " libra,", " libras,", separator) + lineBreak + line(d, " onza,", " onzas,", separator) +
           lineBreak + line(f, " cuarta,", " cuartas,", separator) + lineBreak +
           line(m, " milésima de cuarta.", " milésimas de cuarta.", separator);
}

// The quantity must be in the unit the describer counts from: varas, square or cubic varas, or
// libras, which is what describedField names in the table. Groups with Describer::None get an
// empty text.
std::string Describe(Describer describer, double quantity, char separator, const std::string& lineBreak)
{
    switch (describer) {
    case Describer::Length: return DescribeLength(quantity, separator, lineBreak);
    case Describer::Surface: return DescribeSurface(quantity, separator, lineBreak);
    case Describer::Volume: return DescribeVolume(quantity, separator, lineBreak);
    case Describer::Weight: return DescribeWeight(quantity, separator, lineBreak);
    case Describer::None: break;
    }
    return {};
}

}  // namespace tolvex::valencia
