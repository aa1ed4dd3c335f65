"""Runs inside a private session bus: starts the accessibility bus, turns
accessibility on as a screen reader does, starts the program under the GTK
platform theme and looks for its main window on the accessibility bus."""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAIN_TITLE = " - Tolvex - Unidades de pesas y medidas"


def fail(message):
    print("FALLO: " + message, file=sys.stderr)
    sys.exit(1)


def gtk_theme_plugin_present():
    out = subprocess.run(["/usr/bin/qtpaths6", "--plugin-dir"], capture_output=True, text=True).stdout.strip()
    folders = [p for p in out.split(":") if p] or ["/usr/lib/x86_64-linux-gnu/qt6/plugins"]
    return any(os.path.exists(os.path.join(f, "platformthemes", "libqgtk3.so")) for f in folders)


def program_applications(pid):
    """The applications that process `pid` has on the bus: their names and the
    names of their windows."""
    apps = []
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
            windows = []
            for j in range(app.get_child_count()):
                child = app.get_child_at_index(j)
                if child is not None:
                    windows.append(child.get_name())
            apps.append((app.get_name(), windows))
        except Exception:  # an application that left meanwhile
            continue
    return apps


def main():
    program = sys.argv[1]
    if not gtk_theme_plugin_present():
        fail("no está el tema de plataforma GTK de Qt (paquete qt6-gtk-platformtheme)")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    try:
        # A screen reader turns accessibility on this way.
        for _ in range(100):
            done = subprocess.run(
                ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                 "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled", "<true>"],
                capture_output=True)
            if done.returncode == 0:
                break
            time.sleep(0.1)
        else:
            fail("el bus de accesibilidad no arrancó")
        env = dict(os.environ)
        for name in ("NO_AT_BRIDGE", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(name, None)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"})
        tolvex = subprocess.Popen([program], env=env)
        try:
            Atspi.init()
            seen = []
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                seen = program_applications(tolvex.pid)
                if any(MAIN_TITLE in windows for _, windows in seen):
                    break
                time.sleep(0.2)
            # A screen reader lists every application of the process: each must
            # show the program's windows (no stand-in with none).
            if not seen or not all(MAIN_TITLE in windows for _, windows in seen):
                fail("la ventana principal no se ve en el bus de accesibilidad; aplicaciones del programa: %r" % seen)
            print("aplicaciones del programa en el bus de accesibilidad: %r" % seen)
        finally:
            tolvex.terminate()
            tolvex.wait(10)
    finally:
        bus.terminate()
        bus.wait(10)


main()
