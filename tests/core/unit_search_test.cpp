#include "core/unit_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolvex;

namespace {

TEST(NormalizeSearchText, FoldsAPersonsText)
{
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        // Case, accents and the Spanish letters.
        {"Metro Cúbico", "metro cubico"},
        {"MILLA NÁUTICA", "milla nautica"},
        {"ÁÉÍÓÚÜÑ áéíóúüñ", "aeiouun aeiouun"},
        {"àâäãåçèêëìîïòôöõøùûýÿ", "aaaaaceeeiiiooooouuyy"},
        {"Ça Œuvre Æther Straße ÞÐ", "ca oeuvre aether strasse thd"},
        {"Łódź Škoda Ğ Ĳ ŉ ſ", "lodz skoda g ij n s"},
        // The first and the last letter of each base in Latin Extended-A, and the
        // Latin-1 letters that follow a run of another base.
        {"ĀĆĎĒĜĤĨĴĶĹŃŌŔŚŢŨŴŶŹ", "acdeghijklnorstuwyz"},
        {"ąčđěģħıĵĸłŋőřšŧųŵŸž", "acdeghijklnorstuwyz"},
        {"ÀÇÈÌÐÑÒØÙÝ ìðñòøùýþÿ", "aceidnoouy idnoouythy"},
        // Accents typed as separate combining marks, a soft hyphen, a zero-width space.
        {"a\u0301rea cami\u0301on", "area camion"},
        {"kilo\u00ADgra\u200Bmo", "kilogramo"},
        // Symbols and punctuation separate words and never make one.
        {"  galón,  imperial. ", "galon imperial"},
        {"libra av.[lb]", "libra av lb"},
        {"metro cúbico:", "metro cubico"},
        {"Pies <--> centímetros", "pies centimetros"},
        {"—›…«»¿?¡!×÷°", ""},
        {"ºC °F ℃ ℉", "c f c f"},
        {"", ""},
        // Letters and digits are words apart; superscripts, subscripts and fractions are digits.
        {"metro³", "metro 3"},
        {"m3", "m 3"},
        {"cm²", "cm 2"},
        {"CO₂", "co 2"},
        {"AWG10", "awg 10"},
        {"AWG 1/0", "awg 1 0"},
        {"10⁻⁶", "10 6"},
        {"1½", "1 1 2"},
        {"¾pulgada", "3 4 pulgada"},
        {"⅜\"", "3 8"},
        // Unit signs read as the letters typed for them.
        {"µm μs", "um us"},
        {"kΩ k\u2126", "kohm kohm"},
        {"ℓ", "l"},
        {"ＡＢ１", "ab 1"},
        // Letters of other scripts are kept.
        {"Δ de α", "Δ de α"},
        // Bytes that are not UTF-8 separate words: a cut character, a stray byte,
        // overlong forms, a surrogate.
        {"m\xC3", "m"},
        {"a\xFF" "b", "a b"},
        {"a\xC0\xAF" "b", "a b"},
        {"a\xE0\x83\xA9" "b", "a b"},  // an overlong "é"
        {"a\xED\xA0\x80" "b", "a b"},
        {"\xE2\x82", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeSearchText(c.text), c.folded) << c.text;
}

CatalogueEntry Entry(EntryKind kind, std::string caption, std::string window, std::vector<std::string> places = {},
                     std::vector<std::string> aliases = {})
{
    CatalogueEntry entry;
    entry.kind = kind;
    entry.caption = std::move(caption);
    entry.window = std::move(window);
    entry.places = std::move(places);
    entry.aliases = std::move(aliases);
    entry.target.command = entry.window;
    return entry;
}

const std::string kVolume = "Unidades de volumen";
const std::string kWeight = "Unidades de peso";
const std::string kLength = "Unidades de longitud";
const std::string kAndalucia = "Unidades Antiguas de Andalucía";
const std::string kValencia = "Unidades Antiguas de Valencia";
const std::string kClinic = "Unidades de datos clínicos";
const std::string kCables = "Cables Eléctricos";
const std::string kResistors = "Tolvex - código de colores de resistencias";

// A small catalogue in menu order, with an entry of every kind.
UnitCatalogue Fixture()
{
    const std::vector<std::string> andaluciaPage = {"Principales", "Longitud - Peso - Capacidad"};
    std::vector<CatalogueEntry> entries = {
        Entry(EntryKind::Window, kVolume, kVolume, {}, {"Volumen y capacidad"}),
        Entry(EntryKind::UnitField, "metro cúbico [m³]", kVolume),  // the base field
        Entry(EntryKind::UnitField, "decímetro cúbico [dm³]", kVolume),
        Entry(EntryKind::UnitField, "galón imperial [gal]", kVolume, {"G.B."}),
        Entry(EntryKind::UnitField, "galón líquidos [gal]", kVolume, {"EE.UU."}),
        Entry(EntryKind::Window, kWeight, kWeight, {}, {"Peso"}),
        Entry(EntryKind::UnitField, "decanewton [daN]", kWeight),
        Entry(EntryKind::UnitField, "Newton [N]", kWeight),
        Entry(EntryKind::UnitField, "libra av.[lb]", kWeight),  // the pound hub
        Entry(EntryKind::UnitField, "arroba", kWeight),
        Entry(EntryKind::UnitField, "milla náutica", kLength),
        Entry(EntryKind::UnitField, "milla terrestre", kLength),
        // Grid columns of a page inside a page.
        Entry(EntryKind::HistoricUnit, "Vara", kAndalucia, andaluciaPage),
        Entry(EntryKind::HistoricUnit, "Cántara (1)", kAndalucia, andaluciaPage),
        Entry(EntryKind::HistoricUnit, "Arroba aceite", kAndalucia, andaluciaPage),
        // A field on a tab page.
        Entry(EntryKind::HistoricUnit, "Vara", kValencia, {"Longitud"}),
        Entry(EntryKind::Analyte, "Glucosa", kClinic, {}, {"Glucose"}),
        Entry(EntryKind::WireGauge, "AWG 1/0", kCables),
        Entry(EntryKind::WireGauge, "AWG 1", kCables),
        Entry(EntryKind::WireGauge, "AWG 10", kCables),
        Entry(EntryKind::CableSection, "10 mm²", kCables),
        Entry(EntryKind::ResistorColour, "Marrón", kResistors),
    };
    return UnitCatalogue(std::move(entries));
}

// The results of a query as "caption — place", in order.
std::vector<std::string> Results(const UnitCatalogue& catalogue, const std::string& query)
{
    std::vector<std::string> texts;
    for (const SearchHit& hit : catalogue.search(query)) texts.push_back(ResultText(catalogue.entries().at(hit.entry)));
    return texts;
}

TEST(UnitCatalogue, FindsAndRanksEntries)
{
    const std::string volume = " — " + kVolume;
    const std::string weight = " — " + kWeight;
    const std::string andalucia = " — " + kAndalucia + " › Principales › Longitud - Peso - Capacidad";
    const std::string cables = " — " + kCables;
    struct Case {
        const char* query;
        std::vector<std::string> results;
    };
    const Case cases[] = {
        // A base field, by its caption with or without accents, symbols and case.
        {"metro cubico", {"metro cúbico [m³]" + volume, "decímetro cúbico [dm³]" + volume}},
        {"METRO CÚBICO:", {"metro cúbico [m³]" + volume, "decímetro cúbico [dm³]" + volume}},
        {"metro³", {"metro cúbico [m³]" + volume, "decímetro cúbico [dm³]" + volume}},
        {"m3", {"metro cúbico [m³]" + volume, "decímetro cúbico [dm³]" + volume}},
        {"dm³", {"decímetro cúbico [dm³]" + volume}},
        // Words in any order, as prefixes.
        {"cubico metro", {"metro cúbico [m³]" + volume, "decímetro cúbico [dm³]" + volume}},
        {"gal imp", {"galón imperial [gal] — " + kVolume + " › G.B."}},
        {"imp gal", {"galón imperial [gal] — " + kVolume + " › G.B."}},
        // An abbreviation shared by two units: both, in menu order.
        {"gal", {"galón imperial [gal] — " + kVolume + " › G.B.", "galón líquidos [gal] — " + kVolume + " › EE.UU."}},
        // The pound hub by its abbreviation and by the start of its caption.
        {"lb", {"libra av.[lb]" + weight}},
        {"libra", {"libra av.[lb]" + weight}},
        // A whole name before a name found inside a word, against menu order.
        {"newton", {"Newton [N]" + weight, "decanewton [daN]" + weight}},
        {"dan", {"decanewton [daN]" + weight}},
        // A whole caption before a caption that starts with the query.
        {"arroba", {"arroba" + weight, "Arroba aceite" + andalucia}},
        {"aceite arroba", {"Arroba aceite" + andalucia}},
        {"milla nautica", {"milla náutica — " + kLength}},
        {"milla", {"milla náutica — " + kLength, "milla terrestre — " + kLength}},
        // Grid units and a tab-page unit of the same name, in menu order; a place narrows them.
        {"vara", {"Vara" + andalucia, "Vara — " + kValencia + " › Longitud"}},
        {"vara capacidad", {"Vara" + andalucia}},
        {"cantara", {"Cántara (1)" + andalucia}},
        // An analyte by its Spanish and its English name.
        {"glucose", {"Glucosa — " + kClinic}},
        {"GLUCOSA", {"Glucosa — " + kClinic}},
        // Gauges: the whole caption first, then the captions that start with it.
        {"AWG 10", {"AWG 10" + cables}},
        {"awg10", {"AWG 10" + cables}},
        {"awg 1", {"AWG 1" + cables, "AWG 1/0" + cables, "AWG 10" + cables}},
        {"10", {"10 mm²" + cables, "AWG 10" + cables}},
        {"marron", {"Marrón — " + kResistors}},
        // Windows by their title and their menu caption.
        {"volumen", {kVolume + " — " + kVolume}},
        {"unidades peso", {kWeight + " — " + kWeight}},
        {"peso", {kWeight + " — " + kWeight, "Vara" + andalucia, "Cántara (1)" + andalucia,
                  "Arroba aceite" + andalucia}},
        // No result, and queries with no words.
        {"galón troy", {}},
        {"xyz", {}},
        {"", {}},
        {" ¿? ", {}},
    };
    const UnitCatalogue catalogue = Fixture();
    for (const Case& c : cases) EXPECT_EQ(Results(catalogue, c.query), c.results) << c.query;
}

TEST(UnitCatalogue, RankOfEachHit)
{
    struct Case {
        const char* query;
        std::vector<MatchRank> ranks;
    };
    const Case cases[] = {
        {"metro cubico", {MatchRank::WholeCaption, MatchRank::Anywhere}},
        {"metro cubico m3", {MatchRank::WholeCaption, MatchRank::Anywhere}},
        // "cúbico" in a caption is also read as the power it stands for.
        {"metro³", {MatchRank::WholeCaption, MatchRank::Anywhere}},
        {"decimetro 3", {MatchRank::WholeCaption}},
        {"decímetro³ [dm", {MatchRank::CaptionPrefix}},
        {"gal", {MatchRank::WholeCaption, MatchRank::WholeCaption}},
        {"galon imp", {MatchRank::CaptionPrefix}},
        {"imp galon", {MatchRank::WordPrefix}},
        {"volumen", {MatchRank::CaptionPrefix}},
        {"ewto", {MatchRank::Anywhere, MatchRank::Anywhere}},
    };
    const UnitCatalogue catalogue = Fixture();
    for (const Case& c : cases) {
        std::vector<MatchRank> ranks;
        for (const SearchHit& hit : catalogue.search(c.query)) ranks.push_back(hit.rank);
        EXPECT_EQ(ranks, c.ranks) << c.query;
    }
}

TEST(UnitCatalogue, KeepsEntriesAsGiven)
{
    CatalogueEntry entry = Entry(EntryKind::HistoricUnit, "Arroba aceite", kAndalucia,
                                 {"Principales", "Longitud - Peso - Capacidad"});
    entry.target = {"Medidas antiguas de Andalucía", {"TabSheet1", "TabSheet3"}, "StringGrid3", 1, 2, {}, false};
    const UnitCatalogue catalogue({Entry(EntryKind::UnitField, "arroba", kWeight), entry});
    ASSERT_EQ(catalogue.size(), 2u);
    const std::vector<SearchHit> hits = catalogue.search("aceite");
    ASSERT_EQ(hits.size(), 1u);
    const CatalogueEntry& found = catalogue.entries().at(hits[0].entry);
    EXPECT_EQ(found.kind, EntryKind::HistoricUnit);
    EXPECT_EQ(found.target.command, "Medidas antiguas de Andalucía");
    EXPECT_EQ(found.target.pages, (std::vector<std::string>{"TabSheet1", "TabSheet3"}));
    EXPECT_EQ(found.target.control, "StringGrid3");
    EXPECT_EQ(found.target.row, 1);
    EXPECT_EQ(found.target.column, 2);
    EXPECT_EQ(ResultText(found),
              "Arroba aceite — Unidades Antiguas de Andalucía › Principales › Longitud - Peso - Capacidad");
    EXPECT_EQ(ResultText(catalogue.entries().at(0)), "arroba — Unidades de peso");
}

TEST(UnitCatalogue, EmptyCatalogueFindsNothing)
{
    EXPECT_TRUE(UnitCatalogue().search("metro").empty());
}

}  // namespace

