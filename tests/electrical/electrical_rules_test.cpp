/*
 * Checks the electrical and building calculations and their tables directly, without a window. The
 * resistor tests turn text into band digits, the digits back into a value and the value into a
 * printed code, so that an error in one step shows in the next. The conductor and mesh tests
 * compare calculated results with rows of known inputs, while the cable and steel bar tests
 * compare the stored tables with expected rows, with each other or with a formula. The tests share
 * no state and can run in any order.
 */
#include "electrical/cable_table.h"
#include "electrical/conductor_rules.h"
#include "electrical/mesh_rules.h"
#include "electrical/resistor_rules.h"
#include "electrical/steel_bar_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace tolvex::electrical;

namespace {

// ---- Resistor colour code ------------------------------------------------------

struct BandCase {
    const char* text;
    // Four bands keep two digits and leave the hundreds at 0: 4700 is 47 x 100, item 4. Five bands
    // keep three: 470 x 10, item 3.
    bool fourBands;
    // The value is the three-digit number times 10^(item - 2), so {1, 0, 5, 0} is 105 x 0.01 =
    // 1.05.
    Bands bands;       // hundreds, tens, units, multiplier item (2 is x1)
    const char* code;  // of the band value
};

// The code is made from the value of the bands and not from the text, so it shows what the bands
// lost: 1234 becomes 123 x 10 and reads 1K23.
TEST(ResistorRules, ValueToBandsAndCode)
{
    // With five bands, a value below 100 whose third digit is 0 is written with two digits: 47 is
    // 0, 4, 7 over x1 and not 4, 7, 0 over x0.1. A third digit that counts keeps all three, as in
    // 4.56, which is 456 x 0.01.
    const BandCase cases[] = {
        {"4700", false, {4, 7, 0, 3}, "4K7"},
        {"47", false, {0, 4, 7, 2}, "47R"},
        {"47", true, {0, 4, 7, 2}, "47R"},
        {"4700", true, {0, 4, 7, 4}, "4K7"},
        {"0.047", false, {0, 0, 4, 0}, "0R04"},
        {"0.047", true, {0, 0, 4, 0}, "0R04"},
        {"0.01", false, {0, 0, 1, 0}, "0R01"},
        {"0.099", false, {0, 0, 9, 0}, "0R09"},  // rounds to 9.90E-02: one digit kept
        {"0.47", false, {0, 4, 7, 0}, "0R47"},
        {"0.47", true, {0, 4, 7, 0}, "0R47"},
        {"0.5", false, {0, 5, 0, 0}, "0R5"},
        {"1", false, {0, 1, 0, 1}, "1R"},
        {"1.05", false, {1, 0, 5, 0}, "1R05"},
        {"1.5", false, {0, 1, 5, 1}, "1R5"},
        {"4.56", false, {4, 5, 6, 0}, "4R56"},
        {"99", false, {0, 9, 9, 2}, "99R"},
        {"100", false, {1, 0, 0, 2}, "100R"},
        {"100", true, {0, 1, 0, 3}, "100R"},
        {"1000", false, {1, 0, 0, 3}, "1K"},
        {"1000", true, {0, 1, 0, 4}, "1K"},
        {"1234", false, {1, 2, 3, 3}, "1K23"},
        {"1260", true, {0, 1, 3, 4}, "1K3"},  // rounding of the two-digit form
        {"2200000", false, {2, 2, 0, 6}, "2M2"},
        {"1000000", false, {1, 0, 0, 6}, "1M"},
        {"1E9", false, {1, 0, 0, 9}, "1G"},
        {"999000000000", false, {9, 9, 9, 11}, "999G"},
        {"99000000000", true, {0, 9, 9, 11}, "99G"},
        {"  4700  ", false, {4, 7, 0, 3}, "4K7"},
        {"4K7", false, {0, 4, 0, 1}, "4R"},       // only the leading number counts
        {"+22", false, {0, 2, 2, 2}, "22R"},
        {"4.7E3", false, {4, 7, 0, 3}, "4K7"},
        {"4.7E", false, {0, 4, 7, 1}, "4R7"},     // an exponent without digits is ignored
        {".5", false, {0, 5, 0, 0}, "0R5"},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.fourBands ? " four bands" : " five bands"));
        const ValueToBandsResult r = ValueToBands(c.text, c.fourBands, '.');
        // Stops here on another outcome, since the bands are compared as the result of a text that
        // was accepted.
        ASSERT_EQ(r.outcome, ValueOutcome::Set);
        EXPECT_EQ(r.bands.hundreds, c.bands.hundreds);
        EXPECT_EQ(r.bands.tens, c.bands.tens);
        EXPECT_EQ(r.bands.units, c.bands.units);
        EXPECT_EQ(r.bands.multiplier, c.bands.multiplier);
        // A missing code becomes "none", which fails the comparison with a readable text; an empty
        // optional must not be dereferenced.
        EXPECT_EQ(ResistorCode(BandsValue(r.bands)).value_or("none"), c.code);
    }
}

