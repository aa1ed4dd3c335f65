// One keystroke in a converter window, from the key event to every field written.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/keystroke_bench
#include "physical/Unidadvel.h"
#include "physical/Unidadvol.h"
#include "physical/Unidadmasa.h"
#include "physical/Unidaddensidad.h"
#include "physical/Unidadenergia.h"
#include "physical/Unidadtiempo.h"
#include "numeration/Unidadprefijos.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

void typeKey(QWidget* field, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// One key into a field spreads to every other field of the window. Each iteration
// alternates a digit and Backspace, so that every iteration changes the value and
// rewrites every field. Fails if the field cannot hold the focus or a key does not
// reach every field.
template <class Window>
void keystroke(benchmark::State& state, int fieldNumber)
{
    Window window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto* field = window.field(fieldNumber);
    field->setFocus();
    field->selectAll();
    if (!field->hasFocus()) {
        state.SkipWithError("the field did not get the keyboard focus");
        return;
    }
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    for (int i = 1; window.field(i); ++i) {
        if (i != fieldNumber && window.field(i)->text() == QLatin1String("0")) {
            state.SkipWithError("a key did not reach every field");
            return;
        }
    }
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(field, Qt::Key_7, QStringLiteral("7"));
        else typeKey(field, Qt::Key_Backspace, QString());
        add = !add;
    }
    if (window.field(fieldNumber == 1 ? 2 : 1)->text().isEmpty()) state.SkipWithError("the fields were emptied");
}

void BM_VelocityKeystroke(benchmark::State& state) { keystroke<tolvex::TFormVel>(state, 1); }
void BM_VelocityKeystrokeInLeaf(benchmark::State& state) { keystroke<tolvex::TFormVel>(state, 7); }
BENCHMARK(BM_VelocityKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_VelocityKeystrokeInLeaf)->Repetitions(10)->ReportAggregatesOnly(true);

// The volume window has no base field: one key spreads through its 26-field
// network, hub to hub, until every field but the one typed in is written.
// Cubic yard: the longest path (yd -> cu in -> cm3 -> water litre -> m3 ...).
void BM_VolumeKeystrokeInCubicYard(benchmark::State& state) { keystroke<tolvex::TFormVol>(state, 6); }
void BM_VolumeKeystrokeInCubicMetre(benchmark::State& state) { keystroke<tolvex::TFormVol>(state, 1); }
void BM_VolumeKeystrokeInUsFluidOunce(benchmark::State& state) { keystroke<tolvex::TFormVol>(state, 19); }
BENCHMARK(BM_VolumeKeystrokeInCubicYard)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_VolumeKeystrokeInCubicMetre)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_VolumeKeystrokeInUsFluidOunce)->Repetitions(10)->ReportAggregatesOnly(true);

// Mass: 27 unrounded fields from the kilogram base; the tonne goes through it.
void BM_MassKeystroke(benchmark::State& state) { keystroke<tolvex::TFormMasa>(state, 2); }
void BM_MassKeystrokeInTonne(benchmark::State& state) { keystroke<tolvex::TFormMasa>(state, 1); }
BENCHMARK(BM_MassKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MassKeystrokeInTonne)->Repetitions(10)->ReportAggregatesOnly(true);

// Density, energy and time: every field written from the base; the pound per US
// gallon, the kilowatt-hour and the day go through it.
void BM_DensityKeystroke(benchmark::State& state) { keystroke<tolvex::TFormDensidad>(state, 1); }
void BM_DensityKeystrokeInPoundPerGallon(benchmark::State& state) { keystroke<tolvex::TFormDensidad>(state, 8); }
void BM_EnergyKeystroke(benchmark::State& state) { keystroke<tolvex::TFormEnergia>(state, 1); }
void BM_EnergyKeystrokeInKilowattHour(benchmark::State& state) { keystroke<tolvex::TFormEnergia>(state, 4); }
void BM_TimeKeystroke(benchmark::State& state) { keystroke<tolvex::TFormTiempo>(state, 1); }
void BM_TimeKeystrokeInDay(benchmark::State& state) { keystroke<tolvex::TFormTiempo>(state, 4); }
BENCHMARK(BM_DensityKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_DensityKeystrokeInPoundPerGallon)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_EnergyKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_EnergyKeystrokeInKilowattHour)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TimeKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TimeKeystrokeInDay)->Repetitions(10)->ReportAggregatesOnly(true);

// SI prefixes: the unit field and kilo, which goes through it.
void BM_PrefixesKeystroke(benchmark::State& state) { keystroke<tolvex::TFormPrefijos>(state, 21); }
void BM_PrefixesKeystrokeInKilo(benchmark::State& state) { keystroke<tolvex::TFormPrefijos>(state, 8); }
BENCHMARK(BM_PrefixesKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefixesKeystrokeInKilo)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tolvex::installQtServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
