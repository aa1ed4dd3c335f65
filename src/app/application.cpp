#include "application.h"

#include "Unidadpresentacion.h"
#include "core/services.h"
#include "core/widgets.h"
#include "tolvex_settings.h"

#include <QApplication>

#include <exception>

namespace tolvex {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tolvex"));
    // No application display name: the window system would add it to every
    // window's title, and each window's title is exactly its own caption.
    // Only the main window ends the program: a message box closing while the
    // main window is hidden (a tool window running, or the tray) must not.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
    ApplyDesignLook();
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVEX_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(TOLVEX_VERSION));
    ReadDecimalSeparatorFromLocale();
    RegisterAllTools();
}

int RunApplication(int& argc, char** argv, const std::function<void(QWidget*)>& beforeShow)
{
    // No OpenGL attribute here: the web windows, the only users of OpenGL, run in
    // their own process, and an OpenGL share context would load the graphics
    // driver at every start.
    QApplication app(argc, argv);
    installQtServices();
    try {
        SetUpApplication();

        TFormPrincipal window;
        QObject::connect(&window, &TFormPrincipal::closed, &app, &QApplication::quit, Qt::QueuedConnection);
        if (beforeShow) beforeShow(&window);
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
