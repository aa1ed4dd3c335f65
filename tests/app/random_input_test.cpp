// Every tool window of the menu, driven by a seeded random user: keys, pastes and
// clicks on its controls, through the real event path, with the recorders
// answering every message box. After each step no field shows an infinity or a
// not-a-number, the window is open or closed cleanly, and no handler has run away
// into endless recursion.
//
// Built with TOLVEX_REAL_MESSAGE_BOXES (the desktop lane), the boxes are the real
// ones, answered with their default button once shown, so that each runs its own
// event loop and takes the focus from the window as it does for a user.
//
// The keys a window posts to itself run on a clock of the test's (DrivenKeys): a
// moment passes on it after every step and, every 40th step, enough for the keys
// to arrive, so that the run goes at the machine's speed and a seed replays the
// same way every time.
//
// TOLVEX_RANDOM_STEPS sets the number of steps per window (a longer run),
// TOLVEX_RANDOM_SEED the seed, and TOLVEX_RANDOM_TOOL restricts the run to one
// command: a failure prints all three so that it can be replayed.
#include "app/Unidadpresentacion.h"
#include "support/driven_keys.h"
#include "support/message_box_closer.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <utility>

using namespace tolvex;
using namespace tolvex::test;

namespace {

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

int stepsPerWindow() { return envNumber("TOLVEX_RANDOM_STEPS", 300); }
std::uint64_t baseSeed()
{
    const QByteArray s = qgetenv("TOLVEX_RANDOM_SEED");
    return s.isEmpty() ? 20261215u : s.toULongLong();
}

// A seed of its own for each window, the same from run to run.
std::uint64_t windowSeed(const QString& command)
{
    std::uint64_t h = 1469598103934665603ull ^ baseSeed();
    for (QChar c : command) h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

// The web windows show pages through the web engine, which is not exercised here.
bool isWebWindow(const QString& command, const QWidget* window)
{
    if (command == QLatin1String("Conversoronline1")) return true;
    const QString name = window ? window->objectName() : QString();
    return name == QLatin1String("TFormBrowser") || name == QLatin1String("TFormPersonalizar");
}

// An infinity or a not-a-number written as a number: "inf", "-inf", "nan",
// "infinity", "1.#INF", but not words that merely begin so ("infinito").
const QRegularExpression& notANumberPattern()
{
    static const QRegularExpression re(
        QStringLiteral(R"((?:\d[.,]#(?:inf|qnan|snan|ind))|(?<![\p{L}\p{N}_])[-+]?(?:inf(?:inity)?|nan)(?![\p{L}\p{N}_]))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// What the user can read in a control.
QStringList shownTexts(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return {e->text()};
    if (auto* l = qobject_cast<QLabel*>(w)) return {l->text()};
    if (auto* t = qobject_cast<QTextEdit*>(w)) return {t->toPlainText()};
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return {t->toPlainText()};
    if (auto* c = qobject_cast<QComboBox*>(w)) return {c->currentText()};
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return {s->text()};
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        QStringList texts;
        const QAbstractItemModel* m = v->model();
        if (!m) return texts;
        const int rows = std::min(m->rowCount(v->rootIndex()), 400);
        const int columns = std::min(m->columnCount(v->rootIndex()), 20);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) texts << m->index(r, c, v->rootIndex()).data().toString();
        return texts;
    }
    return {};
}

// The pastes: huge and tiny numbers, letters, 400 digits, nothing.
const QStringList& pastes()
{
    static const QStringList list{
        QStringLiteral("1E308"),  QStringLiteral("-1.7976931348623157E308"), QStringLiteral("9E307"),
        QStringLiteral("1E-320"), QStringLiteral("4,9E-324"),  QStringLiteral("0.000000000000000000001"),
        QStringLiteral("abc"),    QStringLiteral("Tolvex ñandú"), QString(400, QLatin1Char('9')),
        QString(),                QStringLiteral("1,5"),       QStringLiteral("-"),
        QStringLiteral("E"),      QStringLiteral("  12  "),    QStringLiteral("1e999999"),
        QStringLiteral("-0"),
        QStringLiteral("12345678901234567890"), QStringLiteral("MCMXCIV"), QStringLiteral("7FFFFFFFFFFFFFFF"),
        QStringLiteral("\u0661\u0662"), QStringLiteral("1.5.5"), QStringLiteral("3\n4"),
    };
    return list;
}

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = "";
};

// Keys a user may press anywhere: digits, separators, "E", "-", letters and the
// editing and moving keys.
const std::vector<Key>& keys()
{
    static const std::vector<Key> list{
        {Qt::Key_0, {}, "0"}, {Qt::Key_1, {}, "1"}, {Qt::Key_2, {}, "2"}, {Qt::Key_3, {}, "3"},
        {Qt::Key_4, {}, "4"}, {Qt::Key_5, {}, "5"}, {Qt::Key_6, {}, "6"}, {Qt::Key_7, {}, "7"},
        {Qt::Key_8, {}, "8"}, {Qt::Key_9, {}, "9"}, {Qt::Key_9, {}, "9"}, {Qt::Key_0, {}, "0"},
        {Qt::Key_Period, {}, "."}, {Qt::Key_Comma, {}, ","}, {Qt::Key_Apostrophe, {}, "'"},
        {Qt::Key_E, Qt::ShiftModifier, "E"}, {Qt::Key_E, {}, "e"}, {Qt::Key_Minus, {}, "-"},
        {Qt::Key_Plus, {}, "+"}, {Qt::Key_A, {}, "a"}, {Qt::Key_X, {}, "x"}, {Qt::Key_M, Qt::ShiftModifier, "M"},
        {Qt::Key_I, Qt::ShiftModifier, "I"}, {Qt::Key_Space, {}, " "}, {Qt::Key_Ntilde, {}, "\xc3\xb1"},
        {Qt::Key_Backspace}, {Qt::Key_Backspace}, {Qt::Key_Delete}, {Qt::Key_Home}, {Qt::Key_End},
        {Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_PageDown},
        {Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return}, {Qt::Key_Enter},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Escape},
    };
    return list;
}

// How deep the stack may grow below a step before a handler counts as recursing
// without end; the ordinary chain of a keystroke uses a small part of it.
constexpr std::ptrdiff_t kRecursionBytes = 1024 * 1024;

class RandomUser {
public:
    RandomUser(QString command, ToolFactory factory, DrivenKeys& postedKeys)
        : command_(std::move(command)), factory_(std::move(factory)), postedKeys_(postedKeys),
          rng_(windowSeed(command_))
    {
    }

