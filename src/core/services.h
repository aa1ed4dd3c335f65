// The program's dealings with the outside world: message boxes, the general error
// report, the clipboard, the desktop's "open" verb, starting programs, file
// locations and keys posted to our own fields. The program installs the real Qt
// implementations; tests install recorders that capture what would have happened.
#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tolvex {

enum class MessageKind {
    Owned,        // a box owned by a window, with caption and icon
    Ownerless,    // a box with no owner window
    Plain,        // a plain dialog titled with the application title, OK only
    ErrorReport,  // the application's general error report
};

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    MessageKind kind = MessageKind::Owned;
    QPointer<QWidget> owner;
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the message modally and returns the user's answer.
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void setText(const QString& text) = 0;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a web page, a "mailto:" address or a file with the desktop's default
    // program. False when the desktop did not take it (no program for it, for one).
    virtual bool open(const QString& target) = 0;
    // Starts the program at an absolute path, never looked up on the search path and
    // never through a shell. If a copy we started earlier is still running, brings
    // it forward where the platform allows instead of starting another.
    virtual void startProgram(const QString& absolutePath) = 0;
};

class FileService {
public:
    virtual ~FileService() = default;
    virtual bool isExecutableFile(const QString& path) const = 0;
};

struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};

class KeyService {
public:
    virtual ~KeyService() = default;
    // Queues keystrokes for one of our own widgets: each arrives later, after the
    // current handler has returned, as a key press and release, `spacingMs` apart
    // (the first after `spacingMs` too). Nothing is sent to the system's input.
    virtual void post(QWidget* target, const QList<KeyStroke>& keys, int spacingMs) = 0;
};

// A request for the name of a file to save into.
struct SaveFileRequest {
    QPointer<QWidget> owner;
    QString caption;
    QString filter;         // e.g. "Mapa de bits (*.bmp)"
    QString defaultSuffix;  // added when the name typed has none
};

class SaveDialogService {
public:
    virtual ~SaveDialogService() = default;
    // Asks for a file to save into, in an existing folder, asking before an existing
    // file is overwritten. Returns the chosen path, or an empty text when cancelled.
    virtual QString askSaveFileName(const SaveFileRequest& request) = 0;
};

class FileWriteService {
public:
    virtual ~FileWriteService() = default;
    // Writes the whole file at once: either the new contents are in place, or the
    // file is as it was and no partial file is left. Returns an empty text on
    // success, otherwise the failure's own description.
    virtual QString writeFile(const QString& path, const QByteArray& contents) = 0;
};

// Metrics of the screen that shows a window: its logical pixels per inch and its
// width in pixels. Lengths drawn on screen depend on them.
class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual double pixelsPerInch(const QWidget* window) const = 0;
    virtual int screenWidth(const QWidget* window) const = 0;
};

struct Services {
    MessageService* messages = nullptr;
    ClipboardService* clipboard = nullptr;
    ShellService* shell = nullptr;
    FileService* files = nullptr;
    KeyService* keys = nullptr;
    SaveDialogService* saveDialog = nullptr;
    FileWriteService* fileWriter = nullptr;
    ScreenService* screen = nullptr;
};

// The services in force; the Qt implementations unless a test replaced them.
Services& services();
// Installs the Qt implementations (called once at start-up and by tests that want them).
void installQtServices();
// Installs the Qt save dialog and file writer (part of installQtServices).
void installQtFileServices();

// The application title, caption of plain dialogs and of the general error report.
QString applicationTitle();

// The decimal separator of the user's locale, read once at start-up; "," or ".".
char DecimalSeparator();
void SetDecimalSeparator(char separator);
void ReadDecimalSeparatorFromLocale();

// Shorthands for the three kinds of message box and the general error report.
MessageAnswer ShowOwnedBox(QWidget* owner, const QString& caption, const QString& text, MessageIcon icon,
                           MessageButtons buttons = MessageButtons::Ok);
MessageAnswer ShowOwnerlessBox(const QString& caption, const QString& text, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok);
void ShowPlainMessage(const QString& text);
void ReportError(const QString& text);

// Keystrokes of the numeric keypad for the digits of `digits`.
QList<KeyStroke> KeypadDigits(const QString& digits);

// The screen metrics in force: those a test installed in services().screen, or
// else the screen that shows the window.
ScreenService& screenMetrics();

}  // namespace tolvex
