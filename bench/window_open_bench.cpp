// The time to open each tool window, from its menu command to the window's first
// paint, for every window registered in the menu (the web windows aside: their
// page engine is measured apart). Run:
//   QT_QPA_PLATFORM=offscreen ./build/bench/window_open_bench
#include "app/Unidadpresentacion.h"
#include "core/services.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tolvex;

// Messages a window shows on opening are answered at once, as a user would.
class AnswerAll : public MessageService {
public:
    MessageAnswer show(const MessageRequest& r) override
    {
        return r.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

// Notes the first paint of a tool window and closes the window straight after.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* main) : main_(main) {}
    void start()
    {
        painted_ = false;
        clock_.start();
    }
    bool painted() const { return painted_; }
    double seconds() const { return seconds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            auto* w = qobject_cast<QWidget*>(watched);
            QWidget* window = w ? w->window() : nullptr;
            if (window && window != main_ && qobject_cast<QDialog*>(window)) {
                painted_ = true;
                seconds_ = static_cast<double>(clock_.nsecsElapsed()) * 1e-9;
                QPointer<QWidget> tool = window;
                QTimer::singleShot(0, [tool] {
                    if (tool) tool->close();
                });
            }
        }
        return false;
    }

private:
    QWidget* main_;
    QElapsedTimer clock_;
    bool painted_ = false;
    double seconds_ = 0;
};

bool isWebWindow(const QString& command, const ToolFactory& factory)
{
    if (command == QLatin1String("Conversoronline1")) return true;
    std::unique_ptr<QDialog> probe(factory(nullptr));
    const QString name = probe ? probe->objectName() : QString();
    return name == QLatin1String("TFormBrowser") || name == QLatin1String("TFormPersonalizar");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installQtServices();
    AnswerAll answers;
    services().messages = &answers;
    ReadDecimalSeparatorFromLocale();
    RegisterAllTools();

    TFormPrincipal main;
    main.show();
    QApplication::processEvents();
    FirstPaint watcher(&main);
    app.installEventFilter(&watcher);

    for (const QString& command : ToolCommandNames()) {
        const ToolFactory factory = FindTool(command);
        QAction* action = main.findChild<QAction*>(command);
        if (!factory || !action || !action->isEnabled() || isWebWindow(command, factory)) continue;
        const std::string name = "OpenToFirstPaint/" + command.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [action, &watcher](benchmark::State& state) {
            for (auto _ : state) {
                watcher.start();
                action->trigger();  // returns once the window has closed again
                if (!watcher.painted()) {
                    state.SkipWithError("the window was never painted");
                    break;
                }
                state.SetIterationTime(watcher.seconds());
            }
        })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
