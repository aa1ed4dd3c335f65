/*
 * Checks the Valencia conversion rules without opening a window. ForwardValues turns an amount in
 * a group's base unit into all the units of that group, and Describe splits a quantity of the
 * largest old unit into whole smaller units plus thousandths. The tests compare both with fixed
 * texts, check unit sizes against the forward chains, and cover field lookup, overflow and
 * rounding carries.
 */
#include "historic/valencia_rules.h"

#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace tolvex;
using namespace tolvex::valencia;

namespace {

// Returns a reference into the list behind Groups(), so it is usable only as long as that list
// lives. An unknown name throws, which makes the calling test fail instead of reading a wrong
// group.
const Group& groupNamed(const std::string& name)
{
    for (const Group& g : Groups())
        if (name == g.name) return g;
    throw std::runtime_error("no group " + name);
}

// The value of each unit field for a base value, as the window shows it.
std::map<int, std::string> shown(const Group& g, double base, char separator = '.')
{
    const std::vector<double> values = ForwardValues(g, base);
    std::map<int, std::string> out;
    // ForwardValues gives its results in the order of g.units. Keying them by field number frees
    // the tests from that order, which is not always ascending.
    for (size_t i = 0; i < values.size(); ++i) out[g.units[i].field] = FormatNumber(values[i], separator);
    return out;
}

TEST(ValenciaChains, OneBaseUnitGivesThePublishedValues)
{
    struct Case {
        const char* group;
        std::map<int, std::string> expected;
    };
    // Texts have at most 15 significant digits without closing zeros: 1 / 0.906 = 1.10375275938190
    // appears as 1.1037527593819. The other lengths are that number times 3, 4, 36, 48, 432 and
    // 5184.
    const Case cases[] = {
        {"Longitud",
         {{2, "1.1037527593819"},
          {3, "3.31125827814569"},
          {4, "4.41501103752759"},
          {6, "39.7350993377483"},
          {5, "52.9801324503311"},
          {7, "476.82119205298"},
          {8, "5721.85430463576"}}},
        {"Agrarias", {{17, "0.01"}}},
        {"Volumen", {{27, "1.34466904397699"}}},
        {"Peso", {{35, "0.001"}, {39, "0.0028169014084507"}}},
        {"Vino", {{44, "0.0928505106778087"}, {45, "1.48560817084494"}}},
        {"Aceite", {{47, "0.0838222967309304"}, {48, "0.335"}}},
    };
    for (const Case& c : cases) {
        const auto values = shown(groupNamed(c.group), 1.0);
        for (const auto& [field, text] : c.expected) EXPECT_EQ(values.at(field), text) << c.group << " Edit" << field;
    }
    EXPECT_EQ(shown(groupNamed("Longitud"), 1.0, ',').at(3), "3,31125827814569");
}

// Each unit's size and its forward chain describe the same unit: one unit converted
// to the base and back gives 1 again.
TEST(ValenciaChains, SizesAndForwardChainsAgree)
{
    for (const Group& g : Groups()) {
        for (size_t i = 0; i < g.units.size(); ++i) {
            const double base = static_cast<double>(g.units[i].size);
            // Feeding in the size of unit i must give 1 at place i: 0.906 m gives one vara. The
            // tolerance is there because the chain rounds at its steps.
            const double back = ForwardValues(g, base)[i];
            EXPECT_NEAR(back, 1.0, 1e-12) << g.name << " " << g.units[i].label;
        }
    }
}

TEST(ValenciaChains, FieldsBelongToTheirGroups)
{
    // Mostly the first and last field of each group, where a wrong limit would show. The numbers 0
    // and 49 lie just outside and belong to no group.
    const std::pair<int, const char*> cases[] = {{1, "Longitud"},   {8, "Longitud"}, {9, "Agrarias"},
                                                 {17, "Agrarias"},  {18, "Superficie"}, {33, "Volumen"},
                                                 {34, "Peso"},      {42, "Peso"},    {43, "Vino"},
                                                 {45, "Vino"},      {46, "Aceite"},  {48, "Aceite"}};
    for (const auto& [field, name] : cases) {
        // Stops the test on a null group, which the next line would otherwise dereference.
        ASSERT_NE(GroupOfField(field), nullptr) << field;
        EXPECT_STREQ(GroupOfField(field)->name, name) << field;
    }
    EXPECT_EQ(GroupOfField(49), nullptr);
    EXPECT_EQ(GroupOfField(0), nullptr);
}

TEST(ValenciaChains, ValueBeyondTheDoubleRangeFailsInsteadOfGivingInfinity)
{
    // One cubic metre is about 1.9E11 of the smallest cubic unit, so 1e300 would need 1.9E311,
    // beyond a double, while 1e290 ends near 1.9E301 and passes.
    EXPECT_THROW(ForwardValues(groupNamed("Volumen"), 1e300), ArithmeticOverflow);
    EXPECT_NO_THROW(ForwardValues(groupNamed("Volumen"), 1e290));
}

TEST(ValenciaDescribers, WriteTheExamplesWithCarries)
{
    const Group& length = groupNamed("Longitud");
    // Traced in lines, 432 to the vara: the 0.10375 vara left over is 44.821 lines, which is 0
    // palmos of 108, 1 cuarto of 27, 1 dedo of 9, 8 lines and 821 thousandths.
    const double metreInVaras = ForwardValues(length, 1.0)[0];
    const double varaInVaras = ForwardValues(length, 0.906)[0];  // just under one vara
    // The vara count is rounded down, so -1.10375 becomes -2 with 0.89625 left over. The rest is
    // positive, and 387.179 lines give 3 palmos, 2 cuartos, 1 dedo, 0 lines and 179 thousandths.
    const double minusMetre = ForwardValues(length, -1.0)[0];
    // Areas use the squared steps 16, 16, 9 and 81: 0.21827 x 16 = 3.49, then 0.492 x 16 = 7.88,
    // 0.877 x 9 = 7.89 and 0.894 x 81 = 72.449.
    const double squareMetre = ForwardValues(groupNamed("Superficie"), 1.0)[0];
    const double cubicMetre = ForwardValues(groupNamed("Volumen"), 1.0)[0];
    // Index 4 is the pound. One gram is 1 / 355 pound, and with 64 cuartas to the pound that is
    // 0.180 cuarta.
    const double gram = ForwardValues(groupNamed("Peso"), 1.0)[4];

    struct Case {
        Describer describer;
        double quantity;
        const char* expected;
    };
    const Case cases[] = {
        {Describer::Length, metreInVaras,
         "1 vara,|0 palmos,|1 cuarto,|1 dedo,|8 líneas,|821 milésimas de línea."},
        {Describer::Length, varaInVaras, "1 vara,|0 palmos,|0 cuartos,|0 dedos,|0 líneas,|0 milésimas de línea."},
        {Describer::Length, minusMetre, "-2 varas,|3 palmos,|2 cuartos,|1 dedo,|0 líneas,|179 milésimas de línea."},
        {Describer::Surface, squareMetre,
         "1 vara cuadrada,|3 palmos cuadrados,|7 cuartos cuadrados,|7 dedos cuadrados,|72 líneas cuadradas,|"
         "449 milésimas de línea cuadrada."},
        {Describer::Volume, cubicMetre,
         "1 vara cúbica,|22 palmos cúbicos,|3 cuartos cúbicos,|20 dedos cúbicos,|465 líneas cúbicas,|"
         "766 milésimas de línea cúbica."},
        {Describer::Weight, gram, "0 libras,|0 onzas,|0 cuartas,|180 milésimas de cuarta."},
        // Singular words for every count of 1.
        {Describer::Weight, 1.0 + 1.0 / 16 + 1.0 / 64 + 0.001 / 64,
         "1 libra,|1 onza,|1 cuarta,|1 milésima de cuarta."},
        {Describer::Length, 1.25 + 1.0 / 16 + 1.0 / 48 + 1.0 / 432 + 0.0012 / 432,
         "1 vara,|1 palmo,|1 cuarto,|1 dedo,|1 línea,|1 milésima de línea."},
        // Rounding the thousandths up fills every smaller unit in turn.
        {Describer::Length, 3.0 - 1e-9, "3 varas,|0 palmos,|0 cuartos,|0 dedos,|0 líneas,|0 milésimas de línea."},
        {Describer::Surface, 2.0 - 1e-10,
         "2 varas cuadradas,|0 palmos cuadrados,|0 cuartos cuadrados,|0 dedos cuadrados,|0 líneas cuadradas,|"
         "0 milésimas de línea cuadrada."},
        {Describer::Volume, 5.0 - 1e-12,
         "5 varas cúbicas,|0 palmos cúbicos,|0 cuartos cúbicos,|0 dedos cúbicos,|0 líneas cúbicas,|"
         "0 milésimas de línea cúbica."},
        {Describer::Weight, 7.0 - 1e-7, "7 libras,|0 onzas,|0 cuartas,|0 milésimas de cuarta."},
        // A count far beyond any integer type is written as a number.
        {Describer::Length, 1e20, "1E20 varas,|0 palmos,|0 cuartos,|0 dedos,|0 líneas,|0 milésimas de línea."},
        {Describer::Weight, 0.0, "0 libras,|0 onzas,|0 cuartas,|0 milésimas de cuarta."},
    };
    for (const Case& c : cases) {
        // The "|" replaces the default line ending so that each expected text can be written as
        // one string.
        EXPECT_EQ(Describe(c.describer, c.quantity, '.', "|"), c.expected) << c.quantity;
    }
}

TEST(ValenciaDescribers, LinesEndWithCarriageReturnAndLineFeedAndUseTheSeparator)
{
    // With no line ending given, the lines are parted by carriage return and line feed. The count
    // 1e16 + 2 is exact in a double, but 15 significant digits show it as 1E16.
    EXPECT_EQ(DescribeWeight(1e16 + 2, ','), "1E16 libras,\r\n0 onzas,\r\n0 cuartas,\r\n0 milésimas de cuarta.");
    EXPECT_EQ(DescribeLength(1.5e-3, ',').substr(0, 8), "0 varas,");
    // A group without a describer yields an empty text, not an error.
    EXPECT_EQ(Describe(Describer::None, 1.0, '.'), "");
}

}  // namespace
