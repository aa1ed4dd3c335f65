// On a real X server (xcb), a freshly started program has neither a graphics
// driver nor the web engine in its memory once its main window shows: both belong
// to the web windows' helper alone.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Whether the program has a visible window (its process number is on it).
bool hasVisibleWindow(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    if (!search.waitForFinished(10000)) return false;
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
}

// The libraries mapped into the process that are a graphics driver or the web
// engine. Qt's own GUI library is linked against the vendor-neutral OpenGL
// dispatchers (libGLdispatch, libGLX.so.0, libEGL.so.1, libOpenGL.so.0): small
// stubs present in every Qt program, which load no driver until a context is
// made. A driver shows as a vendor library (libGLX_mesa, libEGL_nvidia...), a DRI
// module, LLVM, gallium or the Mesa GL API.
std::set<std::string> forbiddenLibraries(qint64 pid)
{
    static const QRegularExpression forbidden(QStringLiteral(
        "^(libGLX_.*|libEGL_.*|libGL\\.so.*|libglapi.*|.*dri.*|libLLVM.*|libgallium.*|.*WebEngine.*)$"));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    std::set<std::string> found;
    if (!maps.open(QIODevice::ReadOnly)) {
        found.insert("(cannot read " + maps.fileName().toStdString() + ")");
        return found;
    }
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0) continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash)).trimmed();
        if (forbidden.match(QFileInfo(path).fileName()).hasMatch()) found.insert(path.toStdString());
    }
    return found;
}

TEST(StartupMaps, NoGraphicsDriverNorWebEngineOnceTheMainWindowShows)
{
    ASSERT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TOLVEX_PROGRAM_FILE), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    while (!shown && clock.elapsed() < 60000 && program.state() == QProcess::Running) {
        shown = hasVisibleWindow(program.processId());
        if (!shown) QThread::msleep(100);
    }
    ASSERT_TRUE(shown) << "the main window never showed";
    // Its first paint and whatever the start-up loads late.
    QThread::msleep(1000);
    ASSERT_EQ(program.state(), QProcess::Running);
    const std::set<std::string> found = forbiddenLibraries(program.processId());
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << list;

    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
