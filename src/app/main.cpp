// Program entry: the application with its title, the main window, the message loop.
#include "Unidadpresentacion.h"
#include "core/services.h"

#include <QApplication>

#include <exception>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    using namespace tolvex;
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
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Error inesperado."));
    }
    return 0;
}
