#include "application.h"

#include "Unidadpresentacion.h"
#include "core/desktop_look.h"
#include "core/services.h"
#include "core/widgets.h"
#include "tolvex_settings.h"
#include "window_system.h"

#include <QApplication>

#include <exception>
#include <optional>
#include <thread>

#if TOLVEX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tolvex {

namespace {

// Reading the font configuration (its files and its caches) is the largest single
// piece of work before the main window can paint, and it needs nothing from the
// toolkit: it is read on a second thread while the main window builds its menus
// and controls, and it is ready when the toolkit first asks for fonts
// (WaitForFontConfiguration). The font library guards its configuration, so a
// toolkit that asks early only reads it once more.
class FontConfigurationReader {
public:
    FontConfigurationReader()
    {
#if TOLVEX_HAVE_FONTCONFIG
        try {
            thread_ = std::thread([] { FcInit(); });
        } catch (const std::exception&) {
            // No second thread: the toolkit reads the configuration itself.
        }
#endif
    }
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;
    ~FontConfigurationReader() { wait(); }

    void wait()
    {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// The reader of the running start-up, while it lives.
FontConfigurationReader*& fontReader()
{
    static FontConfigurationReader* reader = nullptr;
    return reader;
}

}  // namespace

void WaitForFontConfiguration()
{
    if (FontConfigurationReader* reader = fontReader()) reader->wait();
}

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
    LoadToolkitTranslations({QStringLiteral("qtbase")});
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
    // On Wayland the connection to the compositor is quick, and the font
    // configuration is read beside it as well. On X11, Qt's set-up of its
    // connection to the X server slows down when the reading runs beside it, by
    // more than the reading saves: there the configuration is read once connected
    // (the start-up figures of scripts/bench.sh, measured both ways).
    std::optional<FontConfigurationReader> fonts;
    if (WaylandPlatformMayBeChosen()) fonts.emplace();
    struct Forget {
        ~Forget() { fontReader() = nullptr; }
    } forget;
    PrepareWindowSystem();
    ToolkitStart toolkit;
    QApplication app(argc, argv);
    if (!fonts) fonts.emplace();
    fontReader() = &*fonts;
    SettleWindowSystem();
    toolkit.finish();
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