    ~RandomUser() { closeTool(); }

    // Plays the steps; the first failure ends the run and is returned.
    std::string run(int steps)
    {
        if (!open()) return "the window did not open";
        for (step_ = 1; step_ <= steps && failure_.empty(); ++step_) {
            char base = 0;
            stackBase_ = &base;
            try {
                playOneStep();
            } catch (const std::exception& e) {
                fail(std::string("an exception escaped a handler: ") + e.what());
            } catch (...) {
                fail("an exception escaped a handler");
            }
            stackBase_ = nullptr;
            if (failure_.empty()) checkAfterStep();
        }
        if (failure_.empty()) {
            closeTool();
            // Keys posted before the close arrive after it.
            postedKeys_.runOut();
        }
        return failure_;
    }

    std::string replayHint() const
    {
        std::ostringstream s;
        s << "TOLVEX_RANDOM_SEED=" << baseSeed() << " TOLVEX_RANDOM_TOOL=" << command_.toStdString()
          << " TOLVEX_RANDOM_STEPS=" << stepsPerWindow() << " (step " << step_ << ")";
        return s.str();
    }
    const std::vector<std::string>& log() const { return log_; }

private:
    bool open()
    {
        tool_ = factory_(&owner_);
        if (!tool_) return false;
        watchRecursion();
        tool_->show();
        tool_->activateWindow();
        if (!QTest::qWaitForWindowExposed(tool_)) return false;
        (void)QTest::qWaitForWindowActive(tool_);
        initial_.clear();
        for (QWidget* w : tool_->findChildren<QWidget*>()) initial_[w] = shownTexts(w);
        cancelNextSaveDialog();
        return true;
    }

