// One keystroke in a converter window, from the key event to every field written.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/keystroke_bench
#include "physical/Unidadvel.h"
#include "physical/Unidadvol.h"
#include "linear/Unidad1.h"
#include "linear/Unidadgraf.h"
#include "linear/Unidadpie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <vector>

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

// Graphic units: every field is written through the whole-twip field.
void BM_GraphicUnitsKeystrokeInInch(benchmark::State& state) { keystroke<tolvex::TFormGraf>(state, 6); }
void BM_GraphicUnitsKeystrokeInPixel(benchmark::State& state) { keystroke<tolvex::TFormGraf>(state, 7); }
BENCHMARK(BM_GraphicUnitsKeystrokeInInch)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_GraphicUnitsKeystrokeInPixel)->Repetitions(10)->ReportAggregatesOnly(true);

// The inch and fraction and the feet and inches windows convert on a button, not
// while typing: each iteration types a new digit over the metric field and presses
// the button that converts it with the keyboard, which snaps the length and writes
// every field. Fails if a conversion does not reach every field.
template <class Window>
void buttonConversion(benchmark::State& state, int metricField, QPushButton* Window::*button, int firstField,
                      int lastField)
{
    Window window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QLineEdit* field = window.field(metricField);
    QPushButton* convert = window.*button;
    auto press = [&](int digit) {
        field->selectAll();
        typeKey(field, Qt::Key_0 + digit, QString::number(digit));
        typeKey(convert, Qt::Key_Space, QStringLiteral(" "));
    };
    std::vector<QString> before;
    for (int i = firstField; i <= lastField; ++i) before.push_back(window.field(i)->text());
    press(5);
    for (int i = firstField; i <= lastField; ++i) {
        if (window.field(i) != field && window.field(i)->text() == before[static_cast<size_t>(i - firstField)]) {
            state.SkipWithError("a conversion did not reach every field");
            return;
        }
    }
    int digit = 1;
    for (auto _ : state) {
        press(digit);
        digit = digit % 9 + 1;
    }
}

void BM_InchFractionConversion(benchmark::State& state)
{
    buttonConversion<tolvex::TForm1>(state, 4, &tolvex::TForm1::BitBtn2, 2, 3);
}
void BM_FeetInchesConversion(benchmark::State& state)
{
    buttonConversion<tolvex::TFormPie>(state, 1, &tolvex::TFormPie::BitBtn2, 3, 5);
}
BENCHMARK(BM_InchFractionConversion)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_FeetInchesConversion)->Repetitions(10)->ReportAggregatesOnly(true);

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
