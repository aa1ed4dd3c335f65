// Window-test support: recorders for the outside world and typing helpers.
#pragma once

#include "core/services.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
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
    void open(const QString& target) override { opened.push_back(target); }
    void startProgram(const QString& absolutePath) override { started.push_back(absolutePath); }
    std::vector<QString> opened;
    std::vector<QString> started;
};

class FakeFiles : public FileService {
public:
    bool isExecutableFile(const QString& path) const override;
    std::vector<QString> executables;
};

struct Recorders {
    MessageRecorder messages;
    ClipboardRecorder clipboard;
    ShellRecorder shell;
    FakeFiles files;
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

// A window test run once with "." and once with "," as the decimal separator: a
// fresh window, shown and active, for every test.
template <class Window>
class WindowTest : public GuiTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDecimalSeparator(GetParam());
        window = std::make_unique<Window>();
        showActive(window.get());
    }
    void TearDown() override
    {
        window.reset();
        GuiTest::TearDown();
    }
    // The text of the unit field "Edit<n>".
    QString text(int n) const { return window->field(n)->text(); }
    std::unique_ptr<Window> window;
};

inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info)
{
    return info.param == '.' ? "point" : "comma";
}

// Gives the field the focus and types the keys one by one, as a user does.
void typeInto(QWidget* field, const QString& keys);
// Selects the whole text of the focused field, then types the keys over it.
void retype(QWidget* field, const QString& keys);
// The text with "." replaced by the decimal separator in force.
QString localised(QString text);

}  // namespace tolvex::test

// Runs a WindowTest suite with both decimal separators.
#define TOLVEX_WITH_BOTH_SEPARATORS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite, ::testing::Values('.', ','), ::tolvex::test::SeparatorName)
