#include "window_system.h"

#include <QLibraryInfo>
#include <QVersionNumber>

#ifdef TOLVEX_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace tolvex {

namespace {

constexpr char kNoTitleBars[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

bool& titleBarsSwitchedOff()
{
    static bool switchedOff = false;
    return switchedOff;
}

// Whether Qt may start on its wayland platform: chosen by the user, or left to
// Qt, which takes the session's own (X11 in an X11 session).
bool WaylandPlatformMayBeChosen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return platform.startsWith("wayland");
    return qgetenv("XDG_SESSION_TYPE") != "x11";
}

}  // namespace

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

void PrepareWindowSystem()
{
    // From 6.5 on, Qt draws its title bars without asking the buffer integration.
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) return;
    if (qEnvironmentVariableIsSet(kNoTitleBars) || !WaylandPlatformMayBeChosen()) return;
    // A window without a title bar shows no title and cannot be moved or closed
    // with the mouse: Qt's own title bar stays wherever the compositor draws none.
    if (!CompositorDrawsTitleBars()) return;
    qputenv(kNoTitleBars, "1");
    titleBarsSwitchedOff() = true;
}

QProcessEnvironment HelperEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (titleBarsSwitchedOff()) environment.remove(QString::fromLatin1(kNoTitleBars));
    return environment;
}

}  // namespace tolvex
