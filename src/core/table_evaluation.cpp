#include "table_evaluation.h"

#include "number_rules.h"
#include "numeric_edit.h"
#include "services.h"

#include <algorithm>
#include <stdexcept>

namespace tolvex {

namespace {

// The stored values of a window without widgets: 0 until written.
struct Values {
    std::map<int, double> stored;
    double operator()(int number) const
    {
        const auto it = stored.find(number);
        return it == stored.end() ? 0.0 : it->second;
    }
};

struct NotShown : std::runtime_error {
    NotShown() : std::runtime_error("the window answers with a message") {}
};

template <class Units>
ShownTexts Zeros(const Units& units)
{
    ShownTexts texts;
    for (const auto& u : units) texts[u.place.number] = QStringLiteral("0");
    return texts;
}

// A network run on plain values: the window's steps with its hooks answered as the
// window answers a number within its limits.
class PlainHost : public LinkHost {
public:
    PlainHost(const LinkNetwork& network, const std::vector<UnitPlacement>& units, int typed)
        : network_(network), typed_(typed), flags_(static_cast<size_t>(network.flags), false)
    {
        for (const UnitPlacement& u : units) texts[u.number] = QStringLiteral("0");
    }

    // One key typed: a new update in the typed field, then its text changes.
    void type(const QString& text)
    {
        std::fill(flags_.begin(), flags_.end(), false);
        propagating_ = false;
        active_ = typed_;
        showText(typed_, text);
    }

    ShownTexts texts;

private:
    QString fieldText(int field) const override
    {
        const auto it = texts.find(field);
        return it == texts.end() ? QString() : it->second;
    }
    double storedValue(int field) const override { return values_(field); }
    void store(int field, double value) override { values_.stored[field] = value; }
    void showText(int field, const QString& text) override
    {
        QString& shown = texts[field];
        if (shown == text) return;
        shown = text;
        RunHandler(network_, *this, field);
    }
    int activeField() const override { return active_; }
    void setActiveField(int field) override { active_ = field; }
    bool typedIn(int field) const override { return field == typed_; }
    bool flag(int number) const override
    {
        return number == PropagatingFlag ? propagating_ : static_cast<bool>(flags_.at(static_cast<size_t>(number)));
    }
    void setFlag(int number, bool on) override
    {
        if (number == PropagatingFlag) propagating_ = on;
        else flags_.at(static_cast<size_t>(number)) = on;
    }
    bool checkField(int field) override
    {
        return CheckNumericText(ToNumericText(fieldText(field)), DecimalSeparator()) == tsComplete;
    }
    bool readStep(int field) override
    {
        const ConvertResult r = ReadText(fieldText(field));
        if (!r.ok()) throw NotShown();
        store(field, r.value);
        return true;
    }
    bool guardStep(int) override { return true; }
    void failedLink(int, const Link&) override { throw NotShown(); }
    int& depthIn(int field) override { return depths_[field]; }

    const LinkNetwork& network_;
    int typed_;
    std::vector<bool> flags_;
    bool propagating_ = false;
    int active_ = 0;
    Values values_;
    std::map<int, int> depths_;
};

bool IsNumber(const QString& typed) { return ReadText(typed).ok(); }

// The typing stops: no texts to tell (the window answers with a message, or a key
// of the text is one the field drops).
struct Stopped {
    QString message;  // the window's own message, when it is known here
};

// What a window of fields keeps while a text is typed, key by key: the texts and
// stored values of its fields, the field an update starts in and the flag of the
// base handler's run.
class Fields {
public:
    QString& text(int n) { return texts_[n]; }
    double value(int n) const { return values_(n); }
    void setValue(int n, double v) { values_.stored[n] = v; }
    // Narrowed as the window stores it; beyond the double range the window's handler
    // stops with a failure report.
    void store(int n, long double v) { setValue(n, NarrowChecked(v)); }
    double parse(int n)
    {
        const ConvertResult r = ReadText(texts_[n]);
        if (!r.ok()) throw Stopped{};
        return r.value;
    }
    // A complete number; an empty field would empty the window, which typing a
    // number never leaves.
    bool checked(int n)
    {
        switch (CheckNumericText(ToNumericText(texts_[n]), DecimalSeparator())) {
        case tsEmpty: throw Stopped{};
        case tsIncomplete: return false;
        case tsComplete: break;
        }
        return true;
    }
    // The field's text once `key` is typed, through the field's filter; the first key
    // replaces the whole text, selected. A key the filter drops or changes stops.
    QString keyed(int n, char key, bool first)
    {
        const std::string current = first ? std::string() : ToNumericText(texts_[n]);
        const KeyTarget target{current, static_cast<int>(current.size()), 0};
        const FilterResult r = FilterNumericKey(static_cast<unsigned char>(key), target, DecimalSeparator());
        if (r.key != static_cast<unsigned char>(key)) throw Stopped{};
        return QString::fromStdString(current) + QLatin1Char(key);
    }
    const ShownTexts& texts() const { return texts_; }
    const Values& values() const { return values_; }

