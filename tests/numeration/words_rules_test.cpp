/*
 * Checks how numbers become Spanish words, from a single group of three digits up to the whole
 * text of a field. The expected strings are exact, so a trailing blank or a missing accent fails a
 * row. GroupWords takes a flag by reference that is both read and changed, which is why the tests
 * set it before a call and look at it afterwards. TopScale is checked for the power of a thousand
 * at which a number starts, and WordsForFieldText for the complete path from text to words.
 */
#include "numeration/words_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tolvex::numeration {
namespace {

TEST(GroupWords, WritesGroupsOfThreeDigits)
{
    struct Row {
        int q;
        bool shortened;
        const char* words;
    };
    // The shortened form drops the last letter of "uno", as Spanish does before a noun: 21 gives
    // "veintiuno" or "veintiún". A round hundred such as 200 ends in a blank, while 100 is "cien"
    // without one.
    const Row rows[] = {
        {0, false, ""},
        {1, false, "uno"},
        {1, true, "un"},
        {2, false, "dos"},
        {6, false, "seis"},
        {15, false, "quince"},
        {16, false, "dieciséis"},
        {19, false, "diecinueve"},
        {20, false, "veinte"},
        {21, false, "veintiuno"},
        {21, true, "veintiún"},
        {22, false, "veintidós"},
        {23, false, "veintitrés"},
        {24, false, "veinticuatro"},
        {26, false, "veintiséis"},
        {29, false, "veintinueve"},
        {30, false, "treinta"},
        {31, false, "treinta y uno"},
        {41, true, "cuarenta y un"},
        {42, false, "cuarenta y dos"},  // no accent outside "veinti"
        {99, false, "noventa y nueve"},
        {100, false, "cien"},
        {101, false, "ciento uno"},
        {101, true, "ciento un"},
        {121, true, "ciento veintiún"},
        {200, false, "doscientos "},
        {222, false, "doscientos veintidós"},
        {500, false, "quinientos "},
        {999, false, "novecientos noventa y nueve"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.q) + (row.shortened ? " shortened" : ""));
        bool afterVeinti = false;
        EXPECT_EQ(GroupWords(row.q, row.shortened, afterVeinti), row.words);
        // A group such as 23 places its accent within the call. The flag must still come back
        // false, or the next group would be accented too.
        EXPECT_FALSE(afterVeinti);
    }
}

TEST(GroupWords, AccentsTheUnitAfterVeinti)
{
    bool afterVeinti = true;
    EXPECT_EQ(GroupWords(3, false, afterVeinti), "trés");
    EXPECT_FALSE(afterVeinti);
    // The call above lowered the flag, so it has to be raised again for this case.
    afterVeinti = true;
    EXPECT_EQ(GroupWords(1, true, afterVeinti), "ún");
    afterVeinti = true;
    EXPECT_EQ(GroupWords(0, false, afterVeinti), "");
    EXPECT_TRUE(afterVeinti);  // only a group that is not 0 clears it
}

TEST(TopScale, PicksTheLargestPowerOfAThousandNotAbove)
{
    struct Row {
        std::int64_t n;
        std::int64_t scale;
    };
    // Zero gives 1, so the result is never 0 in this table. INT64_MAX, about 9.22E18, stops at
    // 10^18 because the next step, 10^21, does not fit in 64 bits.
    const Row rows[] = {
        {0, 1},
        {999, 1},
        {1000, 1000},
        {999999, 1000},
        {1000000, 1000000},
        {1000000000, 1000000000},
        {999999999999999999, 1000000000000000},
        {1000000000000000000, 1000000000000000000},
        {INT64_MAX, 1000000000000000000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.n));
        EXPECT_EQ(TopScale(row.n), row.scale);
    }
}

// Field text and the exact content of the words box (trailing blanks kept).
TEST(WordsForFieldText, WritesNumbersOnTheLongScale)
{
    struct Row {
        const char* text;
        const char* words;
    };
    // Empty text gives no words, but a typed zero gives "cero". On the long scale 10^9 is "mil
    // millones" and 10^12 is "un billón", so 1001000000 reads as 1001 millions: "mil un millones
    // ". Twenty nines exceed 64 bits and fall back to "cero", as text that is no number does.
    const Row rows[] = {
        {"", ""},
        {"0", "cero"},
        {"000", "cero"},
        {"16", "dieciséis"},
        {"21", "veintiuno"},
        {"26", "veintiséis"},
        {"100", "cien"},
        {"101", "ciento uno"},
        {"200", "doscientos "},
        {"1000", "mil "},
        {"1001", "mil uno"},
        {"21000", "veintiún mil "},
        {"101000", "ciento un mil "},
        {"200000", "doscientos mil "},
        {"1000000", "un millón "},
        {"2000000", "dos millones "},
        {"21000000", "veintiún millones "},
        {"1000000000", "mil millones "},
        {"1001000000", "mil un millones "},
        {"2000500000", "dos mil millones quinientos mil "},
        {"1000000000000", "un billón "},
        {"1000001000000", "un billón un millón "},
        {"1000000000000000", "mil billones "},
        {"1001000000000000", "mil un billones "},
        {"123456789",
         "ciento veintitrés millones cuatrocientos cincuenta y seis mil setecientos ochenta y "
         "nueve"},
        {"999999999999999999",
         "novecientos noventa y nueve mil novecientos noventa y nueve billones novecientos "
         "noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve "
         "mil novecientos noventa y nueve"},
        {"00021", "veintiuno"},
        {"0001000000000000", "un billón "},
        // text that is not a whole non-negative number
        {"abc", "cero"},
        {"12a", "cero"},
        {" 5", "cero"},
        {"-5", "cero"},
        {"-", "cero"},
        {"99999999999999999999", "cero"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(WordsForFieldText(row.text), row.words);
    }
}

}  // namespace
}  // namespace tolvex::numeration
