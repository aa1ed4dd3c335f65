// A fixed sweep of what every window of the menu shows: each field that takes
// typed text gets, in a fresh window, a series of ordinary, tiny and huge values,
// and each list of choices has each of its choices made; after each, the texts of
// the fields and labels that changed, and any message shown, are taken, as well as
// every field and every label with a digit as the window opens (the tables that a
// window only shows). The sweep is compared with the reference
// made on x86-64 (display_reference.tsv): a number that differs from it by more
// than one in its last digit, or any other text that differs, fails; numbers that
// differ by one in the last digit are listed (where the machine computes in
// another extended precision, such as the 128-bit long double of 64-bit ARM).
//
// TOLVEX_SWEEP_WRITE=<file> writes the sweep to <file> instead of comparing it
// (scripts/sweep-reference.sh).
#include "app/register_all.h"
#include "core/services.h"
#include "core/tool_registry.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tolvex::test {
namespace {

// Typed into every field, one after the other.
const char* const kValues[] = {"1", "12.5", "-3.75", "987654.321", "0.0007", "2.5E-12", "4.2E-300", "7.5E15", "1.5E300"};

std::string escaped(const QString& text)
{
    std::string out;
    for (char c : text.toStdString()) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

// One line of the sweep: the window, the field typed into and the value typed,
// then what each widget shows.
struct SweepLine {
    std::string key;                                   // command \t field \t value
    std::vector<std::pair<std::string, std::string>> shown;  // widget name, text
};

std::string widgetName(const QWidget* w, const char* kind, int index)
{
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    return std::string(kind) + std::to_string(index);
}

using Texts = std::vector<std::pair<std::string, std::string>>;

// Names made unique within a line: a name met again gets "#2", "#3"... (several
// messages, widgets of the same name).
Texts uniqueNames(Texts shown)
{
    std::map<std::string, int> seen;
    for (auto& [name, text] : shown) {
        const int n = ++seen[name];
        if (n > 1) name += '#' + std::to_string(n);
    }
    return shown;
}

// The fields and labels of a window by name, with their texts as it opens.
std::map<std::string, QString> openingTexts(QDialog* window)
{
    std::map<std::string, QString> texts;
    int index = 0;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) texts[widgetName(e, "edit", index++)] = e->text();
    index = 0;
    for (const QLabel* l : window->findChildren<QLabel*>()) texts[widgetName(l, "label", index++)] = l->text();
    return texts;
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// What a window shows as it opens: every field and every label with a digit.
Texts openingOf(QDialog* window)
{
    Texts shown;
    int index = 0;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>())
        shown.emplace_back(widgetName(e, "edit", index++), escaped(e->text()));
    index = 0;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        const std::string name = widgetName(l, "label", index++);
        if (hasDigit(l->text())) shown.emplace_back(name, escaped(l->text()));
    }
    return shown;
}

// What a window shows after a value or a choice: every field and label whose text
// is not the one it opened with, and the messages shown.
Texts shownBy(QDialog* window, const std::map<std::string, QString>& opening)
{
    Texts shown;
    int index = 0;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const std::string name = widgetName(e, "edit", index++);
        const auto was = opening.find(name);
        if (was == opening.end() || was->second != e->text()) shown.emplace_back(name, escaped(e->text()));
    }
    index = 0;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        const std::string name = widgetName(l, "label", index++);
        const auto was = opening.find(name);
        if (was == opening.end() || was->second != l->text()) shown.emplace_back(name, escaped(l->text()));
    }
    for (const MessageRequest& m : recorders().messages.shown) shown.emplace_back("message", escaped(m.text));
    recorders().messages.shown.clear();
    return shown;
}

class DisplaySweep : public GuiTest {
public:
    using GuiTest::showActive;
};

// The controls of a window that the sweep drives: fields that take typed text, and
// lists of choices (a closed combo box, a list), each by name.
struct Controls {
    std::vector<std::string> fields;
    std::vector<std::string> choices;
};

template <class W>
W* namedChild(QDialog* window, const std::string& wanted, const char* kind)
{
    int index = 0;
    for (W* w : window->findChildren<W*>())
        if (widgetName(w, kind, index++) == wanted) return w;
    return nullptr;
}