    int active = 0;
    bool propagating = false;

private:
    ShownTexts texts_;
    Values values_;
};

// A base-field window (StandardConverter) typed into, key by key: each key starts
// an update in the typed field and runs its handler, whose writes run the written
// fields' handlers only when they change a field's text.
class StandardRun {
public:
    StandardRun(const StandardConverterSetup& table, int typed)
        : s_(table), base_(table.units.front().place.number), typed_(typed),
          stored_(base_, std::cref(fields_.values()))
    {
        for (const StandardUnit& u : s_.units) fields_.text(u.place.number) = QStringLiteral("0");
        fields_.active = base_;
    }

    ShownTexts type(const QString& text)
    {
        bool first = true;
        for (const QChar c : text) {
            if (!s_.keyDownOnlyForDelete) activate();
            if (s_.keyPressActivates) activate();
            fields_.text(typed_) = fields_.keyed(typed_, static_cast<char>(c.unicode()), first);
            first = false;
            change(typed_);  // a typed key runs the handler, whatever the text
        }
        return fields_.texts();
    }

private:
    const StandardUnit* unit(int n) const
    {
        for (const StandardUnit& u : s_.units)
            if (u.place.number == n) return &u;
        return nullptr;
    }
    void activate()
    {
        fields_.propagating = false;
        fields_.active = typed_;
    }
    void write(int n, const QString& text)
    {
        if (fields_.text(n) == text) return;
        fields_.text(n) = text;
        change(n);
    }
    void writeValue(int n, long double v, Display display)
    {
        fields_.store(n, v);
        write(n, DisplayText(fields_.value(n), display));
    }
    void change(int n)
    {
        if (n == base_) baseChange();
        else unitChange(*unit(n));
    }
    void unitChange(const StandardUnit& u)
    {
        const int n = u.place.number;
        if (!fields_.checked(n)) return;
        if (n == typed_) fields_.setValue(n, fields_.parse(n));
        if (fields_.active == base_ || fields_.propagating) return;
        writeValue(base_, u.toBase(fields_.value(n)), u.baseDisplay);
    }
    void baseChange()
    {
        if (fields_.propagating) return;
        fields_.propagating = true;
        if (!fields_.checked(base_)) return;
        if (typed_ == base_) fields_.setValue(base_, fields_.parse(base_));
        if (s_.overflowGuard && fields_.value(base_) > ConverterWindow::OverflowLimit)
            throw Stopped{ConverterWindow::OverflowMessage()};
        for (const StandardUnit& u : s_.units) {
            const int n = u.place.number;
            if (n == base_ || n == fields_.active) continue;
            if (n == s_.guard.number && u.fromBase(stored_) > s_.guard.limit)
                throw Stopped{};  // its message is the window's own code
            writeValue(n, u.fromBase(stored_), u.display);
        }
    }

    const StandardConverterSetup& s_;
    int base_;
    int typed_;
    Fields fields_;
    StoredValues stored_;
};

// A window whose fields share one change handler (SharedHandlerConverter), typed
// into key by key in the same way.
class SharedRun {
public:
    SharedRun(const SharedHandlerSetup& table, int typed)
        : s_(table), typed_(typed), stored_(table.base, std::cref(fields_.values()))
    {
        bool hasFirst = false;
        for (const SharedUnit& u : s_.units) {
            fields_.text(u.place.number) = s_.startsEmpty ? QString() : QStringLiteral("0");
            hasFirst = hasFirst || u.place.number == 1;
        }
        fields_.active = hasFirst ? 1 : s_.base;
    }