TEST(ResistorRules, TheLocaleSeparatorReadsAsThePoint)
{
    // The point is accepted with either separator, which lets "4.7" be read even when the locale
    // writes "4,7".
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        EXPECT_DOUBLE_EQ(ReadResistance("4.7", separator), 4.7);
        const std::string local = std::string("4") + separator + "7";
        EXPECT_DOUBLE_EQ(ReadResistance(local, separator), 4.7);
        EXPECT_EQ(ValueToBands(local, false, separator).bands, (Bands{0, 4, 7, 1}));
    }
    // With "." as the separator a comma ends the number.
    EXPECT_DOUBLE_EQ(ReadResistance("4,7", '.'), 4);
}

TEST(ResistorRules, TextsThatResetOrChangeNothing)
{
    struct Case {
        const char* text;
        bool fourBands;
        // In the rows below, Reset answers texts that read as 0 or as no number, Unchanged answers
        // a leading minus or a value that the bands cannot show, and TooLarge answers anything
        // above 999000000000.
        ValueOutcome outcome;
    };
    // The same number can differ by mode. With five bands 0.456 would need 456 x 0.001, below the
    // smallest multiplier, but with four it rounds to 46 x 0.01. At the top, 99500000000 rounds to
    // 10 x 10^10 in two digits and has no multiplier, while 1E-999 underflows to 0 and resets.
    const Case cases[] = {
        {"", false, ValueOutcome::Reset},
        {"   ", false, ValueOutcome::Reset},
        {"0", false, ValueOutcome::Reset},
        {"abc", false, ValueOutcome::Reset},
        {"E5", false, ValueOutcome::Reset},
        {"INF", false, ValueOutcome::Reset},
        {"1E-999", false, ValueOutcome::Reset},
        {"-", false, ValueOutcome::Unchanged},
        {"-0", false, ValueOutcome::Unchanged},
        {"-0.5", false, ValueOutcome::Unchanged},
        {"-47", true, ValueOutcome::Unchanged},
        // No multiplier item below x10^-2 or above x10^9.
        {"0.005", false, ValueOutcome::Unchanged},
        {"0.0099", true, ValueOutcome::Unchanged},
        {"0.00996", true, ValueOutcome::Set},  // rounds up to 1.0E-02,
        {"0.456", false, ValueOutcome::Unchanged},
        {"0.1", false, ValueOutcome::Set},
        {"0.456", true, ValueOutcome::Set},
        {"99000000000", true, ValueOutcome::Set},
        {"99500000000", true, ValueOutcome::Unchanged},
        {"999000000000", true, ValueOutcome::Unchanged},
        {"999000000000", false, ValueOutcome::Set},
        {"999000000001", false, ValueOutcome::TooLarge},
        {"1E12", true, ValueOutcome::TooLarge},
        {"1E999", false, ValueOutcome::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"" + (c.fourBands ? " four bands" : " five bands"));
        EXPECT_EQ(ValueToBands(c.text, c.fourBands, '.').outcome, c.outcome);
    }
}

TEST(ResistorRules, EveryMultiplierItemAtItsBounds)
{
    // The smallest and largest values that each multiplier item shows: three
    // digits with five bands (two below 100 ohm when the third is 0), two with four.
    for (bool fourBands : {false, true}) {
        for (int item = 0; item < kMultiplierItems; ++item) {
            // Item 2 is x1, so item 5 has a unit of 10^3; five bands then span 100000 to 999000
            // and four bands 10000 to 99000.
            const double unit = std::pow(10.0, item - 2);
            double low = (fourBands ? 10 : 100) * unit;
            double high = (fourBands ? 99 : 999) * unit;
            // Items 0 and 1 do not follow the general bounds, because small values are written
            // with fewer digits.
            if (item == 0) low = 0.01;         // one digit from 0.01 to 0.09
            if (item == 0 && !fourBands) high = 9.99;
            // With five bands 10 has a third digit of 0 and moves to two digits over x1, as 99
            // does in the first table. The low end of item 1 is therefore 1, written as 10 x 0.1.
            if (item == 1 && !fourBands) {     // 1 to 9.9: two digits over x0.1
                low = 1;
                high = 9.9;
            }
            for (double v : {low, high}) {
                char text[40];
                // Fifteen significant digits drop the binary noise of the products above, so that
                // 0.01 is written as "0.01", and still hold the twelve digits of 999000000000.
                std::snprintf(text, sizeof text, "%.15g", v);
                SCOPED_TRACE(testing::Message() << text << (fourBands ? " four bands" : " five bands"));
                const ValueToBandsResult r = ValueToBands(text, fourBands, '.');
                ASSERT_EQ(r.outcome, ValueOutcome::Set);
                EXPECT_EQ(r.bands.multiplier, item);
                // The bounds have no more digits than the bands keep, so nothing is rounded away
                // and the value must come back up to floating-point error.
                EXPECT_DOUBLE_EQ(BandsValue(r.bands), v);
            }
        }
    }
}