Controls controlsOf(QDialog* window)
{
    Controls c;
    int index = 0;
    for (const QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const std::string name = widgetName(e, "edit", index++);
        if (!e->isReadOnly() && e->isEnabled()) c.fields.push_back(name);
    }
    index = 0;
    for (const QComboBox* b : window->findChildren<QComboBox*>()) {
        const std::string name = widgetName(b, "combo", index++);
        if (!b->isEditable() && b->isEnabled()) c.choices.push_back(name);
    }
    index = 0;
    for (const QListWidget* l : window->findChildren<QListWidget*>()) {
        const std::string name = widgetName(l, "list", index++);
        if (l->isEnabled()) c.choices.push_back(name);
    }
    return c;
}

std::vector<SweepLine> Sweep()
{
    std::vector<SweepLine> lines;
    for (const QString& command : RegisteredTools()) {
        const ToolFactory factory = FindTool(command);
        Controls controls;
        try {
            std::unique_ptr<QDialog> probe(factory(nullptr));
            controls = controlsOf(probe.get());
        } catch (const std::exception&) {
            continue;  // a web window, whose helper program is not part of the sweep
        }
        const std::string prefix = command.toStdString() + '\t';
        const auto fresh = [&] {
            std::unique_ptr<QDialog> window(factory(nullptr));
            DisplaySweep::showActive(window.get());
            recorders().messages.shown.clear();
            return window;
        };
        {
            const auto window = fresh();
            lines.push_back({prefix + "-\tal abrir", uniqueNames(openingOf(window.get()))});
        }
        for (const std::string& name : controls.fields) {
            const auto window = fresh();
            const auto opening = openingTexts(window.get());
            QLineEdit* field = namedChild<QLineEdit>(window.get(), name, "edit");
            for (const char* value : kValues) {
                retype(field, localised(QString::fromLatin1(value)));
                lines.push_back({prefix + name + '\t' + value, uniqueNames(shownBy(window.get(), opening))});
            }
        }
        for (const std::string& name : controls.choices) {
            const auto window = fresh();
            const auto opening = openingTexts(window.get());
            QComboBox* box = namedChild<QComboBox>(window.get(), name, "combo");
            QListWidget* list = box ? nullptr : namedChild<QListWidget>(window.get(), name, "list");
            const int count = box ? box->count() : list->count();
            for (int i = 0; i < count; ++i) {
                if (box) box->setCurrentIndex(i);
                else list->setCurrentRow(i);
                lines.push_back({prefix + name + "\t#" + std::to_string(i), uniqueNames(shownBy(window.get(), opening))});
            }
        }
    }
    return lines;
}

std::string lineText(const SweepLine& line)
{
    std::string s = line.key;
    for (const auto& [name, text] : line.shown) s += '\t' + name + '=' + text;
    return s;
}

std::optional<SweepLine> parseLine(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
    if (parts.size() < 3) return std::nullopt;
    SweepLine line{parts[0] + '\t' + parts[1] + '\t' + parts[2], {}};
    for (size_t k = 3; k < parts.size(); ++k) {
        const size_t eq = parts[k].find('=');
        if (eq == std::string::npos) return std::nullopt;
        line.shown.emplace_back(parts[k].substr(0, eq), parts[k].substr(eq + 1));
    }
    return line;
}

