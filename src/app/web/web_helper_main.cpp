// The web windows' process: the only one of the program that loads the web
// engine and OpenGL. It shows the window its arguments ask for, says so on its
// standard output, then builds the window's web view; it ends when the window
// closes.
#include "core/desktop_look.h"
#include "core/services.h"
#include "web_engine_setup.h"
#include "web_window_factory.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Writes the "window shown" line once the window has been painted, then gives
// the window its web view: the web engine starts only after the user has seen the
// window, title, tool bar and all.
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
            auto* window = qobject_cast<QDialog*>(watched);
            QTimer::singleShot(0, window, [window] {
                // The painted window reaches the screen before the engine holds
                // this thread.
                QGuiApplication::sync();
                tolvex::SetUpWebProfile();
                tolvex::CreateWebWindowView(window);
            });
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
    tolvex::ToolkitStart toolkit;
    QApplication app(argc, argv);
    toolkit.finish();
    tolvex::SetUpWebWindowLook();
    // The window's own closing ends the process, not a message box's.
    QApplication::setQuitOnLastWindowClosed(false);
    tolvex::installQtServices();

    QString error;
    std::unique_ptr<QDialog> window(
        tolvex::CreateWebWindow(QApplication::arguments().mid(1), tolvex::services(), &error,
                                tolvex::ViewCreation::Later));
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