    void closeTool()
    {
        if (tool_) {
            tool_->close();
            delete tool_.data();
        }
        recorders().messages.shown.clear();
    }

    // Every signal of a field that a handler answers reports how deep the stack has
    // grown since the step began.
    void watchRecursion()
    {
        const auto probe = [this] {
            char here = 0;
            if (stackBase_ && stackBase_ - &here > kRecursionBytes && failure_.empty())
                fail("a handler recursed without end (stack grew beyond 1 MB)");
        };
        for (auto* e : tool_->findChildren<QLineEdit*>()) QObject::connect(e, &QLineEdit::textChanged, tool_, probe);
        for (auto* c : tool_->findChildren<QComboBox*>())
            QObject::connect(c, &QComboBox::currentIndexChanged, tool_, probe);
        for (auto* b : tool_->findChildren<QAbstractButton*>()) QObject::connect(b, &QAbstractButton::toggled, tool_, probe);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    // Where the keyboard goes: an open drop-down list, else the focused control of
    // the window, else the window.
    QWidget* keyTarget() const
    {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        QWidget* f = QApplication::focusWidget();
        if (f && (f == tool_ || tool_->isAncestorOf(f))) return f;
        return tool_;
    }

    // The controls a user can reach: visible, enabled, taking the focus or clicks.
    std::vector<QWidget*> controls() const
    {
        std::vector<QWidget*> list;
        for (QWidget* w : tool_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(tool_) || !w->isEnabled()) continue;
            const bool clickable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) ||
                                   qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w);
            if (clickable || (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())) list.push_back(w);
        }
        return list;
    }

    void playOneStep()
    {
        const int roll = pick(100);
        if (roll < 60) pressKey();
        else if (roll < 70) paste();
        else if (roll < 95) click();
        else typeNumber();
        ProcessPendingEvents();
        // A moment passes, and now and then the time for keys the window posts to itself.
        postedKeys_.advance(step_ % 40 == 0 ? 350 : 1);
        if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(50)) popup->close();
    }

    void pressKey()
    {
        const Key& k = keys()[static_cast<size_t>(pick(static_cast<int>(keys().size())))];
        // Esc closes the window: now and then only, so that the window gets used.
        if (k.key == Qt::Key_Escape && !chance(10)) return;
        QWidget* target = keyTarget();
        note(QStringLiteral("key %1%2 into %3")
                 .arg(QString::fromUtf8(k.text),
                      k.text[0] ? QString() : QKeySequence(QKeyCombination(k.modifiers, Qt::Key(k.key))).toString(),
                      describe(target)));
        const QString text = QString::fromUtf8(k.text);
        if (k.modifiers & Qt::ControlModifier)
            QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.modifiers);
        else if (text.size() == 1 && text[0].unicode() < 128)
            QTest::keyClick(target, text[0].toLatin1());
        else if (!text.isEmpty())
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(k.key), text, k.modifiers);
        else
            QTest::keyClick(target, static_cast<Qt::Key>(k.key), k.modifiers);
    }

    void paste()
    {
        const QString& text = pastes()[pick(static_cast<int>(pastes().size()))];
        QWidget* target = keyTarget();
        note(QStringLiteral("paste \"%1\" into %2").arg(text.left(40), describe(target)));
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    void typeNumber()
    {
        static const char* numbers[] = {"1", "100", "1E308", "-5", "0,5", "0.5", "1E-300", "99999999999999999",
                                        "1E", "-1E-", "123,456"};
        const char* number = numbers[pick(static_cast<int>(std::size(numbers)))];
        QWidget* target = keyTarget();
        note(QStringLiteral("type %1 into %2").arg(QLatin1String(number), describe(target)));
        for (const char* c = number; *c && tool_ && tool_->isVisible(); ++c) QTest::keyClick(keyTarget(), *c);
    }

    void click()
    {
        const std::vector<QWidget*> list = controls();
        if (list.empty()) return;
        QWidget* w = list[static_cast<size_t>(pick(static_cast<int>(list.size())))];
        QPoint at = w->rect().center();
        QWidget* receiver = w;
        if (auto* bar = qobject_cast<QTabBar*>(w); bar && bar->count() > 0) {
            at = bar->tabRect(pick(bar->count())).center();
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            receiver = view->viewport();
            at = receiver->rect().center();
            if (QAbstractItemModel* m = view->model(); m && m->rowCount(view->rootIndex()) > 0) {
                const QModelIndex index = m->index(pick(m->rowCount(view->rootIndex())), 0, view->rootIndex());
                view->scrollTo(index);
                const QRect r = view->visualRect(index);
                if (r.isValid()) at = r.center();
            }
        } else if (qobject_cast<QLineEdit*>(w)) {
            at = QPoint(1 + pick(std::max(1, w->width() - 2)), w->height() / 2);
        }
        const bool twice = qobject_cast<QAbstractItemView*>(w) && chance(15);
        note(QStringLiteral("%1 %2").arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), describe(w)));
        if (twice) QTest::mouseDClick(receiver, Qt::LeftButton, {}, at);
        else QTest::mouseClick(receiver, Qt::LeftButton, {}, at);
    }

    // A save dialog opened by a random click is cancelled, as a user may do.
    static void cancelNextSaveDialog()
    {
        recorders().saveDialog.asked.clear();
        if (recorders().saveDialog.answers.empty()) recorders().saveDialog.answers.push_back(QString());
    }

    void checkAfterStep()
    {
        recorders().messages.shown.clear();
        cancelNextSaveDialog();
        if (!tool_) {
            fail("the window was destroyed while it ran");
            return;
        }
        if (!tool_->isVisible()) {
            // Closed by the user: it must be gone cleanly, with nothing modal left.
            if (QWidget* modal = QApplication::activeModalWidget())
                return fail("a modal window is left after the close: " + describe(modal).toStdString());
            closeTool();
            if (!open()) fail("the window did not open again");
            return;
        }
        for (QWidget* w : tool_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(tool_)) continue;
            const QStringList texts = shownTexts(w);
            const auto before = initial_.find(w);
            if (before != initial_.end() && before->second == texts) continue;
            for (const QString& t : texts) {
                if (notANumberPattern().match(t).hasMatch())
                    return fail(describe(w).toStdString() + " shows \"" + t.left(80).toStdString() + "\"");
            }
        }
    }

    static QString describe(QWidget* w)
    {
        if (!w) return QStringLiteral("(nothing)");
        QString name = w->objectName();
        if (name.isEmpty())
            if (auto* b = qobject_cast<QAbstractButton*>(w)) name = b->text();
        return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), name);
    }

    void note(const QString& what)
    {
        log_.push_back(std::to_string(step_) + ": " + what.toStdString());
        if (log_.size() > 12) log_.erase(log_.begin());
    }

    void fail(const std::string& what)
    {
        if (failure_.empty()) failure_ = what;
    }

    QString command_;
    ToolFactory factory_;
    DrivenKeys& postedKeys_;
    std::mt19937_64 rng_;
    QWidget owner_;
    QPointer<QDialog> tool_;
    std::map<QWidget*, QStringList> initial_;
    int step_ = 0;
    const char* stackBase_ = nullptr;
    std::string failure_;
    std::vector<std::string> log_;
};

