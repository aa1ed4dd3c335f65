// Window-test support: recorders for the outside world and typing helpers.
#pragma once

#include "core/services.h"
#include "support/wait_until.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tolvex::test {

class MessageRecorder : public MessageService {
public:
    MessageAnswer show(const MessageRequest& request) override;
    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;  // scripted answers; Ok / Yes when none is left
};

class ClipboardRecorder : public ClipboardService {
public:
    void setText(const QString& text) override { this->text = text; }
    QString text;
};

class ShellRecorder : public ShellService {
public:
    // Records the target; answers as a desktop with a program for it unless
    // `openFails` is set, as on a desktop with none.
    bool open(const QString& target) override
    {
        opened.push_back(target);
        return !openFails;
    }
    void startProgram(const QString& absolutePath) override { started.push_back(absolutePath); }
    bool openFails = false;
    std::vector<QString> opened;
    std::vector<QString> started;
};

class FakeFiles : public FileService {
public:
    bool isExecutableFile(const QString& path) const override;
    std::vector<QString> executables;
};

// Answers save dialogs with scripted paths (an empty one cancels); a dialog with
// no answer left fails the test.
class SaveDialogRecorder : public SaveDialogService {
public:
    QString askSaveFileName(const SaveFileRequest& request) override;
    std::vector<SaveFileRequest> asked;
    std::deque<QString> answers;
};

// A file writer that fails every write with a given description, as a full disk
// does; the real writer (the Qt one) stays in force unless a test installs this.
class FailingFileWriter : public FileWriteService {
public:
    explicit FailingFileWriter(QString failure) : failure(std::move(failure)) {}
    QString writeFile(const QString& path, const QByteArray&) override
    {
        attempted.push_back(path);
        return failure;
    }
    QString failure;
    std::vector<QString> attempted;
};

// Whether a menu command's window is left out of this build: the web command's
// where the web helper is not built (the sanitizer build). A test target that
// opens the menu's windows is compiled with TOLVEX_HAVE_WEB where it is built.
inline bool WindowLeftOutOfThisBuild(const QString& command)
{
#ifdef TOLVEX_HAVE_WEB
    Q_UNUSED(command);
    return false;
#else
    return command == QLatin1String("Conversoronline1");
#endif
}

// A screen of fixed metrics; each test starts with 96 pixels per inch, 800 pixels wide.
class FakeScreen : public ScreenService {
public:
    double pixelsPerInch(const QWidget*) const override { return ppi; }
    int screenWidth(const QWidget*) const override { return width; }
    double ppi = 96.0;
    int width = 800;
};

struct Recorders {
    MessageRecorder messages;
    ClipboardRecorder clipboard;
    ShellRecorder shell;
    FakeFiles files;
    SaveDialogRecorder saveDialog;
    FakeScreen screen;
};

// The recorders in force for the whole test program (installed by the test main).
Recorders& recorders();

// Base of window tests: fresh recorders for each test; the test fails on any
// message that it did not take with takeMessages().
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MessageRequest> takeMessages();
    // Shows the window and makes it the active window, so that its fields can hold
    // the keyboard focus.
    static void showActive(QWidget* window);
};

// Gives the field the focus and types the keys one by one, as a user does.
void typeInto(QWidget* field, const QString& keys);
// Selects the whole text of the focused field, then types the keys over it.
void retype(QWidget* field, const QString& keys);
// The names of `count` widgets met by pressing Tab from `first` ("Edit<n>", or a
// button's caption).
std::vector<QString> tabOrderFrom(QWidget* first, int count);
// The text with "." replaced by the decimal separator in force.
QString localised(QString text);

// A test of one window: a fresh window, shown and active, for every test.
template <class Window>
class OneWindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        open();
    }
    void TearDown() override
    {
        window.reset();
        GuiTest::TearDown();
    }
    // Replaces the window with a fresh one, as a new opening from the menu would.
    void open()
    {
        window = std::make_unique<Window>();
        showActive(window.get());
    }
    std::unique_ptr<Window> window;
};

// A converter window test run once with "." and once with "," as the decimal
// separator (see TOLVEX_WITH_BOTH_SEPARATORS).
template <class Window>
class WindowTest : public OneWindowTest<Window>, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDecimalSeparator(this->GetParam());
        this->open();
    }
    // The unit field "Edit<n>" and its text.
    auto* edit(int n) const { return this->window->field(n); }
    QString text(int n) const { return edit(n)->text(); }
    // Each field shows its expected text, written with "." for the separator.
    void expectTexts(const std::map<int, QString>& expected, const QString& context = {}) const
    {
        for (const auto& [n, t] : expected)
            EXPECT_EQ(text(n), localised(t)) << "Edit" << n << " after " << context.toStdString();
    }
    // Waits until the field shows `expected` (written with "." for the separator):
    // for what the window types into itself later.
    ::testing::AssertionResult showsSoon(int n, const char* expected) const
    {
        const QString want = localised(QString::fromUtf8(expected));
        if (WaitUntil([&] { return text(n) == want; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "Edit" << n << " shows \"" << text(n).toStdString() << "\", not \"" << want.toStdString() << "\"";
    }
    // No unit field shows an infinity or a not-a-number.
    void expectNoInfinityShown() const
    {
        for (int i = 1; this->window->field(i); ++i) {
            EXPECT_FALSE(text(i).contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << "Edit" << i;
            EXPECT_FALSE(text(i).contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << "Edit" << i;
        }
    }
    // Every unit field, Edit1 up to the last, is empty.
    bool allEmpty() const
    {
        for (int i = 1; this->window->field(i); ++i)
            if (!text(i).isEmpty()) return false;
        return true;
    }
};

inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info)
{
    return info.param == '.' ? "point" : "comma";
}

}  // namespace tolvex::test

// Runs a WindowTest suite with both decimal separators.
#define TOLVEX_WITH_BOTH_SEPARATORS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite, ::testing::Values('.', ','), ::tolvex::test::SeparatorName)
