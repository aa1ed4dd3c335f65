/*
 * Spells whole numbers in Spanish by cutting them into groups of three digits, from the highest
 * scale down. Each group is worded on its own and followed by its scale word, whose form can
 * depend on the digits still to come or on the whole number. A flag passed by reference through
 * the recursive group wording marks a unit that follows "veinti". Pieces carry their own
 * surrounding spaces, and a last pass merges doubled ones.
 */
#include "words_rules.h"

#include "integer_text.h"

namespace tolvex::numeration {

namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kMilliard = 1'000'000'000;
constexpr std::int64_t kBillion = 1'000'000'000'000;
constexpr std::int64_t kThousandBillions = 1'000'000'000'000'000;
constexpr std::int64_t kTrillion = 1'000'000'000'000'000'000;

constexpr std::string_view kUpToNineteen[] = {
    "",          "uno",        "dos",        "tres",      "cuatro",
    "cinco",     "seis",       "siete",      "ocho",      "nueve",
    "diez",      "once",       "doce",       "trece",     "catorce",
    "quince",    "dieciséis",  "diecisiete", "dieciocho", "diecinueve",
};

// The first three entries are never read, since numbers below 30 are worded by earlier branches.
constexpr std::string_view kTens[] = {
    "", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa",
};

// Entries 0 and 1 are unused because 100 to 199 have their own branches. The trailing space
// separates the tens: "trescientos " and then "cuarenta".
constexpr std::string_view kHundreds[] = {
    "",
    "",
    "doscientos ",
    "trescientos ",
    "cuatrocientos ",
    "quinientos ",
    "seiscientos ",
    "setecientos ",
    "ochocientos ",
    "novecientos ",
};

std::string_view UnitWord(int q, bool shortened, bool afterVeinti)
{
    switch (q) {
    case 1:
        // The full form needs no accent after "veinti": 21 gives "veintiuno", and "veintiún" when
        // shortened.
        if (!shortened)
            return "uno";
        return afterVeinti ? "ún" : "un";
    case 2: return afterVeinti ? "dós" : "dos";
    case 3: return afterVeinti ? "trés" : "tres";
    case 6: return afterVeinti ? "séis" : "seis";
    default: return kUpToNineteen[q];
    }
}

}  // namespace

std::string GroupWords(int q, bool shortened, bool& afterVeinti)
{
    if (q <= 0 || q > 999)
        return {};
    std::string words;
    if (q < 20) {
        words = UnitWord(q, shortened, afterVeinti);
    } else if (q == 20) {
        words = "veinte";
    } else if (q < 30) {
        words = "veinti";
        // The flag must be set before the recursive call, which reads it in UnitWord and clears it
        // on return.
        afterVeinti = true;
        words += GroupWords(q - 20, shortened, afterVeinti);
    } else if (q < 100) {
        words = kTens[q / 10];
        if (q % 10 != 0) {
            words += " y ";
            afterVeinti = false;
            words += GroupWords(q % 10, shortened, afterVeinti);
        }
    } else if (q == 100) {
        words = "cien";
    } else if (q < 200) {
        words = "ciento ";
        words += GroupWords(q - 100, shortened, afterVeinti);
    } else {
        words = kHundreds[q / 100];
        words += GroupWords(q % 100, shortened, afterVeinti);
    }
    afterVeinti = false;
    return words;
}

std::string GroupWords(int q, bool shortened)
{
    bool afterVeinti = false;
    return GroupWords(q, shortened, afterVeinti);
}

std::int64_t TopScale(std::int64_t n)
{
    // The scan relies on the table being ascending: the last scale that fits wins.
    std::int64_t top = kTopScaleTable.front();
    for (const std::int64_t scale : kTopScaleTable) {
        if (scale <= n)
            top = scale;
    }
    return top;
}

std::string NumberWords(std::int64_t n)
{
    if (n <= 0)
        return "cero";

    // The remainder n shrinks as groups are consumed, but singular or plural depends on the full
    // count. 1001000000 holds 1001 millions and gives "mil un millones", while 1000001000000
    // leaves 1 after the modulus and gives "un billón un millón".
    const std::int64_t whole = n;
    bool afterVeinti = false;
    std::string words;
    // Starting at the top scale keeps q within 0 to 999 on each pass. The loop ends as soon as the
    // remainder is 0, at the latest after scale 1.
    for (std::int64_t scale = TopScale(n); n != 0; scale = scale >= kThousand ? scale / kThousand : 1) {
        const auto q = static_cast<int>(n / scale);
        n %= scale;
        if (q == 0)
            continue;

        if (q == 1 && scale == kThousand) {
            words += "mil ";
        } else if (q == 1 && scale == kMilliard) {
            // Here n is what follows this group. If millions follow, they supply the scale word:
            // 1002000000 gives "mil dos millones", but 1000500000 needs "mil millones" before
            // "quinientos mil".
            words += n / kMillion != 0 ? "mil " : "mil millones ";
        } else if (q == 1 && scale == kThousandBillions) {
            words += n / kBillion != 0 ? "mil " : "mil billones ";
        } else {
            // Shortening applies before a scale word, so 21000 has "veintiún" and 21 has
            // "veintiuno". A group ending in 11 also asks for it, without effect on "once".
            const bool shortened = q % 10 == 1 && scale > 1;
            words += GroupWords(q, shortened, afterVeinti);
            switch (scale) {
            case kTrillion:
                words += " trillones ";
                break;
            case kThousandBillions:
                words += n / kBillion != 0 ? " mil " : " mil billones ";
                break;
            case kBillion:
                words += q == 1 && whole / kBillion == 1 ? " billón " : " billones ";
                break;
            case kMilliard:
                words += n / kMillion != 0 ? " mil " : " mil millones ";
                break;
            case kMillion:
                // The count of millions includes the thousands of millions.
                words += (whole / kMillion) % kMillion <= 1 ? " millón " : " millones ";
                break;
            case kThousand:
                words += " mil ";
                break;
            default:
                break;
            }
        }
    }

    // Pieces meet with at most two spaces in a row; drop the second one.
    std::string single;
    single.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Doubles arise where a hundreds word meets a scale word, as in "doscientos " followed by
        // " mil ".
        if (i > 0 && words[i] == ' ' && words[i - 1] == ' ')
            continue;
        single += words[i];
    }
    return single.empty() ? "cero" : single;
}

std::string WordsForFieldText(std::string_view text)
{
    if (text.empty())
        return {};
    // Unreadable text becomes 0 and negative numbers pass through; NumberWords answers "cero" to
    // both.
    const auto number = ReadInteger64(text);
    return NumberWords(number.value_or(0));
}

}  // namespace tolvex::numeration
