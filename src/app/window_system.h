// Settings for the window system, made before the application object exists,
// and the environment the program's helper receives.
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tolvex {

// Every window of the program is drawn in memory (the raster engine); OpenGL is
// the web windows' helper's alone. On Wayland, Qt 6.4 and older start their
// OpenGL buffer integration (EGL and the Mesa driver, some 50 MiB) only to decide
// whether they may draw a window's title bar. On the Qt 6.4 it was built for, the
// program hands Qt its own buffer integration, which starts no OpenGL and lets
// Qt draw its title bars where the compositor draws none (GNOME, weston). Without
// it, where the compositor draws title bars itself (CompositorDrawsTitleBars),
// the program asks Qt to draw none, and starts no EGL; elsewhere Qt's title bar,
// and EGL with it, stay. Nothing is changed when the user has set
// QT_WAYLAND_DISABLE_WINDOWDECORATION (1: no title bar of Qt's, no EGL; 0: Qt's
// title bars) or QT_WAYLAND_CLIENT_BUFFER_INTEGRATION, nor when another platform
// than Wayland was chosen (or, with none chosen, in an X11 session).
// programDir: the folder of the program's executable, beside which its plugins
// are looked for; that of this process when empty.
void PrepareWindowSystem(const QString& programDir = {});

// Once the application object exists: has Qt load the buffer integration that
// PrepareWindowSystem chose, and takes the choice out of the environment that
// the programs started from this one inherit.
void SettleWindowSystem();

// Whether Qt may start on its wayland platform: chosen by the user, or left to
// Qt, which takes the session's own (X11 in an X11 session).
bool WaylandPlatformMayBeChosen();

// Whether the Wayland compositor that the environment names (WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR) offers to draw the windows' title bars (the xdg-decoration
// protocol, which Qt asks for). False when no compositor answers, and where the
// program was built without the Wayland client library.
bool CompositorDrawsTitleBars();

// The environment for a helper program: this process's own, without what
// PrepareWindowSystem set for this process alone.
QProcessEnvironment HelperEnvironment();

}  // namespace tolvex