TEST(ResistorRules, CodeOfPowersOfTen)
{
    // The letter stands where the decimal point would be and changes at each factor of 1000: 999
    // is 999R, 1000 is 1K and 1.2e6 is 1M2.
    const std::pair<double, const char*> cases[] = {
        {0.01, "0R01"}, {0.1, "0R1"}, {1, "1R"}, {10, "10R"}, {100, "100R"}, {1e3, "1K"}, {1e4, "10K"},
        {1e5, "100K"}, {1e6, "1M"}, {1e7, "10M"}, {1e8, "100M"}, {1e9, "1G"}, {999e9, "999G"},
        {999, "999R"}, {999e3, "999K"}, {1.2e6, "1M2"}, {0.33, "0R33"},
    };
    for (const auto& [value, code] : cases) EXPECT_EQ(ResistorCode(value).value_or("none"), code) << value;
    // There is no code below 0.01, nor for 0; a caller has to deal with the empty optional.
    EXPECT_FALSE(ResistorCode(0.0099).has_value());
    EXPECT_FALSE(ResistorCode(0).has_value());
}

TEST(ResistorRules, BandValuesAndColours)
{
    // Digits times 10^(item - 2): 47 with item 0 is 47 x 0.01 = 0.47, and 999 with item 11 is 999
    // x 10^9.
    EXPECT_DOUBLE_EQ(BandsValue({0, 1, 0, 2}), 10);
    EXPECT_DOUBLE_EQ(BandsValue({4, 7, 0, 3}), 4700);
    EXPECT_DOUBLE_EQ(BandsValue({0, 4, 7, 0}), 0.47);
    EXPECT_DOUBLE_EQ(BandsValue({9, 9, 9, 11}), 999e9);
    // Digit d is drawn in position d + 2: brown is 1, white is 9.
    EXPECT_EQ(BandColours[3].red, 128);
    EXPECT_EQ(BandColours[3].green, 0);
    EXPECT_EQ(BandColours[11].blue, 255);
    // Tolerance colours are positions in the same list as the digit colours, where silver is 0 and
    // gold is 1, ahead of black. The -1 for no band is not a position and must be tested before it
    // is used as an index.
    EXPECT_EQ(ToleranceItems[kDefaultToleranceItem].colour, 1);  // 5 %, gold
    EXPECT_EQ(ToleranceItems[2].colour, 0);                      // 10 %, silver
    EXPECT_EQ(ToleranceItems[0].colour, -1);                     // no band
}

// ---- Conductor cross-section ---------------------------------------------------

