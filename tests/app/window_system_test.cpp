// The settings made for the window system before the application starts: with Qt
// 6.4 and older, no title bar of Qt's own on Wayland (it would start EGL), unless
// the user chose; and the web windows' helper receives the environment without
// that setting, its windows keeping Qt's title bars.
#include "app/window_system.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <gtest/gtest.h>

namespace tolvex {
namespace {

constexpr char kVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

TEST(WindowSystem, QtsTitleBarsOffForTheProgramAloneAndOnlyWhenTheUserDidNotChoose)
{
    const bool olderQt = QLibraryInfo::version() < QVersionNumber(6, 5);

    // The user's own choice stays, for the program and for the helper.
    qputenv(kVariable, "0");
    PrepareWindowSystem();
    EXPECT_EQ(qgetenv(kVariable), QByteArray("0"));
    EXPECT_EQ(HelperEnvironment().value(QString::fromLatin1(kVariable)), QStringLiteral("0"));

    qunsetenv(kVariable);
    PrepareWindowSystem();
    EXPECT_EQ(qEnvironmentVariableIsSet(kVariable), olderQt);
    if (olderQt) {
        EXPECT_EQ(qgetenv(kVariable), QByteArray("1"));
    }
    const QProcessEnvironment helper = HelperEnvironment();
    EXPECT_FALSE(helper.contains(QString::fromLatin1(kVariable)));
    EXPECT_EQ(helper.value(QStringLiteral("PATH")), qEnvironmentVariable("PATH"));
    qunsetenv(kVariable);
}

}  // namespace
}  // namespace tolvex