namespace {

// The finder's search as a quantity uses it: plurals, an exact caption before a
// caption with more words, and the word that nothing has.
TEST(UnitCatalogue, PluralsExactCaptionsFirstAndTheWordNotFound)
{
    const std::string length = "Unidades de longitud";
    const std::string velocity = "Unidades de Velocidad";
    const UnitCatalogue catalogue({
        Entry(EntryKind::HistoricUnit, "Nudo", kAndalucia),
        Entry(EntryKind::UnitField, "nudo [milla marina]", length),
        Entry(EntryKind::UnitField, "metro", length),
        Entry(EntryKind::UnitField, "pie", length),
        Entry(EntryKind::UnitField, "nudo", velocity),
        Entry(EntryKind::UnitField, "radián", "Ángulos planos"),
        Entry(EntryKind::UnitField, "libra av.[lb]", "Unidades de masa"),
    });
    struct Case {
        const char* query;
        std::vector<std::string> results;
    };
    const Case cases[] = {
        {"nudo", {"nudo — " + velocity, "nudo [milla marina] — " + length, "Nudo — " + kAndalucia}},
        {"nudos", {"nudo — " + velocity, "nudo [milla marina] — " + length, "Nudo — " + kAndalucia}},
        {"metros", {"metro — " + length}},
        {"pies", {"pie — " + length}},
        {"radianes", {"radián — Ángulos planos"}},
        {"libras", {"libra av.[lb] — Unidades de masa"}},
        {"millas marinas", {"nudo [milla marina] — " + length}},
        {"metross", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Results(catalogue, c.query), c.results) << c.query;
    EXPECT_EQ(catalogue.search("nudos").front().rank, MatchRank::WholeCaption);

    EXPECT_EQ(catalogue.missingWord("metros"), "");
    EXPECT_EQ(catalogue.missingWord("milla xyzzy nudo"), "xyzzy");
    EXPECT_EQ(catalogue.missingWord("metro ñandú"), "ñandú");
    EXPECT_EQ(catalogue.missingWord("  "), "");
}

}  // namespace
