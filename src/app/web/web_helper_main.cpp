// The web windows' process: the only one of the program that loads the web
// engine and OpenGL. It shows the window its arguments ask for, says so on its
// standard output, and ends when the window closes.
#include "core/services.h"
#include "web_engine_setup.h"
#include "web_window_factory.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <memory>

namespace {

// Writes the "window shown" line once the window has been painted.
class AnnounceFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !announced_) {
            announced_ = true;
            std::fprintf(stdout, "%s\n", tolvex::kHelperWindowShown.constData());
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool announced_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    tolvex::PrepareWebEngine();
    QApplication app(argc, argv);
    tolvex::SetUpWebApplication();
    // The window's own closing ends the process, not a message box's.
    QApplication::setQuitOnLastWindowClosed(false);
    tolvex::installQtServices();

    QString error;
    std::unique_ptr<QDialog> window(
        tolvex::CreateWebWindow(QApplication::arguments().mid(1), tolvex::services(), &error));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    AnnounceFirstPaint announce;
    window->installEventFilter(&announce);
    QObject::connect(window.get(), &QDialog::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window->show();
    return QApplication::exec();
}
