/*
 * Finds the helper executable, runs it as a child process and ties its life to a modal dialog that
 * is not drawn. Output from the helper becomes the helperShown() signal, and its end closes the
 * dialog through finished(), or through showEvent() if it ended before the dialog was shown. In
 * the other direction, done() and the destructor stop a helper that is still running.
 */
#include "web_helper.h"

#include "tolvex_settings.h"
#include "window_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <stdexcept>

namespace tolvex {

namespace {

// A static inside a function is built on first use, so it does not depend on the order in which
// other files' globals are set up.
QString& fileOverride()
{
    static QString file;
    return file;
}

WebAddresses& addressesInForce()
{
    static WebAddresses addresses{QStringLiteral(TOLVEX_CURRENCY_URL), QStringLiteral(TOLVEX_HOMEPAGE_URL)};
    return addresses;
}

bool isProgramFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

WebAddresses CurrentWebAddresses() { return addressesInForce(); }
void SetWebAddresses(const WebAddresses& addresses) { addressesInForce() = addresses; }

void SetWebHelperFile(const QString& file) { fileOverride() = file; }

QString FindWebHelper(QString* error)
{
    const QString name = QStringLiteral(TOLVEX_WEB_HELPER_NAME);
    QStringList candidates;
    // An override replaces the usual places instead of being tried before them: if it is not an
    // executable file, the search fails even when an installed helper exists.
    if (!fileOverride().isEmpty()) {
        candidates << fileOverride();
    } else {
        // The installed libexec folder, or the build folder, where the helper sits
        // next to the executable. Never a search path.
        const QDir programDir(QCoreApplication::applicationDirPath());
        candidates << programDir.filePath(QStringLiteral(TOLVEX_WEB_HELPER_RELDIR "/") + name)
                   << programDir.filePath(name);
    }
    for (const QString& candidate : candidates)
        if (isProgramFile(candidate)) return QFileInfo(candidate).absoluteFilePath();
    if (error) *error = QStringLiteral("No se encontró el componente web (%1).").arg(name);
    return {};
}

WebHelperWindow::WebHelperWindow(QWidget* owner, const QString& caption, const QStringList& arguments)
    : QDialog(owner), arguments_(arguments)
{
    setObjectName(QStringLiteral("WebHelperWindow"));
    setWindowTitle(caption);
    // The dialog still receives its show event and counts as visible, which showEvent() and
    // finished() rely on.
    setAttribute(Qt::WA_DontShowOnScreen);
    setModal(true);

    QString error;
    const QString helper = FindWebHelper(&error);
    if (helper.isEmpty()) throw std::runtime_error(error.toStdString());

    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->setProcessEnvironment(HelperEnvironment());
    // Connected before start(), so that neither early output nor a quick exit is missed.
    connect(process_, &QProcess::readyReadStandardOutput, this, &WebHelperWindow::readOutput);
    connect(process_, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { finished(code, static_cast<int>(status)); });
    process_->start(helper, arguments_, QIODevice::ReadOnly);
    // Blocks for up to ten seconds. The reason is copied before the process object is deleted,
    // since it comes from that object.
    if (!process_->waitForStarted(10000)) {
        const QString reason = process_->errorString();
        delete process_;
        process_ = nullptr;
        throw std::runtime_error(
            QStringLiteral("No se pudo iniciar el componente web (%1): %2").arg(helper, reason).toStdString());
    }
}

WebHelperWindow::~WebHelperWindow() { stopHelper(); }

void WebHelperWindow::readOutput()
{
    // Output arrives in arbitrary pieces: "most" stays in pending_ until "trada" and its newline
    // come, and then the whole line is compared. Text after the last newline waits for the next
    // call.
    pending_ += process_->readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        if (line == kHelperWindowShown && !shown_) {
            shown_ = true;
            emit helperShown();
        }
    }
}

// A crash is tested first because the exit code means nothing then. A normal exit with code 2
// records the error text with "código 2" and gives Rejected; code 0 records nothing and gives
// Accepted.
void WebHelperWindow::finished(int exitCode, int exitStatus)
{
    ended_ = true;
    if (exitStatus == QProcess::CrashExit)
        setProperty("toolFailure", QStringLiteral("El componente web se cerró de forma inesperada."));
    else if (exitCode != 0)
        setProperty("toolFailure",
                    QStringLiteral("El componente web terminó con un error (código %1).").arg(exitCode));
    // Calls the base class directly, as there is no helper left to stop. A dialog not yet shown is
    // closed from showEvent() instead, by way of ended_.
    if (isVisible()) QDialog::done(exitCode == 0 && exitStatus == QProcess::NormalExit ? Accepted : Rejected);
}

// The closing is put off with a zero timer because exec() shows the dialog before it enters its
// event loop; the timer fires once that loop is running and can be ended.
void WebHelperWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A helper that has already ended leaves nothing to wait for.
    if (ended_) QTimer::singleShot(0, this, [this] { QDialog::done(property("toolFailure").isValid() ? Rejected : Accepted); });
}

// Closing the stand-in closes the helper's window with it.
void WebHelperWindow::done(int result)
{
    stopHelper();
    QDialog::done(result);
}

// Disconnects first, so that finished() does not record a failure or close the dialog a second
// time while this waits. The helper gets three seconds to end by itself before it is killed, so
// the call can block for about six. A second call, from the destructor after done(), returns at
// once when the process has stopped.
void WebHelperWindow::stopHelper()
{
    if (!process_ || process_->state() == QProcess::NotRunning) return;
    // Ended by the program, not a failure of the helper.
    process_->disconnect(this);
    process_->terminate();
    if (!process_->waitForFinished(3000)) {
        process_->kill();
        process_->waitForFinished(3000);
    }
}

}  // namespace tolvex
