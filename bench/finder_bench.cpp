// The unit finder with the program's own catalogue: building it the first time the
// finder opens (reading every table and folding every entry), and one key typed
// into the finder's field (the search and the list brought up to date), with and
// without painting the window; and a key typed into a quantity with a target
// ("100 km/h en mph"), the answer worked out and the list painted, given as the
// median of every key.
// Run: ./build/bench/finder_bench (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "app/Unidadpresentacion.h"
#include "app/application.h"
#include "app/finder_catalogue.h"
#include "app/unit_finder.h"
#include "core/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace tolvex;

namespace {

TFormPrincipal* gMain = nullptr;

// The queries typed one key at a time: a unit by name, a word of a page, the
// broadest single letter, an abbreviation.
const char* const kQueries[] = {"galon imperial", "arroba aceite", "a", "m3", "glucosa", "awg 10"};

void BM_CatalogueBuild(benchmark::State& state)
{
    for (auto _ : state) {
        UnitCatalogue catalogue(FinderEntries());
        benchmark::DoNotOptimize(catalogue.size());
    }
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMillisecond);

// Each iteration types every key of every query, one after the other, starting
// each query from an empty field; the time reported is per key.
void KeyBench(benchmark::State& state, bool paint)
{
    const UnitCatalogue& catalogue = FinderCatalogue();
    UnitFinder finder(catalogue, gMain);
    finder.show();
    QApplication::processEvents();
    std::int64_t keys = 0;
    for (auto _ : state) {
        for (const char* query : kQueries) {
            const QString text = QString::fromUtf8(query);
            for (int n = 1; n <= text.size(); ++n) {
                finder.Edit1->setText(text.left(n));
                if (paint) finder.repaint();
                ++keys;
            }
            state.PauseTiming();
            finder.Edit1->clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(keys);
    // Seconds per key.
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The quantities with a target, typed key by key.
const char* const kQuantityQueries[] = {"100 km/h en mph", "-40 F en C", "12,5 libras en gramos",
                                        "1,5E3 m/s a km/h", "255 en hexadecimal", "30 grados en radianes"};

// One key: its press and release through the field, as a person types it, then the
// window painted.
void TypeKey(UnitFinder& finder, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(finder.Edit1, &press);
    QApplication::sendEvent(finder.Edit1, &release);
    finder.repaint();
}

void BM_QuantityKeyAnswersAndPaints(benchmark::State& state)
{
    UnitFinder finder(FinderCatalogue(), gMain);
    finder.show();
    QApplication::processEvents();
    std::int64_t keys = 0;
    for (auto _ : state) {
        for (const char* query : kQuantityQueries) {
            for (const QChar c : QString::fromUtf8(query)) {
                TypeKey(finder, c);
                ++keys;
            }
            state.PauseTiming();
            finder.Edit1->clear();
            state.ResumeTiming();
        }
    }
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QuantityKeyAnswersAndPaints)->Unit(benchmark::kMillisecond);

// The median of every key of the quantity queries, typed 20 times over.
void PrintQuantityKeyMedian()
{
    UnitFinder finder(FinderCatalogue(), gMain);
    finder.show();
    QApplication::processEvents();
    std::vector<double> ms;
    for (int round = 0; round < 20; ++round) {
        for (const char* query : kQuantityQueries) {
            finder.Edit1->clear();
            for (const QChar c : QString::fromUtf8(query)) {
                QElapsedTimer t;
                t.start();
                TypeKey(finder, c);
                ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Pulsación con cantidad y destino, lista pintada: mediana %.3f ms, peor %.3f ms (%zu pulsaciones)\n",
                ms[ms.size() / 2], ms.back(), ms.size());
}

void BM_KeyUpdatesTheList(benchmark::State& state) { KeyBench(state, false); }
void BM_KeyUpdatesAndPaintsTheList(benchmark::State& state) { KeyBench(state, true); }
BENCHMARK(BM_KeyUpdatesTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyUpdatesAndPaintsTheList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installQtServices();
    SetUpApplication();  // as the program starts: its look, its design font and every window registered
    TFormPrincipal main;
    gMain = &main;

    // The first build of all, as the first opening of the finder meets it.
    QElapsedTimer first;
    first.start();
    const UnitCatalogue& catalogue = FinderCatalogue();
    std::printf("Primera construcción del catálogo: %.2f ms\n", static_cast<double>(first.nsecsElapsed()) / 1e6);

    // The entries by kind, as the closing note of a measurement.
    std::map<EntryKind, int> kinds;
    const std::vector<CatalogueEntry>& entries = catalogue.entries();
    for (const CatalogueEntry& e : entries) ++kinds[e.kind];
    std::printf("Catálogo: %zu entradas\n", entries.size());
    for (const auto& [kind, count] : kinds) std::printf("  %-24s %d\n", EntryKindName(kind), count);

    PrintQuantityKeyMedian();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
