// The settings made for the window system before the application starts: with Qt
// 6.4 on Wayland, the program's own buffer integration where it is installed
// beside the program; without it, with Qt 6.4 and older, no title bar of Qt's own
// (it would start EGL) where the compositor draws title bars itself, Qt's title
// bars everywhere else; the user's choice always; and the web windows' helper
// receives the environment without those settings, its windows keeping Qt's
// title bars and OpenGL. The compositors here are small ones of the test's own,
// each offering its globals and nothing else.
#include "app/window_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <gtest/gtest.h>

#ifdef TOLVEX_HAVE_WAYLAND_SERVER
#include <wayland-server.h>

#include <atomic>
#include <thread>
#endif

namespace tolvex {
namespace {

constexpr char kVariable[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

#ifdef TOLVEX_HAVE_WAYLAND_SERVER
// A compositor on its own thread and socket (in a private XDG_RUNTIME_DIR), whose
// registry lists the globals named; a global is all the probe looks at.
class Compositor {
public:
    explicit Compositor(std::vector<const char*> globals) : names_(std::move(globals))
    {
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", "tolvex-test");
        display_ = wl_display_create();
        for (const char* name : names_) {
            interfaces_.push_back(wl_interface{name, 1, 0, nullptr, 0, nullptr});
        }
        for (const wl_interface& interface : interfaces_)
            wl_global_create(display_, &interface, 1, nullptr, [](wl_client*, void*, uint32_t, uint32_t) {});
        listening_ = wl_display_add_socket(display_, "tolvex-test") == 0;
        thread_ = std::thread([this] { wl_display_run(display_); });
    }
    ~Compositor()
    {
        wl_display_terminate(display_);
        thread_.join();
        wl_display_destroy(display_);
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    bool listening() const { return listening_; }

private:
    QTemporaryDir runtime_;
    std::vector<const char*> names_;
    std::vector<wl_interface> interfaces_;
    wl_display* display_ = nullptr;
    bool listening_ = false;
    std::thread thread_;
};

TEST(WindowSystem, TheCompositorsOwnAnswerDecides)
{
    {
        Compositor gnomeLike({"wl_compositor", "xdg_wm_base", "wl_shm"});
        ASSERT_TRUE(gnomeLike.listening());
        EXPECT_FALSE(CompositorDrawsTitleBars());
    }
    {
        Compositor kdeLike({"wl_compositor", "xdg_wm_base", "zxdg_decoration_manager_v1", "wl_shm"});
        ASSERT_TRUE(kdeLike.listening());
        EXPECT_TRUE(CompositorDrawsTitleBars());

        // The user's own choice stays, for the program and for the helper.
        qputenv("QT_QPA_PLATFORM", "wayland");
        qputenv(kVariable, "0");
        PrepareWindowSystem();
        EXPECT_EQ(qgetenv(kVariable), QByteArray("0"));
        EXPECT_EQ(HelperEnvironment().value(QString::fromLatin1(kVariable)), QStringLiteral("0"));
        qunsetenv(kVariable);

        // Qt's title bars go for this process alone, and only on Wayland: not
        // where X11 is chosen, nor in an X11 session that leaves Qt to choose.
        const bool olderQt = QLibraryInfo::version() < QVersionNumber(6, 5);
        qputenv("QT_QPA_PLATFORM", "xcb");
        PrepareWindowSystem();
        EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("XDG_SESSION_TYPE", "x11");
        PrepareWindowSystem();
        EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
        qunsetenv("XDG_SESSION_TYPE");
        qputenv("QT_QPA_PLATFORM", "wayland");
        PrepareWindowSystem();
        EXPECT_EQ(qgetenv(kVariable), olderQt ? QByteArray("1") : QByteArray());
        const QProcessEnvironment helper = HelperEnvironment();
        EXPECT_FALSE(helper.contains(QString::fromLatin1(kVariable)));
        EXPECT_EQ(helper.value(QStringLiteral("PATH")), qEnvironmentVariable("PATH"));
        qunsetenv(kVariable);
        qunsetenv("QT_QPA_PLATFORM");
    }
}
#endif

#ifdef TOLVEX_RASTER_PROGRAM_DIR
TEST(WindowSystem, OwnBufferIntegrationBesideTheProgram)
{
    constexpr char kIntegration[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
    const QString integration = QString::fromLatin1(kIntegration);
    const QString programDir = QStringLiteral(TOLVEX_RASTER_PROGRAM_DIR);
    qputenv("QT_QPA_PLATFORM", "wayland");
    // No compositor listens: where the integration is missing, the program's
    // question to the compositor goes unanswered.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", "nobody-listens");

    // The user's own integration stays, for the program and for the helper.
    qputenv(kIntegration, "wayland-egl");
    PrepareWindowSystem(programDir);
    EXPECT_EQ(qgetenv(kIntegration), QByteArray("wayland-egl"));
    EXPECT_EQ(HelperEnvironment().value(integration), QStringLiteral("wayland-egl"));
    qunsetenv(kIntegration);

    // Beside a program without it, nothing to choose.
    QTemporaryDir elsewhere;
    PrepareWindowSystem(elsewhere.path());
    EXPECT_FALSE(qEnvironmentVariableIsSet(kIntegration));

    // Beside the program: Qt looks in its plugin folder, keeps its title bars
    // (the integration draws them without EGL), and the helper gets neither.
    PrepareWindowSystem(programDir);
    EXPECT_EQ(qgetenv(kIntegration), QByteArray("tolvex-raster"));
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
    EXPECT_TRUE(QCoreApplication::libraryPaths().contains(QDir(programDir + QStringLiteral("/plugins")).absolutePath()))
        << QCoreApplication::libraryPaths().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(HelperEnvironment().contains(integration));
    qunsetenv(kIntegration);
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_RUNTIME_DIR");
}
#endif

TEST(WindowSystem, NoCompositorNoChange)
{
    QTemporaryDir empty;
    qputenv("XDG_RUNTIME_DIR", empty.path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", "nobody-listens");
    EXPECT_FALSE(CompositorDrawsTitleBars());
    PrepareWindowSystem();
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace tolvex
