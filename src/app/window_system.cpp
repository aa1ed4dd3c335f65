#include "window_system.h"

#include <QByteArrayList>
#include <QLibraryInfo>
#include <QVersionNumber>

namespace tolvex {

namespace {

constexpr char kNoTitleBars[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

bool& titleBarsSwitchedOff()
{
    static bool switchedOff = false;
    return switchedOff;
}

}  // namespace

bool DesktopDrawsTitleBars(const QByteArray& currentDesktop)
{
    // The desktops whose compositors draw a window's title bar when the window asks
    // (server-side decorations): KDE Plasma and the wlroots family. GNOME and weston
    // draw none, so there Qt's own title bar is the only one a window gets.
    static const QByteArrayList kDrawing = {"kde", "sway", "wlroots", "hyprland", "labwc", "wayfire", "river"};
    for (const QByteArray& part : currentDesktop.toLower().split(':'))
        if (kDrawing.contains(part.trimmed())) return true;
    return false;
}

void PrepareWindowSystem()
{
    // From 6.5 on, Qt draws its title bars without asking the buffer integration.
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) return;
    if (qEnvironmentVariableIsSet(kNoTitleBars)) return;
    // A window without a title bar shows no title and cannot be moved or closed
    // with the mouse: Qt's own title bar stays wherever the desktop draws none.
    if (!DesktopDrawsTitleBars(qgetenv("XDG_CURRENT_DESKTOP"))) return;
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