TEST(ConductorRules, FirstConductorThatMeetsBothTests)
{
    struct Case {
        double volts, metres, amps;
        ConductorOutcome outcome;
        // In mm². The 0 in rows without a conductor only fills the place and is not compared.
        double section;
    };
    // The allowed drop u is 0.02 x volts / (kilometres x amps), and a conductor passes when its
    // own drop is not above u. The drop is judged before the current limit of the largest section:
    // 12 V over 1 m at 1136.4 A gives u = 0.24 / 1.1364, about 0.2112, which just passes, so the
    // current is what gets reported. A negative voltage makes u negative, below the drop of any
    // conductor.
    const Case cases[] = {
        {220, 10, 10, ConductorOutcome::Found, 1.5},
        {220, 100, 10, ConductorOutcome::Found, 10},
        {220, 10, 50, ConductorOutcome::Found, 16},
        {220, 10, 400, ConductorOutcome::CurrentTooHigh, 0},
        {12, 1000, 10, ConductorOutcome::DropTooSmall, 0},
        {220, 0, 10, ConductorOutcome::ZeroInput, 0},
        {220, 10, 0, ConductorOutcome::ZeroInput, 0},
        // Current test at its edges: 14 A still fits 1.5 mm², 14.01 A does not.
        {220, 10, 14, ConductorOutcome::Found, 1.5},
        {220, 10, 14.01, ConductorOutcome::Found, 2.5},
        {220, 1, 340, ConductorOutcome::Found, 240},
        {220, 1, 340.01, ConductorOutcome::CurrentTooHigh, 0},
        // Drop test at its edges: over 1 km at 1 A the allowed drop u is 2 % of the voltage.
        {1208.8, 1000, 1, ConductorOutcome::Found, 1.5},   // u = 24.176
        {1208.7, 1000, 1, ConductorOutcome::Found, 2.5},   // u = 24.174
        {12, 1, 1136.4, ConductorOutcome::CurrentTooHigh, 0},
        // Below the smallest drop: the drop message whatever the current.
        {10.5, 1000, 1, ConductorOutcome::DropTooSmall, 0},  // u = 0.21
        {10.56, 1000, 1, ConductorOutcome::Found, 240},      // u = 0.2112
        {10.5, 1000, 500, ConductorOutcome::DropTooSmall, 0},
        // A negative length with a negative current gives a positive allowed drop.
        {220, -10, -10, ConductorOutcome::Found, 1.5},
        {-220, 10, 10, ConductorOutcome::DropTooSmall, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volts << " V, " << c.metres << " m, " << c.amps << " A");
        const ConductorChoice choice = ChooseConductor(c.volts, c.metres, c.amps);
        EXPECT_EQ(choice.outcome, c.outcome);
        if (c.outcome == ConductorOutcome::Found) {
            EXPECT_EQ(choice.section, c.section);
        }
    }
}

// ---- Cable equivalences --------------------------------------------------------

TEST(CableTable, EveryAwgRowAndItsPartners)
{
    // Must stay in the order of AwgRows, because the loop pairs the two lists by index. The
    // partners of a row are compared in order too, from the larger section to the smaller.
    const std::pair<const char*, std::vector<const char*>> expected[] = {
        {"0000 (4/0]", {"120.00", "95.00"}}, {"000 (3/0)", {"95.00", "70.00"}}, {"00 (2/0]", {"70.00"}},
        {"0 (1/0)", {"70.00", "50.00"}},     {"1", {"50.00", "35.00"}},         {"2", {"35.00"}},
        {"3", {"35.00", "25.00"}},           {"4", {"25.00"}},                  {"5", {"25.00", "16.00"}},
        {"6", {"16.00"}},                    {"7", {"16.00", "10.00"}},         {"8", {"10.00"}},
        {"9", {"10.00", "6.00"}},            {"10", {"6.00"}},                  {"11", {"6.00", "4.00"}},
        {"12", {"4.00"}},                    {"13", {"4.00", "2.5"}},           {"14", {"2.5"}},
        {"15", {"2.5", "1.50"}},             {"16", {"1.50"}},                  {"17", {"1.50", "1.00"}},
        {"18", {"1.00", "0.75"}},            {"19", {"0.75", "0.50"}},          {"20", {"0.50"}},
    };
    // The loop below indexes expected with positions of AwgRows, so a different length would read
    // outside the array.
    ASSERT_EQ(std::size(expected), AwgRows.size());
    for (size_t i = 0; i < AwgRows.size(); ++i) {
        const CableRow& row = AwgRows[i];
        SCOPED_TRACE(row.first);
        EXPECT_STREQ(row.first, expected[i].first);
        std::vector<std::string> partners;
        // The IEC rows are numbered on from the 24 AWG rows and start at 25, so row 27 is index 2,
        // "70.00". A number below 25 wraps to a huge index, which at() answers with an exception.
        for (int n : CableMatches(row.number)) partners.push_back(IecRows.at(static_cast<size_t>(n - 25)).first);
        EXPECT_EQ(partners, std::vector<std::string>(expected[i].second.begin(), expected[i].second.end()));
    }
}

