// One keystroke in a converter window, from the key event to every field written.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/keystroke_bench
#include "physical/Unidadvel.h"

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

// Alternates typing a digit and deleting it, so that every iteration changes the
// value and spreads it to every field.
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
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(field, Qt::Key_7, QStringLiteral("7"));
        else typeKey(field, Qt::Key_Backspace, QString());
        add = !add;
    }
}

void BM_VelocityKeystroke(benchmark::State& state) { keystroke<tolvex::TFormVel>(state, 1); }
void BM_VelocityKeystrokeInLeaf(benchmark::State& state) { keystroke<tolvex::TFormVel>(state, 7); }
BENCHMARK(BM_VelocityKeystroke);
BENCHMARK(BM_VelocityKeystrokeInLeaf);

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
