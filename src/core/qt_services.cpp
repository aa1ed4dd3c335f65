// The real implementations of the outside-world services, on Qt.
#include "services.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <map>
#include <memory>

namespace tolvex {

namespace {

// Puts Qt behind the message, clipboard, shell, file and key interfaces. Installing them fills the
// shared services() table with pointers to function-local statics, and callers then reach them
// through that table. Message boxes block in a nested event loop until answered, while posted keys
// go through timers and the event queue and so arrive after the caller has returned.
QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

class QtMessageService : public MessageService {
public:
    MessageAnswer show(const MessageRequest& r) override
    {
        QWidget* owner = r.kind == MessageKind::Owned ? r.owner.data() : nullptr;
        QMessageBox box(toQtIcon(r.icon), r.caption, r.text, QMessageBox::NoButton, owner);
        if (r.buttons == MessageButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        box.setWindowModality(Qt::ApplicationModal);
        // The window that was active gets the activation back once the box is
        // closed. A window manager does that itself; without one the keyboard
        // focus would be left on no window, and no control would show it.
        const QPointer<QWidget> active = QApplication::activeWindow();
        const int result = box.exec();
        if (active && active->isVisible()) active->activateWindow();
        // Closing the box without choosing Yes counts as No.
        if (r.buttons == MessageButtons::YesNo) return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
        return MessageAnswer::Ok;
    }
};

class QtClipboardService : public ClipboardService {
public:
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

class QtShellService : public ShellService {
public:
    bool open(const QString& target) override { return QDesktopServices::openUrl(QUrl(target)); }

    void startProgram(const QString& absolutePath) override
    {
        // QProcess would look a bare name up on the search path, so anything but an absolute path
        // is dropped silently.
        if (!QFileInfo(absolutePath).isAbsolute()) return;
        auto& running = processes_[absolutePath];
        if (running && running->state() != QProcess::NotRunning) {
            // Still running: a desktop program cannot raise another's window on every
            // platform; starting a second copy is what must not happen.
            return;
        }
        // Reached with no entry yet or with a process that has ended or failed to start, so
        // replacing the object kills nothing.
        running = std::make_unique<QProcess>();
        running->setProgram(absolutePath);
        running->start();
    }

private:
    std::map<QString, std::unique_ptr<QProcess>> processes_;
};

class QtFileService : public FileService {
public:
    bool isExecutableFile(const QString& path) const override
    {
        const QFileInfo info(path);
        // Folders can carry the execute permission too, hence the isFile test.
        return info.isAbsolute() && info.isFile() && info.isExecutable();
    }
};

class QtKeyService : public KeyService {
public:
    void post(QWidget* target, const QList<KeyStroke>& keys, int spacingMs) override
    {
        QPointer<QWidget> guard(target);
        int delay = 0;
        for (const KeyStroke& k : keys) {
            // Delays add up to keep the keys in order: three keys at 50 ms fire at 50, 100 and 150
            // ms.
            delay += spacingMs;
            QTimer::singleShot(delay, qApp, [guard, k] {
                // The target may be destroyed before its timer fires; the remaining keys are then
                // discarded.
                if (!guard) return;
                // postEvent takes ownership of the event, which must therefore be on the heap.
                QCoreApplication::postEvent(guard, new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.text));
                QCoreApplication::postEvent(guard, new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers, k.text));
            });
        }
    }
};

}  // namespace

void installQtServices()
{
    static QtMessageService messages;
    static QtClipboardService clipboard;
    static QtShellService shell;
    static QtFileService files;
    static QtKeyService keys;
    // Overwrites the whole table, leaving saveDialog, fileWriter and screen null. The file
    // services must therefore be installed after this line, and screenMetrics() falls back to its
    // own Qt implementation.
    services() = Services{&messages, &clipboard, &shell, &files, &keys};
    installQtFileServices();
}

}  // namespace tolvex
