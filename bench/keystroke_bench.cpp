// One keystroke in a converter window, from the key event to every field written.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/keystroke_bench
#include "physical/Unidadvel.h"
#include "physical/Unidadvol.h"
#include "electrical/Colorohm.h"

#include <QComboBox>
#include <QLineEdit>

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

// The resistor colour code: one key in the value field sets the four band
// selectors, their panels and the code. Alternates two values whose bands differ
// in every selector.
void BM_ResistorKeystroke(benchmark::State& state)
{
    tolvex::TForm_resistencias window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QLineEdit* field = window.Edit1;
    field->setFocus();
    field->selectAll();
    if (!field->hasFocus()) {
        state.SkipWithError("the field did not get the keyboard focus");
        return;
    }
    typeKey(field, Qt::Key_4, QStringLiteral("4"));
    typeKey(field, Qt::Key_7, QStringLiteral("7"));
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    typeKey(field, Qt::Key_0, QStringLiteral("0"));
    if (window.Edit2->text() != QLatin1String("4K71")) {
        state.SkipWithError("the key did not reach the code");
        return;
    }
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(field, Qt::Key_8, QStringLiteral("8"));  // 47108: 4, 7, 1 x 100
        else typeKey(field, Qt::Key_Backspace, QString());        // 4710: 4, 7, 1 x 10
        add = !add;
    }
    if (window.ComboBox4->currentIndex() < 0) state.SkipWithError("the bands were lost");
}
BENCHMARK(BM_ResistorKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);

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
