// The settings made for the window system before the application starts: with Qt
// 6.4 and older on Wayland, no title bar of Qt's own (it would start EGL) where the
// desktop draws title bars itself, Qt's title bars everywhere else, the user's
// choice always; and the web windows' helper receives the environment without
// that setting, its windows keeping Qt's title bars.
#include "app/window_system.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <gtest/gtest.h>

namespace tolvex {
namespace {

constexpr char kVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
constexpr char kDesktop[] = "XDG_CURRENT_DESKTOP";

TEST(WindowSystem, DesktopsThatDrawTitleBarsThemselves)
{
    struct Case {
        const char* desktop;
        bool draws;
    };
    const Case cases[] = {
        {"KDE", true},      {"sway", true},           {"Hyprland", true},  {"labwc:wlroots", true},
        {"wayfire", true},  {"GNOME", false},         {"ubuntu:GNOME", false}, {"", false},
        {"XFCE", false},    {"GNOME-Classic:GNOME", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopDrawsTitleBars(c.desktop), c.draws) << c.desktop;
}

TEST(WindowSystem, QtsTitleBarsOffOnlyWhereTheDesktopDrawsThemAndTheUserDidNotChoose)
{
    const bool olderQt = QLibraryInfo::version() < QVersionNumber(6, 5);

    // The user's own choice stays, for the program and for the helper.
    qputenv(kDesktop, "KDE");
    qputenv(kVariable, "0");
    PrepareWindowSystem();
    EXPECT_EQ(qgetenv(kVariable), QByteArray("0"));
    EXPECT_EQ(HelperEnvironment().value(QString::fromLatin1(kVariable)), QStringLiteral("0"));

    // GNOME draws no title bars: Qt's own stay.
    qunsetenv(kVariable);
    qputenv(kDesktop, "ubuntu:GNOME");
    PrepareWindowSystem();
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));

    // KDE draws them: Qt's are switched off for this process alone.
    qputenv(kDesktop, "KDE");
    PrepareWindowSystem();
    EXPECT_EQ(qEnvironmentVariableIsSet(kVariable), olderQt);
    if (olderQt) {
        EXPECT_EQ(qgetenv(kVariable), QByteArray("1"));
    }
    const QProcessEnvironment helper = HelperEnvironment();
    EXPECT_FALSE(helper.contains(QString::fromLatin1(kVariable)));
    EXPECT_EQ(helper.value(QStringLiteral("PATH")), qEnvironmentVariable("PATH"));
    qunsetenv(kVariable);
    qunsetenv(kDesktop);
}

}  // namespace
}  // namespace tolvex
