// The currency window, from its menu command to its first paint, the web engine
// loaded with it (the first opening of a run) and again (a later opening).
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/web_window_open
#include "app/web_windows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

double openOnce()
{
    QElapsedTimer clock;
    clock.start();
    QString error;
    tolvex::WebWindows* web = tolvex::LoadWebWindowsFrom(QStringLiteral(TOLVEX_WEB_PLUGIN_FILE), &error);
    if (!web) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return -1;
    }
    QDialog* window = web->createBrowser(nullptr, tolvex::services(), {QStringLiteral("about:blank"), {}});
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    while (!probe.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    delete window;
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tolvex::installQtServices();
    std::printf("first opening (engine loaded): %.1f ms\n", openOnce());
    for (int i = 0; i < 5; ++i) std::printf("later opening: %.1f ms\n", openOnce());
    return 0;
}