    ShownTexts type(const QString& text)
    {
        bool first = true;
        for (const QChar c : text) {
            fields_.propagating = false;  // the key press starts the update in its field
            fields_.active = typed_;
            fields_.text(typed_) = fields_.keyed(typed_, static_cast<char>(c.unicode()), first);
            first = false;
            change(typed_);
        }
        return fields_.texts();
    }

private:
    const SharedUnit* unit(int n) const
    {
        for (const SharedUnit& u : s_.units)
            if (u.place.number == n) return &u;
        return nullptr;
    }
    void write(int n, const QString& text)
    {
        if (fields_.text(n) == text) return;
        fields_.text(n) = text;
        change(n);
    }
    void change(int n)
    {
        if (n == s_.base) baseChange();
        else if (s_.reading == SharedHandlerSetup::Reading::TypingField) changeTyping(n);
        else changeByPosition(n);
    }
    void changeTyping(int n)
    {
        if (!fields_.checked(n)) return;
        const SharedUnit* u = typed_ != s_.base ? unit(typed_) : nullptr;
        if (!u) return;  // typing in the base: the shared handler leaves the base alone
        const double v = fields_.parse(typed_);
        fields_.setValue(typed_, v);
        fields_.store(s_.base, u->toBase(v));
        write(s_.base, DisplayText(fields_.value(s_.base), Plain));
    }
    void changeByPosition(int n)
    {
        if (n != typed_ || !fields_.checked(n)) return;
        const double v = fields_.parse(n);
        if (v > s_.largestTyped) throw Stopped{};  // the window's "Número muy grande." box
        fields_.store(s_.base, unit(n)->toBase(v));
        write(s_.base, DisplayText(fields_.value(s_.base), Plain));
    }
    void baseChange()
    {
        if (fields_.propagating) return;
        fields_.propagating = true;
        if (!fields_.checked(s_.base)) return;
        if (typed_ == s_.base) fields_.setValue(s_.base, fields_.parse(s_.base));
        // Every stored value first, then the texts, as the window writes them.
        std::vector<const SharedUnit*> written;
        for (const SharedUnit& u : s_.units) {
            const int n = u.place.number;
            if (n == s_.base || n == fields_.active) continue;
            if (!u.copiesBaseText) fields_.store(n, u.fromBase(stored_));
            written.push_back(&u);
        }
        for (const SharedUnit* u : written) {
            const int n = u->place.number;
            write(n, u->copiesBaseText ? fields_.text(s_.base) : DisplayText(fields_.value(n), Plain));
        }
    }

    const SharedHandlerSetup& s_;
    int typed_;
    Fields fields_;
    StoredValues stored_;
};

template <class Run, class Setup>
std::optional<ShownTexts> Typed(const Setup& table, int field, const QString& typed, QString* message)
{
    if (message) message->clear();
    const bool known = std::any_of(table.units.begin(), table.units.end(),
                                   [field](const auto& u) { return u.place.number == field; });
    if (!known || !IsNumber(typed) || table.units.empty()) return std::nullopt;
    try {
        Run run(table, field);
        return run.type(typed);
    } catch (const Stopped& stop) {
        if (message) *message = stop.message;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShownTexts> ShownAfterTyping(const StandardConverterSetup& table, int field, const QString& typed,
                                           QString* message)
{
    return Typed<StandardRun>(table, field, typed, message);
}

std::optional<ShownTexts> ShownAfterTyping(const SharedHandlerSetup& table, int field, const QString& typed,
                                           QString* message)
{
    return Typed<SharedRun>(table, field, typed, message);
}

std::optional<ShownTexts> ShownAfterTyping(const LinkNetwork& network, const std::vector<UnitPlacement>& units,
                                           int field, const QString& typed)
{
    const bool known = std::any_of(units.begin(), units.end(), [field](const UnitPlacement& u) { return u.number == field; });
    if (!known || !IsNumber(typed)) return std::nullopt;
    PlainHost host(network, units, field);
    try {
        for (qsizetype keys = 1; keys <= typed.size(); ++keys) host.type(typed.left(keys));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return host.texts;
}

}  // namespace tolvex