// A number as displayed: sign, its digits as a whole number and the power of ten
// of the last one ("-1.25E3" is -125 at 10^1).
struct Shown {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

Shown parseNumber(const std::string& token)
{
    Shown n;
    size_t i = 0;
    if (token[i] == '-') {
        n.negative = true;
        ++i;
    }
    long decimals = 0;
    bool afterPoint = false;
    for (; i < token.size() && token[i] != 'E'; ++i) {
        if (token[i] == '.' || token[i] == ',') afterPoint = true;
        else {
            n.digits += token[i];
            if (afterPoint) ++decimals;
        }
    }
    const long e = i < token.size() ? std::stol(token.substr(i + 1)) : 0;
    n.exponent = e - decimals;
    return n;
}

// How far apart two displayed numbers are, in units of the finer last digit of
// the two; nullopt when farther than any count here can hold.
std::optional<__int128> unitsApart(const Shown& a, const Shown& b)
{
    const long finest = std::min(a.exponent, b.exponent);
    const auto scaled = [finest](const Shown& n) -> std::optional<__int128> {
        std::string digits = n.digits;
        digits.append(static_cast<size_t>(n.exponent - finest), '0');
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        if (digits.size() > 36) return std::nullopt;
        __int128 v = 0;
        for (char c : digits) v = v * 10 + (c - '0');
        return n.negative ? -v : v;
    };
    const auto x = scaled(a), y = scaled(b);
    if (!x || !y) return std::nullopt;
    const __int128 d = *x - *y;
    return d < 0 ? -d : d;
}

enum class Difference { None, ByOne, More };

// Texts differ by one when they have the same words around their numbers and
// every number pair is at most one unit of its last digit apart.
Difference compareTexts(const std::string& reference, const std::string& now)
{
    if (reference == now) return Difference::None;
    static const std::regex number(R"(-?[0-9]+([.,][0-9]+)?(E-?[0-9]+)?)");
    const auto split = [](const std::string& s) {
        std::vector<std::string> words, numbers;
        std::string rest;
        size_t last = 0;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it) {
            rest += s.substr(last, static_cast<size_t>(it->position()) - last) + '#';
            numbers.push_back(it->str());
            last = static_cast<size_t>(it->position() + it->length());
        }
        rest += s.substr(last);
        return std::make_pair(rest, numbers);
    };
    const auto [refWords, refNumbers] = split(reference);
    const auto [nowWords, nowNumbers] = split(now);
    if (refWords != nowWords || refNumbers.size() != nowNumbers.size()) return Difference::More;
    Difference worst = Difference::None;
    for (size_t k = 0; k < refNumbers.size(); ++k) {
        if (refNumbers[k] == nowNumbers[k]) continue;
        const auto apart = unitsApart(parseNumber(refNumbers[k]), parseNumber(nowNumbers[k]));
        if (!apart || *apart > 1) return Difference::More;
        if (*apart == 1) worst = Difference::ByOne;
    }
    return worst;
}

TEST_F(DisplaySweep, EveryWindowShowsTheDigitsOfTheReference)
{
    SetDecimalSeparator('.');
    RegisterAllTools();
    const std::vector<SweepLine> lines = Sweep();
    ASSERT_FALSE(lines.empty());

    if (const char* out = std::getenv("TOLVEX_SWEEP_WRITE")) {
        std::ofstream file(out);
        for (const SweepLine& line : lines) file << lineText(line) << '\n';
        ASSERT_TRUE(file.good()) << "no se pudo escribir " << out;
        std::cout << lines.size() << " lines written to " << out << '\n';
        return;
    }

    std::ifstream file(TOLVEX_SWEEP_REFERENCE);
    ASSERT_TRUE(file.good()) << "no reference at " << TOLVEX_SWEEP_REFERENCE;
    std::map<std::string, SweepLine> reference;
    for (std::string text; std::getline(file, text);) {
        const auto line = parseLine(text);
        ASSERT_TRUE(line) << "unreadable reference line: " << text;
        reference.emplace(line->key, *line);
    }

    const std::string regenerate = " (after a deliberate change, scripts/sweep-reference.sh writes the reference anew)";
    size_t compared = 0, byOne = 0;
    std::set<std::string> seen;
    for (const SweepLine& line : lines) {
        seen.insert(line.key);
        const auto it = reference.find(line.key);
        if (it == reference.end()) {
            ADD_FAILURE() << "not in the reference: " << line.key << regenerate;
            continue;
        }
        std::map<std::string, std::string> before(it->second.shown.begin(), it->second.shown.end());
        for (const auto& [name, text] : line.shown) {
            ++compared;
            const auto was = before.find(name);
            if (was == before.end()) {
                ADD_FAILURE() << line.key << ": " << name << " shows \"" << text << "\", not in the reference"
                              << regenerate;
                continue;
            }
            switch (compareTexts(was->second, text)) {
            case Difference::None:
                break;
            case Difference::ByOne:
                ++byOne;
                std::cout << "by one in the last digit: " << line.key << '\t' << name << "\t\"" << was->second
                          << "\" here \"" << text << "\"\n";
                break;
            case Difference::More:
                ADD_FAILURE() << line.key << ": " << name << " shows \"" << text << "\", the reference \""
                              << was->second << "\"" << regenerate;
                break;
            }
            before.erase(was);
        }
        for (const auto& [name, text] : before)
            ADD_FAILURE() << line.key << ": " << name << " (\"" << text << "\" in the reference) not shown" << regenerate;
    }
    for (const auto& [key, line] : reference)
        if (!seen.count(key)) ADD_FAILURE() << "in the reference but not swept: " << key << regenerate;
    std::cout << compared << " displayed values compared with the x86-64 reference, " << byOne
              << " differ by one in the last digit\n";
}

}  // namespace
}  // namespace tolvex::test
