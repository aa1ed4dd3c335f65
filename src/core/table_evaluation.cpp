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

}  // namespace

std::optional<ShownTexts> ShownAfterTyping(const StandardConverterSetup& table, int field, const QString& typed)
{
    const auto unit = std::find_if(table.units.begin(), table.units.end(),
                                   [field](const StandardUnit& u) { return u.place.number == field; });
    if (unit == table.units.end() || !IsNumber(typed)) return std::nullopt;
    const int base = table.units.front().place.number;
    ShownTexts texts = Zeros(table.units);
    Values values;
    const StoredValues stored(base, std::cref(values));
    try {
        texts[field] = typed;
        values.stored[field] = ReadText(typed).value;
        // A field other than the base carries its value to the base, whose handler
        // writes every field but the typed one.
        if (field != base) {
            values.stored[base] = NarrowChecked(unit->toBase(values(field)));
            texts[base] = DisplayText(values(base), unit->baseDisplay);
        }
        if (table.overflowGuard && values(base) > ConverterWindow::OverflowLimit) return std::nullopt;
        for (const StandardUnit& u : table.units) {
            const int n = u.place.number;
            if (n == base || n == field) continue;
            const long double v = u.fromBase(stored);
            if (n == table.guard.number && v > table.guard.limit) return std::nullopt;
            values.stored[n] = NarrowChecked(v);
            texts[n] = DisplayText(values(n), u.display);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return texts;
}

std::optional<ShownTexts> ShownAfterTyping(const SharedHandlerSetup& table, int field, const QString& typed)
{
    const auto unit = std::find_if(table.units.begin(), table.units.end(),
                                   [field](const SharedUnit& u) { return u.place.number == field; });
    if (unit == table.units.end() || !IsNumber(typed)) return std::nullopt;
    const int base = table.base;
    ShownTexts texts = Zeros(table.units);
    Values values;
    const StoredValues stored(base, std::cref(values));
    try {
        texts[field] = typed;
        values.stored[field] = ReadText(typed).value;
        // The shared handler carries a typed value to the base field, whose handler
        // writes every field but the typed one, unrounded.
        if (field != base) {
            values.stored[base] = NarrowChecked(unit->toBase(values(field)));
            texts[base] = DisplayText(values(base), Plain);
        }
        for (const SharedUnit& u : table.units) {
            const int n = u.place.number;
            if (n == base || n == field) continue;
            if (u.copiesBaseText) {
                texts[n] = texts[base];
                continue;
            }
            values.stored[n] = NarrowChecked(u.fromBase(stored));
        }
        for (const SharedUnit& u : table.units) {
            const int n = u.place.number;
            if (n != base && n != field && !u.copiesBaseText) texts[n] = DisplayText(values(n), Plain);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return texts;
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
