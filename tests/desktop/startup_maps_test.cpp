// On a real window system (X11 through xcb, or Wayland), a freshly started program
// has neither a graphics driver nor the web engine in its memory once its main
// window shows: both belong to the web windows' helper alone. It prints nothing,
// and its peak memory stays far below what a graphics driver would add.
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// What /proc tells of the process: its maps, or its status.
QByteArray procFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the program has a visible window: on X11, a window with its process
// number on it; on Wayland, a shared-memory buffer handed to the compositor (Qt
// makes the first when it paints a window).
bool hasVisibleWindow(qint64 pid)
{
    if (qgetenv("QT_QPA_PLATFORM") == "wayland") return procFile(pid, "maps").contains("/memfd:wayland-shm");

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
// module, LLVM, gallium, the Mesa GL API or its buffer manager (gbm); Wayland's
// OpenGL buffer integration shows as its Qt plugin and libraries and as Qt's
// OpenGL module.
std::set<std::string> forbiddenLibraries(qint64 pid)
{
    static const QRegularExpression forbidden(QStringLiteral(
        "^(libGLX_.*|libEGL_.*|libGL\\.so.*|libglapi.*|.*dri.*|libLLVM.*|libgallium.*|libgbm.*|libwayland-egl.*|"
        "libQt6OpenGL.*|libQt6WaylandEgl.*|.*wayland-egl.*|.*WebEngine.*)$"));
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

// The peak resident memory of the process so far, in KiB (0 when unknown).
long peakMemoryKiB(qint64 pid)
{
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const QRegularExpressionMatch m = peak.match(QString::fromLatin1(procFile(pid, "status")));
    return m.hasMatch() ? m.captured(1).toLong() : 0;
}

// A count that moves whenever a thread of the process runs: every thread's
// context switches (its status) and the processor time of them all (utime and
// stime of the process's stat, in clock ticks); -1 when they cannot be read.
qint64 activity(qint64 pid)
{
    qint64 total = 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    // The fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    total += fields[11].toLongLong() + fields[12].toLongLong();
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;  // a thread that has just ended
        for (const QByteArray& l : status.readAll().split('\n'))
            if (l.contains("ctxt_switches:")) total += l.mid(l.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// Whether the program has gone idle: no thread of it has run for `quietMs`.
// Called again and again; `last` and `since` keep what was seen.
bool idleFor(qint64 pid, int quietMs, qint64& last, QElapsedTimer& since)
{
    const qint64 now = activity(pid);
    if (now < 0) return false;
    if (now != last || !since.isValid()) {
        last = now;
        since.start();
        return false;
    }
    return since.elapsed() >= quietMs;
}

// Starts the program with the environment given, waits until its main window
// shows and it rests, and checks its memory: neither a graphics driver nor the
// web engine, and a peak far below what a driver would add. `silent`: nothing on
// its error channel either.
void checkFreshProgram(const QProcessEnvironment& environment, bool silent)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    program.start(QStringLiteral(TOLVEX_PROGRAM_FILE), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    ASSERT_TRUE(tolvex::test::WaitUntil(
        [&] { return program.state() != QProcess::Running || hasVisibleWindow(program.processId()); }, 60000))
        << "the main window never showed";
    ASSERT_EQ(program.state(), QProcess::Running);
    // Its first paint and whatever the start-up does late: until the program rests
    // in its event loop, no thread of it running for a quarter of a second.
    ASSERT_GE(activity(program.processId()), 0) << "the process's figures cannot be read";
    qint64 last = -1;
    QElapsedTimer since;
    ASSERT_TRUE(tolvex::test::WaitUntil([&] { return idleFor(program.processId(), 250, last, since); }, 60000))
        << "the program never came to rest after showing its window";
    ASSERT_EQ(program.state(), QProcess::Running);
    const std::set<std::string> found = forbiddenLibraries(program.processId());
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << list;
    // A graphics driver alone adds some 50 MiB to the 35 the program needs.
    const long peak = peakMemoryKiB(program.processId());
    EXPECT_GT(peak, 0);
#ifndef TOLVEX_SANITIZED_PROGRAM
    EXPECT_LT(peak, 60 * 1024) << "peak memory " << peak / 1024 << " MiB";
#endif

    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
    if (silent) {
        EXPECT_EQ(program.readAllStandardError().toStdString(), "") << "the program printed on its error channel";
    }
}

TEST(StartupMaps, NoGraphicsDriverNorWebEngineNorMessageOnceTheMainWindowShows)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    ASSERT_TRUE(platform == "xcb" || platform == "wayland") << platform.constData();
    ASSERT_FALSE(qEnvironmentVariableIsEmpty(platform == "xcb" ? "DISPLAY" : "WAYLAND_DISPLAY"));
    checkFreshProgram(QProcessEnvironment::systemEnvironment(), true);
}

// Wayland asked for, and X11 taken because no compositor answers (or Qt's wayland
// platform is not installed): the choices made for Wayland before the start must
// not bring a driver to the X11 connection. Qt says on the error channel that it
// fell back.
TEST(StartupMaps, NoGraphicsDriverWhenWaylandFallsBackToX11)
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") GTEST_SKIP() << "an X server is needed";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland;xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("nobody-listens"));
    checkFreshProgram(environment, false);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
