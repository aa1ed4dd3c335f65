#include "window_system.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#ifdef TOLVEX_RASTER_INTEGRATION_FILE
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>

#include <filesystem>
#include <system_error>
#endif

#ifdef TOLVEX_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace tolvex {

namespace {

constexpr char kNoTitleBars[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
constexpr char kBufferIntegration[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// The key of the program's own integration (wayland/raster_buffer_integration.json).
constexpr char kRasterIntegration[] = "tolvex-raster";

bool& titleBarsSwitchedOff()
{
    static bool switchedOff = false;
    return switchedOff;
}

bool& rasterIntegrationChosen()
{
    static bool chosen = false;
    return chosen;
}

#ifdef TOLVEX_RASTER_INTEGRATION_FILE
// The folder of this process's executable.
QString ProgramDir()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return QFileInfo(QString::fromStdString(program.string())).absolutePath();
}

// The folder that holds the program's own Qt plugins: the installed one, or the
// build tree's, beside the executable. Empty when neither has the buffer
// integration.
QString RasterIntegrationPluginDir(const QString& programDir)
{
    if (programDir.isEmpty()) return {};
    for (const QString& dir :
         {programDir + QStringLiteral("/" TOLVEX_PLUGIN_RELDIR), programDir + QStringLiteral("/plugins")}) {
        const QString plugin =
            dir + QStringLiteral("/wayland-graphics-integration-client/" TOLVEX_RASTER_INTEGRATION_FILE);
        if (QFileInfo(plugin).isFile()) return QFileInfo(dir).absoluteFilePath();
    }
    return {};
}
#endif

// Points Qt at the program's buffer integration that starts no OpenGL, where
// the running Qt is the release it was built for. False where it cannot be.
bool ChooseRasterIntegration([[maybe_unused]] const QString& programDir)
{
#ifdef TOLVEX_RASTER_INTEGRATION_FILE
    const QVersionNumber running = QLibraryInfo::version();
    if (running.majorVersion() != QT_VERSION_MAJOR || running.minorVersion() != QT_VERSION_MINOR) return false;
    const QString dir = RasterIntegrationPluginDir(programDir.isEmpty() ? ProgramDir() : programDir);
    if (dir.isEmpty()) return false;
    QCoreApplication::addLibraryPath(dir);
    qputenv(kBufferIntegration, kRasterIntegration);
    rasterIntegrationChosen() = true;
    return true;
#else
    return false;
#endif
}

}  // namespace

bool WaylandPlatformMayBeChosen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return platform.startsWith("wayland");
    return qgetenv("XDG_SESSION_TYPE") != "x11";
}

bool CompositorDrawsTitleBars()
{
#ifdef TOLVEX_HAVE_WAYLAND_CLIENT
    // A connection handed over by a parent process (WAYLAND_SOCKET) can be taken
    // once: it is left to Qt.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return false;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return false;
    // The compositor lists its globals on the registry; one round trip has them all.
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    const bool answered = registry != nullptr && wl_registry_add_listener(registry, &listener, &offered) == 0 &&
                          wl_display_roundtrip(display) >= 0;
    if (registry != nullptr) wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && offered;
#else
    return false;
#endif
}

void PrepareWindowSystem(const QString& programDir)
{
    // From 6.5 on, Qt draws its title bars without asking the buffer integration.
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) return;
    if (qEnvironmentVariableIsSet(kNoTitleBars) || qEnvironmentVariableIsSet(kBufferIntegration) ||
        !WaylandPlatformMayBeChosen())
        return;
    // With the program's own integration Qt draws its title bars, or leaves them
    // to a compositor that draws them, and starts no EGL either way.
    if (ChooseRasterIntegration(programDir)) return;
    // A window without a title bar shows no title and cannot be moved or closed
    // with the mouse: Qt's own title bar stays wherever the compositor draws none.
    if (!CompositorDrawsTitleBars()) return;
    qputenv(kNoTitleBars, "1");
    titleBarsSwitchedOff() = true;
}

void SettleWindowSystem()
{
#ifdef TOLVEX_RASTER_INTEGRATION_FILE
    if (!rasterIntegrationChosen()) return;
    // Qt loads the buffer integration the first time it is asked about OpenGL;
    // once loaded, the choice leaves the environment, so that no program started
    // from this one (a browser, the helper) is sent to look for it. Where Qt fell
    // back to X11 (no compositor answered, or no wayland platform installed), the
    // question is not asked: there it would load the X11 OpenGL driver.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(kBufferIntegration);
#endif
}

QProcessEnvironment HelperEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (titleBarsSwitchedOff()) environment.remove(QString::fromLatin1(kNoTitleBars));
    if (rasterIntegrationChosen()) environment.remove(QString::fromLatin1(kBufferIntegration));
    return environment;
}

}  // namespace tolvex
