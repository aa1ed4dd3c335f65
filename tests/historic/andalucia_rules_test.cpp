/*
 * Checks the tables of old Andalusian measures and the texts made from them. Units are looked up
 * by set number and name, then by province, and their sizes are compared with figures worked out
 * independently in the cases. The format tests go on from there: a quantity divided by a size
 * becomes a cell text, an edited cell becomes a base text, and the key filter decides what may be
 * typed. Everything is a plain function call, without a window.
 */
#include "historic/andalucia_rules.h"

#include "core/number_rules.h"

#include <gtest/gtest.h>

#include <string>

using namespace tolvex;
using namespace tolvex::andalucia;

namespace {

// The set number is needed because names repeat: "Libra" is in sets 2, 7 and 10. The name must
// match exactly, superscripts included. A misspelt one throws and fails the test with its name,
// rather than comparing some other column. The reference points into the set's own column list.
const Column& columnNamed(int set, const std::string& name)
{
    for (const Column& c : SetNumber(set).columns)
        if (name == c.name) return c;
    throw std::runtime_error("no column " + name);
}

double sizeOf(int set, const std::string& name, int province)
{
    return columnNamed(set, name).sizes[static_cast<size_t>(province)];
}

TEST(AndalusianSizes, RestOnTheProvinceMeasures)
{
    struct Case {
        int set;
        const char* unit;
        int province;
        double size;
    };
    // Many sizes derive from a base measure: the Almeria Vara of 0.833 gives 0.833² = 0.693889 and
    // 0.833³ = 0.578009537, and an Arroba is a quarter of the Quintal, 46.0093 / 4 = 11.502325.
    // The Cadiz Vara² differs between sets 4 and 11 from the ninth decimal on, so the two must not
    // be merged.
    const Case cases[] = {
        {1, "Vara", Almeria, 0.833},         {1, "Vara", Jaen, 0.839},
        {1, "Legua", Sevilla, 5572.699},     {2, "Libra", Cordoba, 0.460093},
        {4, "Vara²", Almeria, 0.693889},     {4, "Vara²", Cadiz, 0.698737169025},
        {4, "Vara²", Jaen, 0.703921},        {5, "Vara³", Almeria, 0.578009537},
        {5, "Vara³", Jaen, 0.590589719},     {5, "Vara³", Cadiz, 0.584077893273843},
        {4, "Tahulla (1)", Almeria, 1118.2336},
        {7, "Quintal", Huelva, 46.0093},     {7, "Arroba", Huelva, 11.502325},
        {7, "Libra", Malaga, 0.460093},      {8, "Jarro", Huelva, 0.98625},
        {8, "La Azumbre", Almeria, 261.76 / 144}, {8, "Copa", Cadiz, 253.504 / 2048},
        {10, "Libra", Jaen, 14.24 / 27},     {10, "Onza", Granada, 12.563 / 400},
        {11, "Vara²", Cadiz, 0.698737163628472}, {11, "Aranzada", Huelva, 3689.3323 * 25 / 36},
        {9, "El Cahíz", Cordoba, 12 * 55.2}, {3, "1/2 Fanega", Malaga, 53.94 / 2},
        {6, "Toesa", Jaen, 1.678},           {6, "Punto", Almeria, 0.833 / 5184},
    };
    // The tolerance grows with the size, as one fixed margin could not suit both a Legua of
    // 5572.699 and a Punto of 0.833 / 5184.
    for (const Case& c : cases) EXPECT_NEAR(sizeOf(c.set, c.unit, c.province), c.size, c.size * 1e-14) << c.set << " " << c.unit;
}

TEST(AndalusianSizes, UndefinedCombinations)
{
    for (int p = 0; p < kProvinceCount; ++p) {
        EXPECT_EQ(Defined(columnNamed(4, "Tahulla (1)"), p), p == Almeria) << p;
        EXPECT_EQ(Defined(columnNamed(8, "La Azumbre"), p), p != Huelva) << p;
        EXPECT_EQ(Defined(columnNamed(8, "Jarro"), p), p == Huelva) << p;
    }
    int undefined = 0;
    for (const Set& s : Sets())
        for (const Column& c : s.columns)
            for (int p = 0; p < kProvinceCount; ++p) undefined += Defined(c, p) ? 0 : 1;
    // Tahulla (1) is missing in seven provinces, La Azumbre in one and Jarro in seven. The total
    // of 15 proves that no other combination is undefined.
    EXPECT_EQ(undefined, 7 + 1 + 7);
}

TEST(AndalusianSets, ElevenSetsWithTheirFieldsAndDecimals)
{
    ASSERT_EQ(Sets().size(), 11u);
    size_t cells = 0;
    for (const Set& s : Sets()) cells += s.columns.size() * kProvinceCount;
    EXPECT_EQ(cells, 47u * 8u);
    // There are more fields than sets, so field and set numbers drift apart: field 7 is in set 6
    // and field 14 in set 11.
    for (int field = 1; field <= 14; ++field) EXPECT_NE(SetOfField(field), nullptr) << field;
    EXPECT_EQ(SetOfField(7)->number, 6);
    EXPECT_EQ(SetOfField(10)->number, 7);
    EXPECT_EQ(SetOfField(14)->number, 11);
    EXPECT_EQ(SetOfField(15), nullptr);

    struct Case {
        int set;
        const char* unit;
        int decimals;
        int pageDecimals;
    };
    // The two counts differ for Grano, Onza and the Vara² of set 11, so neither can stand in for
    // the other.
    const Case cases[] = {{6, "Punto", 5, 5},      {6, "Línea", 6, 6},      {7, "Adarme", 5, 5},
                          {7, "Tomín", 5, 5},      {7, "Grano", 5, 4},      {8, "Copa", 5, 5},
                          {9, "Ochavillos", 5, 5}, {10, "Onza", 5, 4},      {10, "Panilla", 6, 6},
                          {11, "Vara²", 5, 6},     {11, "Pie²", 5, 5},      {11, "Fanega", 6, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(columnNamed(c.set, c.unit).decimals, c.decimals) << c.unit;
        EXPECT_EQ(columnNamed(c.set, c.unit).pageDecimals, c.pageDecimals) << c.unit;
    }
}

TEST(AndalusianFormats, ExponentFormsAndCellTexts)
{
    // The mantissa is rounded to four or six decimals. The exponent has a sign and at least two
    // digits, and a third when needed, as in E+300.
    EXPECT_EQ(FormatE4(1234567, '.'), "1.2346E+06");
    EXPECT_EQ(FormatE6(123456789, ','), "1,234568E+08");
    EXPECT_EQ(FormatE6(-4.179525, '.'), "-4.179525E+00");
    EXPECT_EQ(FormatE6(1e-7, '.'), "1.000000E-07");
    EXPECT_EQ(FormatE4(2e300, '.'), "2.0000E+300");

    struct Case {
        double base;
        double size;
        int decimals;
        double e4Above;
        const char* text;
    };
    // A cell is base / size: 1000 / 0.833 = 1200.480192. Above e4Above it changes to the exponent
    // form, so 1e9 / 5572.699, about 179446, is written as 1.7945E+05 with a limit of 1e5 but in
    // full with 1e6.
    const Case cases[] = {
        {1000, 0.833, 6, 1e6, "1200.480192"},
        {1000, 5572.699, 6, 1e5, "0.179446"},
        {1e9, 5572.699, 6, 1e5, "1.7945E+05"},
        {1e9, 5572.699, 6, 1e6, "179446.261138"},
        {1e7, 0.833, 6, 1e6, "1.2005E+07"},
        {1, 0.460093, 6, 1e6, "2.173474"},
        {0.005, 920.186 / 2000 / 9216, 5, 1e6, "100.15366"},
        {-5, 0.833, 6, 1e6, "-6.002401"},
        {0, 0.833, 6, 1e6, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CellText(c.base, c.size, c.decimals, '.', c.e4Above), c.text) << c.base;
    // 1 / 0.833 rounds to 1.200480, and the closing zero is dropped.
    EXPECT_EQ(CellText(1, 0.833, 6, ','), "1,20048");
    // A negative quantity too large for a double is never shown as infinity.
    EXPECT_THROW(CellText(-1e305, 1e-5, 6, '.'), ArithmeticOverflow);

    // These cells are for a quantity of one, 1 / 0.98625 = 1.013942 for the Jarro, and use
    // pageDecimals: the Grano shows four. An undefined combination gives an empty text.
    EXPECT_EQ(PageCellText(columnNamed(7, "Grano"), Cadiz, '.'), "20030.7329");
    EXPECT_EQ(PageCellText(columnNamed(8, "Jarro"), Huelva, '.'), "1.013942");
    EXPECT_EQ(PageCellText(columnNamed(8, "Jarro"), Cadiz, '.'), "");
    EXPECT_EQ(PageCellText(columnNamed(4, "Tahulla (1)"), Almeria, '.'), "0.000894");
}

TEST(AndalusianFormats, BaseFieldAfterACellEdit)
{
    struct Case {
        int set;
        double base;
        const char* text;
    };
    // The form depends on the set. In sets 1 and 11 exactly 1e8 is still written in full and only
    // larger values get an exponent. Set 6 uses one for 0.0001 and for -4.179525, though set 3
    // writes -4.5 plainly.
    const Case cases[] = {
        {1, 1.666, "1.666"},          {1, 2e8, "2.000000E+08"},   {1, 1e8, "100000000"},
        {3, -4.5, "-4.5"},            {5, 0.00001, "1E-5"},       {6, 0.5, "0.5"},
        {6, 0.0001, "1.000000E-04"},  {6, 0.0, "0"},              {6, -4.179525, "-4.179525E+00"},
        {11, 1e8, "100000000"},       {11, 123456789, "1.234568E+08"},
    };
    for (const Case& c : cases) EXPECT_EQ(BaseTextFromCell(c.set, c.base, '.'), c.text) << c.set << " " << c.base;
    EXPECT_EQ(LinkedText(1e7, '.'), "1.0000E+07");
    EXPECT_EQ(LinkedText(0.1234564, ','), "0,123456");
}

TEST(AndalusianFilter, LooksAtTheWholeText)
{
    struct Case {
        char16_t key;
        const char* text;
        char separator;
        char16_t result;
    };
    // The result is the character to insert, or 0 to refuse the key. Either separator becomes the
    // current one, but only once per text. E needs something before it and may occur once, and a
    // minus fits only in an empty text or right after E.
    const Case cases[] = {
        {u'.', "12", ',', u','},  {u',', "12", '.', u'.'},  {u'.', "1,5", ',', 0},   {u',', "1.5", '.', 0},
        {u'e', "12", '.', u'E'},  {u'E', "", '.', 0},       {u'e', "1E5", '.', 0},   {u'-', "", '.', u'-'},
        {u'-', "1E", '.', u'-'},  {u'-', "12", '.', 0},     {u'-', "-", '.', 0},     {u'7', "1E", '.', u'7'},
        {8, "12", '.', 8},        {u' ', "", '.', 0},       {u'+', "1E", '.', 0},    {u'a', "", '.', 0},
        {22, "1", '.', 0},        {3, "1", '.', 0},         {13, "1", '.', 0},       {27, "1", '.', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridKeyFilter(c.key, c.text, c.separator), c.result) << static_cast<int>(c.key) << " in " << c.text;
}

}  // namespace
