// Settings for the window system, made before the application object exists,
// and the environment the program's helper receives.
#pragma once

#include <QProcessEnvironment>

namespace tolvex {

// Every window of the program is drawn in memory (the raster engine); OpenGL is
// the web windows' helper's alone. On Wayland, Qt 6.4 and older start their
// OpenGL buffer integration (EGL and the Mesa driver) only to decide whether they
// may draw a window's title bar: there the program asks them to draw none, and
// the compositor draws it where it offers to (server-side decorations). Nothing
// is changed when the user has set QT_WAYLAND_DISABLE_WINDOWDECORATION (0 keeps
// Qt's own title bars, EGL included).
void PrepareWindowSystem();

// The environment for a helper program: this process's own, without what
// PrepareWindowSystem set for this process alone.
QProcessEnvironment HelperEnvironment();

}  // namespace tolvex