TEST(CableTable, TheRelationIsSymmetric)
{
    // Both sides share one run of row numbers, so a single loop visits the AWG rows and then the
    // IEC rows.
    for (int n = kFirstAwgRow; n <= kLastIecRow; ++n) {
        const std::vector<int> partners = CableMatches(n);
        EXPECT_FALSE(partners.empty()) << n;
        for (int p : partners) {
            // Exactly one of the two numbers may be an AWG row; a pair within one side would make
            // both comparisons equal.
            EXPECT_NE(n <= kLastAwgRow, p <= kLastAwgRow) << n << " and " << p << " are on one side";
            const std::vector<int> back = CableMatches(p);
            // The window can be entered from either side, so a pair has to be found from both of
            // its ends.
            EXPECT_NE(std::find(back.begin(), back.end(), n), back.end()) << n << " -> " << p;
        }
    }
    EXPECT_EQ(CableMatches(27), (std::vector<int>{2, 3, 4}));  // 70.00: 3/0, 2/0, 1/0
    // The numbers just before the first row and just after the last one give an empty list, not an
    // error.
    EXPECT_TRUE(CableMatches(0).empty());
    EXPECT_TRUE(CableMatches(40).empty());
    EXPECT_STREQ(AwgRows.back().second, "0.518");
}

// ---- Steel bars ----------------------------------------------------------------

TEST(SteelBarTable, SectionsAreNBarsOfTheDiameter)
{
    for (const SteelBarRow& row : SteelBarTable) {
        const double d = std::atof(row.diameter);
        for (int n = 1; n <= kMaxBars; ++n) {
            std::string text = row.sections[static_cast<size_t>(n - 1)];
            // The table writes a decimal comma and atof needs a point in the C locale. Each text
            // must contain a comma, as the position found is used as an index without a check.
            text[text.find(',')] = '.';
            // The diameter is in mm and the section in cm²: pi x d² / 4 gives mm², and the further
            // 100 converts it. One 10 mm bar is 3.1416 x 100 / 400 = 0.785.
            const double expected = n * 3.141592653589793 * d * d / 400;
            // The texts have three decimals, so the margin lets the last digit be off by one.
            EXPECT_NEAR(std::atof(text.c_str()), expected, 0.0011) << row.diameter << " mm, " << n << " bars";
        }
    }
}

TEST(SteelBarTable, CopyTextTakesTheSeparator)
{
    // Only the first comma is replaced, as "1,2,3" shows, and captions without one, such as
    // "kg/m", are copied unchanged.
    const struct {
        const char* caption;
        char separator;
        const char* copied;
    } cases[] = {
        {"0,071", '.', "0.071"}, {"125,664", '.', "125.664"}, {"125,664", ',', "125,664"},
        {"10", '.', "10"},       {"kg/m", '.', "kg/m"},       {"1,2,3", '.', "1.2,3"},
    };
    for (const auto& c : cases) EXPECT_EQ(SteelBarCopyText(c.caption, c.separator), c.copied) << c.caption;
}

// ---- Welded meshes -------------------------------------------------------------

TEST(MeshRules, SectionsAndWeight)
{
    // A section is the bar area times the bars per metre: 8 mm bars have 0.5027 cm², and at 15 cm
    // there are 100 / 15 of them, which gives 3.351. The weight counts the bars of both directions
    // with a rounded weight per metre: (6.667 + 5) x 0.4 = 4.667 for the same mesh. The exact
    // weight of the steel would give about 4.60, so the two columns cannot be derived from each
    // other.
    const struct {
        double a, b;
        int diameter;  // mm
        const char *sectionA, *sectionB, *weight;
    } cases[] = {
        {10, 10, 4, "1.257", "1.257", "2.000"},
        {15, 20, 8, "3.351", "2.513", "4.667"},
        {30, 30, 16, "6.702", "6.702", "10.533"},
        {10, 30, 12, "11.310", "3.770", "11.867"},
        {25, 15, 5, "0.785", "1.309", "1.600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " cm, " << c.diameter << " mm");
        // ComputeMesh takes the position in MeshDiameters, not the millimetres, so the diameter is
        // looked up first.
        const auto it = std::find(MeshDiameters.begin(), MeshDiameters.end(), c.diameter);
        // Without this stop an unknown diameter would pass the index one past the end.
        ASSERT_NE(it, MeshDiameters.end());
        const MeshResult r = ComputeMesh(c.a, c.b, static_cast<int>(it - MeshDiameters.begin()));
        EXPECT_EQ(FormatThreeDecimals(r.sectionA, '.'), c.sectionA);
        EXPECT_EQ(FormatThreeDecimals(r.sectionB, '.'), c.sectionB);
        EXPECT_EQ(FormatThreeDecimals(r.weight, '.'), c.weight);
    }
    // Trailing zeros are kept, and the separator is the one given, whatever the locale.
    EXPECT_EQ(FormatThreeDecimals(2, ','), "2,000");
    EXPECT_EQ(FormatThreeDecimals(10.5334, ','), "10,533");
}

}  // namespace