// A dialog that is not one of ours (no message goes past the recorders) would
// wait for an answer forever: it is answered with Cancel.
class StrayDialogCloser {
public:
    StrayDialogCloser()
    {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
#ifdef TOLVEX_REAL_MESSAGE_BOXES
            // Message boxes are answered by the closer, with their default button.
            if (qobject_cast<QMessageBox*>(modal)) return;
#endif
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

class RandomInputTest : public GuiTest, public ::testing::WithParamInterface<QString> {
protected:
    static void SetUpTestSuite()
    {
        RegisterAllTools();
#ifdef TOLVEX_REAL_MESSAGE_BOXES
        // The real boxes; the recorders stay for the clipboard, shell, files, save
        // dialogs and screen.
        installQtServices();
        Recorders& r = recorders();
        Services& s = services();
        s.clipboard = &r.clipboard;
        s.shell = &r.shell;
        s.files = &r.files;
        s.saveDialog = &r.saveDialog;
        s.screen = &r.screen;
#endif
    }
    static void TearDownTestSuite() { services().messages = &recorders().messages; }
    void SetUp() override
    {
        GuiTest::SetUp();
        realKeys_ = std::exchange(services().keys, &postedKeys);
    }
    void TearDown() override
    {
        services().keys = realKeys_;
        GuiTest::TearDown();
    }
    DrivenKeys postedKeys;
    KeyService* realKeys_ = nullptr;
#ifdef TOLVEX_REAL_MESSAGE_BOXES
    MessageBoxCloser boxes;
#endif
};

TEST_P(RandomInputTest, NoInfinityNoRecursionAndACleanClose)
{
    const QString command = GetParam();
    const QByteArray only = qgetenv("TOLVEX_RANDOM_TOOL");
    if (!only.isEmpty() && command != QString::fromUtf8(only)) GTEST_SKIP() << "not the window asked for";
    if (WindowLeftOutOfThisBuild(command)) GTEST_SKIP() << "window left out of this build";
    ToolFactory factory = FindTool(command);
    ASSERT_TRUE(factory) << "no window for " << command.toStdString();
    if (isWebWindow(command, nullptr)) GTEST_SKIP() << "web window";
    {
        // The web windows are recognised by name too, whatever command opens them.
        std::unique_ptr<QDialog> probe(factory(nullptr));
        if (isWebWindow(command, probe.get())) GTEST_SKIP() << "web window";
    }

    StrayDialogCloser closer;
    RandomUser user(command, factory, postedKeys);
    const std::string failure = user.run(stepsPerWindow());
    if (!failure.empty()) {
        std::string steps;
        for (const std::string& s : user.log()) steps += "\n  " + s;
        ADD_FAILURE() << command.toStdString() << ": " << failure << "\nreplay: " << user.replayHint()
                      << "\nlast steps:" << steps;
    }
}

// The check must see every way a number prints as an infinity or a not-a-number,
// and none of the Spanish words that begin alike.
TEST(NotANumberPattern, NumbersAndNotWords)
{
    const std::pair<const char*, bool> cases[] = {
        {"inf", true},       {"-inf", true},           {"+INF", true},         {"Infinity", true},
        {"nan", true},       {"-nan", true},           {"NaN", true},          {"1.#INF", true},
        {"1,#QNAN", true},   {"-nan(ind)", true},      {"= inf m", true},      {"infinito", false},
        {"Información", false}, {"inferior", false},   {"Nanómetros", false},  {"ñandú", false},
        {"1E308", false},    {"", false},              {"nanómetro", false},   {"Infrarrojo", false},
    };
    for (const auto& [text, matches] : cases)
        EXPECT_EQ(notANumberPattern().match(QString::fromUtf8(text)).hasMatch(), matches) << text;
}

std::string CommandName(const ::testing::TestParamInfo<QString>& info)
{
    std::string name;
    for (QChar c : info.param) name += c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Menu, RandomInputTest, ::testing::ValuesIn(ToolCommandNames()), CommandName);

}  // namespace
