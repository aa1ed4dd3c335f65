// The unit finder's matching engine on a made-up catalogue of Spanish unit names
// as large as the program's or larger: folding the catalogue once, and the search
// run at each key as a query grows one letter at a time.
// Run: ./build/bench/unit_search_bench
#include "core/unit_search.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

using namespace tolvex;

namespace {

// Entries in a menu-like order: window after window, each with its units, some on
// tab pages or grids, some with an abbreviation in brackets or an English alias.
std::vector<CatalogueEntry> MadeUpCatalogue(std::size_t size)
{
    static const char* const kPrefixes[] = {"", "kilo", "hecto", "deca", "deci", "centi", "mili", "micro", "nano", "mega"};
    static const char* const kSymbols[] = {"", "k", "h", "da", "d", "c", "m", "µ", "n", "M"};
    static const char* const kBases[] = {"metro", "gramo", "litro", "segundo", "vatio", "julio", "pascal", "newton",
                                         "amperio", "voltio", "lumen", "lux", "bit", "byte", "caloría", "ohmio", "galón"};
    static const char* const kBaseSymbols[] = {"m", "g", "L", "s", "W", "J", "Pa", "N",
                                               "A", "V", "lm", "lx", "b", "B", "cal", "Ω", "gal"};
    static const char* const kQualifiers[] = {"", " cuadrado", " cúbico", " por segundo", " por hora", " náutico",
                                              " imperial", " de agua", " internacional", " térmico"};
    static const char* const kOldUnits[] = {"Vara", "Legua", "Libra", "Arroba", "Cántara", "Fanega", "Celemín",
                                            "Cuartillo", "Azumbre", "Tahúlla", "Aranzada", "Onza", "Quintal", "Palmo"};
    static const char* const kProvinces[] = {"Almería", "Cádiz", "Córdoba", "Granada", "Huelva", "Jaén", "Málaga", "Sevilla"};
    static const char* const kPages[] = {"Longitud - Peso - Capacidad", "Superficie - Volumen", "Aceite", "Áridos"};

    std::vector<CatalogueEntry> entries;
    entries.reserve(size);
    std::size_t n = 0;
    while (entries.size() < size) {
        const std::size_t window = n / 40;
        const std::string title = "Unidades de " + std::string(kBases[window % std::size(kBases)]) + " " + std::to_string(window);
        CatalogueEntry entry;
        entry.window = title;
        entry.target.command = title;
        if (n % 40 == 0) {
            entry.kind = EntryKind::Window;
            entry.caption = title;
            entry.aliases = {std::string(kBases[window % std::size(kBases)]) + " y afines"};
        } else if (window % 5 == 4) {
            // Old measures: grid columns by province set and page.
            entry.kind = EntryKind::HistoricUnit;
            entry.caption = std::string(kOldUnits[n % 14]) + (n % 3 == 0 ? " (1)" : "");
            entry.places = {kProvinces[(n / 3) % 8], kPages[(n / 8) % 4]};
            entry.target.pages = {"TabSheet" + std::to_string(1 + (n / 8) % 4)};
            entry.target.control = "StringGrid" + std::to_string(1 + n % 3);
            entry.target.row = 1;
            entry.target.column = static_cast<int>(n % 5);
        } else {
            entry.kind = EntryKind::UnitField;
            const std::size_t prefix = n % 10, base = (n / 10) % std::size(kBases), qualifier = (n / 7) % 10;
            entry.caption = std::string(kPrefixes[prefix]) + kBases[base] + kQualifiers[qualifier] + " [" +
                            kSymbols[prefix] + kBaseSymbols[base] + (qualifier == 1 ? "²" : qualifier == 2 ? "³" : "") +
                            "]";
            if (n % 9 == 0) entry.aliases = {std::string(kPrefixes[prefix]) + kBases[base] + " (English)"};
            if (n % 4 == 0) entry.places = {"Página " + std::to_string(n % 3)};
            entry.target.control = "Edit" + std::to_string(n % 40);
        }
        entries.push_back(std::move(entry));
        ++n;
    }
    return entries;
}

// Folding and indexing a whole catalogue, as the finder does the first time it opens.
void PrepareCatalogue(benchmark::State& state)
{
    const std::vector<CatalogueEntry> entries = MadeUpCatalogue(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CatalogueEntry> copy = entries;
        state.ResumeTiming();
        UnitCatalogue catalogue(std::move(copy));
        benchmark::DoNotOptimize(catalogue);
    }
    state.counters["entradas"] = static_cast<double>(entries.size());
}
BENCHMARK(PrepareCatalogue)->Arg(500)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);

// Typing a query one letter at a time: one search per key. The time per iteration
// covers every key of the query; "por_tecla" is the mean time of one key.
void TypeQuery(benchmark::State& state, const std::string& query)
{
    const UnitCatalogue catalogue(MadeUpCatalogue(static_cast<std::size_t>(state.range(0))));
    // The text after each key: every prefix that ends on a whole UTF-8 character.
    std::vector<std::string> typed;
    for (std::size_t length = 1; length <= query.size(); ++length)
        if (length == query.size() || (static_cast<unsigned char>(query[length]) & 0xC0) != 0x80)
            typed.push_back(query.substr(0, length));
    std::size_t found = 0;
    for (auto _ : state) {
        for (const std::string& text : typed) {
            const std::vector<SearchHit> hits = catalogue.search(text);
            found = hits.size();
            benchmark::DoNotOptimize(hits.data());
        }
    }
    state.counters["teclas"] = static_cast<double>(typed.size());
    state.counters["resultados_al_final"] = static_cast<double>(found);
    state.counters["por_tecla"] = benchmark::Counter(static_cast<double>(typed.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(TypeQuery, metro_cubico, std::string("metro cúbico"))->Arg(1500)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeQuery, gal_imp, std::string("gal imp"))->Arg(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeQuery, cuartillo_huelva, std::string("cuartillo huelva"))->Arg(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeQuery, sin_resultado, std::string("zzzz"))->Arg(1500)->Unit(benchmark::kMicrosecond);

// One key that matches the most entries: the first letter of a common word.
void FirstLetter(benchmark::State& state)
{
    const UnitCatalogue catalogue(MadeUpCatalogue(static_cast<std::size_t>(state.range(0))));
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<SearchHit> hits = catalogue.search("m");
        found = hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["resultados"] = static_cast<double>(found);
}
BENCHMARK(FirstLetter)->Arg(1500)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
