#include "application.h"

#include "Unidadpresentacion.h"
#include "core/services.h"

#include <QApplication>
#include <QTimer>

#include <exception>

namespace tolvex {

namespace {

class QuitOncePainted : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int RunApplication(int& argc, char** argv, StartupProbe probe)
{
    QApplication app(argc, argv);
    installQtServices();
    try {
        QApplication::setApplicationName(QStringLiteral("Tolvex"));
        QApplication::setApplicationDisplayName(applicationTitle());
        // Only the main window ends the program: a message box closing while the
        // main window is hidden (a tool window running, or the tray) must not.
        QApplication::setQuitOnLastWindowClosed(false);
        ReadDecimalSeparatorFromLocale();
        RegisterAllTools();

        TFormPrincipal window;
        QObject::connect(&window, &TFormPrincipal::closed, &app, &QApplication::quit, Qt::QueuedConnection);
        QuitOncePainted probeFilter;
        if (probe == StartupProbe::QuitOnceShown) window.installEventFilter(&probeFilter);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Error inesperado."));
    }
    return 0;
}

}  // namespace tolvex
