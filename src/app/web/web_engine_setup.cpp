#include "web_engine_setup.h"

#include "core/desktop_look.h"
#include "core/widgets.h"
#include "tolvex_settings.h"

#include <QApplication>
#include <QWebEngineProfile>

#include <unistd.h>

namespace tolvex {

void PrepareWebEngine()
{
    // The engine shares the window's graphics contexts; only this process loads
    // OpenGL, never the main program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's sandbox cannot run under the superuser; it is kept for
    // everyone else.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's own pages (an address that cannot be reached, say) speak
    // Spanish whatever the desktop's language.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--lang=")) {
        if (!flags.isEmpty()) flags += ' ';
        flags += QByteArray("--lang=") + kWebEngineLanguage;
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

void SetProfileLanguage(QWebEngineProfile* profile) { profile->setHttpAcceptLanguage(QLatin1String(kWebAcceptLanguage)); }

void SetUpWebApplication()
{
    SetUpWebWindowLook();
    SetUpWebProfile();
}

void SetUpWebProfile() { SetProfileLanguage(QWebEngineProfile::defaultProfile()); }

void SetUpWebWindowLook()
{
    QApplication::setApplicationName(QStringLiteral("Tolvex"));
    // Grouped with the program's own windows by the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOLVEX_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    // The program's design font, palette and focus frames, so that the tool bars
    // match its windows; the toolkit's and the engine's own texts in Spanish.
    ApplyDesignLook();
    LoadToolkitTranslations({QStringLiteral("qtbase"), QStringLiteral("qtwebengine")});
}

}  // namespace tolvex
