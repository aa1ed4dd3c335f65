// Settings for the window system, made before the application object exists,
// and the environment the program's helper receives.
#pragma once

#include <QProcessEnvironment>

namespace tolvex {

// Every window of the program is drawn in memory (the raster engine); OpenGL is
// the web windows' helper's alone. On Wayland, Qt 6.4 and older start their
// OpenGL buffer integration (EGL and the Mesa driver, some 50 MiB) only to decide
// whether they may draw a window's title bar. Where the compositor draws title
// bars itself (CompositorDrawsTitleBars), the program asks Qt to draw none, and
// starts no EGL; elsewhere (GNOME, weston) Qt's title bar is the only one a window
// gets, and it stays. Nothing is changed when the user has set
// QT_WAYLAND_DISABLE_WINDOWDECORATION (1: no title bar of Qt's, no EGL; 0: Qt's
// title bars, EGL included), nor when another platform than Wayland was chosen
// (or, with none chosen, in an X11 session).
void PrepareWindowSystem();

// Whether the Wayland compositor that the environment names (WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR) offers to draw the windows' title bars (the xdg-decoration
// protocol, which Qt asks for). False when no compositor answers, and where the
// program was built without the Wayland client library.
bool CompositorDrawsTitleBars();

// The environment for a helper program: this process's own, without what
// PrepareWindowSystem set for this process alone.
QProcessEnvironment HelperEnvironment();

}  // namespace tolvex
