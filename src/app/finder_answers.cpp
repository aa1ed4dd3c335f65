#include "finder_answers.h"

#include "core/converter_core.h"
#include "core/number_rules.h"
#include "core/numeric_edit.h"
#include "core/services.h"
#include "core/table_evaluation.h"
#include "core/tool_registry.h"
#include "health/clinic_rules.h"
#include "historic/andalucia_rules.h"
#include "historic/valencia_rules.h"
#include "linear/graphic_rules.h"
#include "linear/graphic_units.h"
#include "unit_finder.h"
#include "numeration/angle_rules.h"
#include "numeration/base_rules.h"
#include "numeration/integer_text.h"
#include "numeration/roman_rules.h"
#include "numeration/words_rules.h"
#include "core/extended.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace tolvex {

namespace {

// The guards that windows set in their classes' own code (the time window's
// elemental unit, the prefixes' limit, the flow, filtration, data and power
// limits, the linked windows' recoveries) all lie above this: beyond it the finder
// gives no number rather than guess which guard answers and how.
constexpr double kBelowEveryOwnGuard = 1e200;

// The typing stops: the finder has no number (a key the field drops, a value
// beyond kBelowEveryOwnGuard or the double range).
struct NoNumber {};

[[noreturn]] void NoAnswer() { throw NoNumber{}; }

// What every simulated window keeps: the texts and stored values of its fields,
// the field an update starts in and the flag of the base handler's run.
class FieldState {
public:
    explicit FieldState(double ownGuard) : ownGuard_(ownGuard) {}

    QString& text(int n) { return texts_[n]; }
    double value(int n) const
    {
        const auto v = values_.find(n);
        return v == values_.end() ? 0.0 : v->second;
    }
    void setValue(int n, double v)
    {
        if (std::fabs(v) > ownGuard_) NoAnswer();
        values_[n] = v;
    }
    // Narrowed as a window stores it; a value beyond the double range stops the
    // window's handler with a failure report, so the finder has no number.
    void store(int n, Extended v)
    {
        double narrowed = 0;
        try {
            narrowed = NarrowChecked(v);
        } catch (const ArithmeticOverflow&) {
            NoAnswer();
        }
        setValue(n, narrowed);
    }
    double parse(int n)
    {
        const ConvertResult r = ReadText(texts_[n]);
        if (!r.ok()) NoAnswer();
        return r.value;
    }
    NumericTextState check(int n) const
    {
        const auto t = texts_.find(n);
        return CheckNumericText(ToNumericText(t == texts_.end() ? QString() : t->second), DecimalSeparator());
    }
    // A complete number; an empty field would empty the window, which typing a
    // number never leaves.
    bool checked(int n) const
    {
        switch (check(n)) {
        case tsEmpty: NoAnswer();
        case tsIncomplete: return false;
        case tsComplete: break;
        }
        return true;
    }
    const std::map<int, QString>& texts() const { return texts_; }

    // The key as the field's filter lets it in; a key it drops or changes would
    // not type the number, so there is no answer.
    QString keyed(int n, char key, bool first)
    {
        const std::string current = first ? std::string() : ToNumericText(texts_[n]);
        const KeyTarget target{current, static_cast<int>(current.size()), 0};
        const FilterResult r = FilterNumericKey(static_cast<unsigned char>(key), target, DecimalSeparator());
        if (r.key != static_cast<unsigned char>(key)) NoAnswer();
        return QString::fromStdString(current) + QLatin1Char(key);
    }

    int active = 0;
    bool propagating = false;

private:
    std::map<int, QString> texts_;
    std::map<int, double> values_;
    double ownGuard_;
};

// The plane angles window: radians (Edit1) and degrees (Edit2) are its hubs, and
// a number typed into either writes every other unit through the angle rules as
// the window's handlers do. Its fields take digits and one separator only.
class AngleTable : public TableWindow {
public:
    int baseField() const override { return 1; }
    bool hasField(int number) const override { return number >= 1 && number <= 7; }

    TypedOutcome type(int field, const std::string& keys) const override
    {
        using namespace angles;
        if ((field != 1 && field != 2) || keys.empty()) return {};
        int separators = 0;
        for (const char c : keys) {
            if (c == DecimalSeparator()) ++separators;
            else if (c < '0' || c > '9') return {};
        }
        if (separators > 1 || keys.back() == DecimalSeparator()) return {};
        const ConvertResult typed = ConvertText(keys, DecimalSeparator());
        if (!typed.ok()) return {};
        constexpr Display D6 = Rounded(6);
        constexpr Display D5 = Rounded(5);
        TypedOutcome out{TypedOutcome::Kind::Shown, {}, {}};
        try {
            FieldState state(kBelowEveryOwnGuard);
            const auto show = [&](int n, Extended v, Display d) {
                state.store(n, v);
                out.texts[n] = DisplayText(state.value(n), d);
            };
            out.texts[field] = QString::fromStdString(keys);
            state.setValue(field, typed.value);
            if (field == 2) show(1, RadiansFromDegrees(typed.value), Plain);
            else show(2, DegreesFromRadians(typed.value), Plain);
            const double radians = state.value(1);
            const double degrees = state.value(2);
            show(3, static_cast<Extended>(degrees) * 60, D6);
            show(4, static_cast<Extended>(degrees) * 3600, D6);
            const DmsSplit split = SplitDegrees(degrees);
            show(10, split.seconds, D5);
            show(9, split.minutes, Plain);
            show(8, split.degrees, Plain);
            show(5, GonFromRadians(radians), D6);
            show(6, TurnsFromRadians(radians), D6);
            show(7, RightAnglesFromRadians(radians), D6);
        } catch (const NoNumber&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
        return out;
    }
};

// A converter answered through its declaration: its table told by `shown`, the
// base guard's message by `guardMessage`. The windows' own guards (in their
// classes' code) all lie beyond kBelowEveryOwnGuard, so there is no number past it.
class DeclaredTable : public TableWindow {
public:
    explicit DeclaredTable(const ToolDeclaration& tool) : command_(tool.command)
    {
        for (const UnitPlacement& u : tool.units()) fields_.push_back(u.number);
        base_ = tool.quantityUnit ? tool.quantityUnit : (fields_.empty() ? 0 : fields_.front());
    }
    int baseField() const override { return base_; }
    bool hasField(int number) const override
    {
        return std::find(fields_.begin(), fields_.end(), number) != fields_.end();
    }
    TypedOutcome type(int field, const std::string& keys) const override
    {
        if (!hasField(field) || keys.empty()) return {};
        try {
            // Every key as the field's filter lets it in.
            FieldState state(kBelowEveryOwnGuard);
            bool first = true;
            for (const char key : keys) {
                state.text(field) = state.keyed(field, key, first);
                first = false;
            }
            // Looked up each time: the registry may have grown or been declared again.
            const ToolDeclaration* tool = FindDeclaredTool(command_);
            if (!tool || !tool->shown) return {};
            const QString typed = QString::fromStdString(keys);
            const std::optional<ShownTexts> shown = tool->shown(field, typed);
            if (!shown) {
                const QString message = tool->guardMessage ? tool->guardMessage(field, typed) : QString();
                if (message.isEmpty()) return {};
                return {TypedOutcome::Kind::Message, message, {}};
            }
            if (std::fabs(state.parse(field)) > kBelowEveryOwnGuard) return {};
            for (const auto& [n, text] : *shown) {
                if (text.isEmpty()) continue;
                const ConvertResult r = ReadText(text);
                if (!r.ok() || std::fabs(r.value) > kBelowEveryOwnGuard) return {};
            }
            return {TypedOutcome::Kind::Shown, {}, *shown};
        } catch (const NoNumber&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    QString command_;
    std::vector<int> fields_;
    int base_ = 0;
};

// The old Valencian measures: each group of units has its base field, into which
// a unit typed carries its value by its size, and whose handler writes every unit
// of the group by the group's forward chain (valencia_rules), as the window does.
class ValenciaTable : public TableWindow {
public:
    int baseField() const override { return 1; }
    int baseFieldOf(int field) const override
    {
        const valencia::Group* g = valencia::GroupOfField(field);
        return g ? g->baseField : baseField();
    }
    bool hasField(int number) const override { return valencia::GroupOfField(number) != nullptr; }

    TypedOutcome type(int field, const std::string& keys) const override
    {
        if (!hasField(field) || keys.empty()) return {};
        Run run(field);
        try {
            run.typeKeys(keys);
        } catch (const NoNumber&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
        return {TypedOutcome::Kind::Shown, {}, run.state.texts()};
    }

private:
    struct Run {
        explicit Run(int typed) : typed(typed), state(std::numeric_limits<double>::infinity())
        {
            for (const valencia::Group& g : valencia::Groups()) {
                state.text(g.baseField) = QStringLiteral("0");
                for (const valencia::Unit& u : g.units) state.text(u.field) = QStringLiteral("0");
            }
            state.active = 1;
        }
        void typeKeys(const std::string& keys)
        {
            bool first = true;
            for (const char key : keys) {
                state.propagating = false;  // the key press starts an update in its field
                state.active = typed;
                state.text(typed) = state.keyed(typed, key, first);
                first = false;
                change(typed);
            }
        }
        void write(int n, const QString& text)
        {
            if (state.text(n) == text) return;
            state.text(n) = text;
            change(n);
        }
        void change(int n)
        {
            const valencia::Group& g = *valencia::GroupOfField(n);
            if (n == g.baseField) baseChange(g);
            else unitChange(g, n);
        }
        void baseChange(const valencia::Group& g)
        {
            if (state.propagating) return;
            state.propagating = true;
            if (!state.checked(g.baseField)) return;
            if (typed == g.baseField) state.setValue(g.baseField, state.parse(g.baseField));
            const std::vector<double> values = valencia::ForwardValues(g, state.value(g.baseField));
            for (std::size_t i = 0; i < g.units.size(); ++i) {
                const int n = g.units[i].field;
                if (n == state.active) continue;
                state.store(n, values[i]);
                write(n, DisplayText(state.value(n), Plain));
            }
        }
        void unitChange(const valencia::Group& g, int n)
        {
            if (!state.checked(n)) return;
            for (const valencia::Unit& u : g.units) {
                if (u.field != typed) continue;
                state.store(g.baseField, static_cast<Extended>(state.parse(typed)) * u.size);
                break;
            }
            if (typed == g.baseField) return;
            write(g.baseField, DisplayText(state.value(g.baseField), Plain));
        }

        int typed;
        FieldState state;
    };
};

// The graphic units window: a number typed into any field gives the twips (the
// twip field shows them whole), and the twips write every other field by the
// graphic rules with the decimals each unit shows, as the window's handlers do.
// Its fields take one leading minus, digits and one separator, and nothing else.
// The screen's pixels per inch only size the window's slider, never a typed value.
class GraphicTable : public TableWindow {
public:
    int baseField() const override { return 1; }
    bool hasField(int number) const override
    {
        for (const UnitPlacement& u : GraphicUnits())
            if (u.number == number) return true;
        return false;
    }

    TypedOutcome type(int field, const std::string& keys) const override
    {
        if (!hasField(field) || keys.empty()) return {};
        const char separator = DecimalSeparator();
        QString text;
        for (const char key : keys) {
            if (key == '.' || key == ',') {
                if (key != separator || text.contains(QLatin1Char(separator))) return {};
            } else if (key == '-') {
                if (!text.isEmpty()) return {};
            } else if (key < '0' || key > '9') {
                return {};
            }
            text += QLatin1Char(key);
        }
        if (text == QLatin1String("-") || text.endsWith(QLatin1Char(separator))) return {};
        TypedOutcome out{TypedOutcome::Kind::Shown, {}, {}};
        try {
            FieldState state(std::numeric_limits<double>::infinity());
            state.text(field) = text;
            const double typed = state.parse(field);
            out.texts[field] = text;
            if (field == 1) {
                state.setValue(1, typed);
            } else {
                state.store(1, linear::TwipsFrom(GraphicUnitOfField(field), typed));
                out.texts[1] = DisplayText(state.value(1), Rounded(0));
            }
            const double twips = state.value(1);
            for (const int n : kGraphicWriteOrder) {
                if (n == field) continue;
                const linear::GraphicUnit unit = GraphicUnitOfField(n);
                state.store(n, linear::FromTwips(unit, twips));
                out.texts[n] = DisplayText(state.value(n), Rounded(linear::DecimalsShown(unit)));
            }
        } catch (const NoNumber&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
        return out;
    }
};

// The old Andalusian measures: eleven sets, each of one to three base fields and
// a grid of the provinces' old units. A number typed into a base field writes its
// linked fields and the set's cells; a number typed into a cell writes the set's
// base field, whose handler writes the rest of the set, as the window's handlers
// do (andalucia_rules). The units of a set convert within that set only. The
// window's guard writes 0 over a number beyond it, so there is no answer; in the
// cells of the last three sets it speaks with a box of its own.
class AndaluciaTable : public TableWindow {
public:
    // Cells are numbered apart from the fields "Edit1" to "Edit14".
    static constexpr int kCellFields = 1000;
    static int CellField(int set, int row, int column) { return kCellFields + set * 100 + row * 10 + column; }

    int baseField() const override { return 1; }
    int baseFieldOf(int field) const override
    {
        const andalucia::Set* set = SetOf(field);
        return set ? set->bases.front().field : baseField();
    }
    bool hasField(int number) const override { return SetOf(number) != nullptr; }
    int fieldOf(const LandingTarget& target) const override
    {
        const std::string grid = "StringGrid";
        if (target.control.rfind(grid, 0) != 0) return EditNumber(target.control);
        const int set = std::atoi(target.control.c_str() + grid.size());
        if (set < 1 || set > 11 || target.row < 0 || target.row >= andalucia::kProvinceCount || target.column < 0 ||
            target.column >= static_cast<int>(andalucia::SetNumber(set).columns.size()))
            return 0;
        return CellField(set, target.row, target.column);
    }
    std::string typedControl(int field) const override
    {
        if (field < kCellFields) return TableWindow::typedControl(field);
        return "StringGrid" + std::to_string(Cell::Of(field).set);
    }
    QString captionOf(int field, const QString& caption) const override
    {
        // A cell's unit is its province's; the base fields' captions end in a colon.
        if (field >= kCellFields)
            return caption + QStringLiteral(" (") +
                   QString::fromUtf8(andalucia::Provinces()[static_cast<size_t>(Cell::Of(field).row)]) +
                   QStringLiteral(")");
        return caption.endsWith(QLatin1Char(':')) ? caption.chopped(1) : caption;
    }

    TypedOutcome type(int field, const std::string& keys) const override
    {
        if (!hasField(field) || keys.empty()) return {};
        Run run;
        try {
            if (field >= kCellFields) run.typeIntoCell(Cell::Of(field), keys);
            else run.typeIntoField(field, keys);
        } catch (const NoNumber&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
        if (!run.message.isEmpty()) return {TypedOutcome::Kind::Message, run.message, {}};
        std::map<int, QString> texts = run.fields;
        for (const auto& [cell, text] : run.cells) texts[CellField(cell.set, cell.row, cell.column)] = text;
        return {TypedOutcome::Kind::Shown, {}, std::move(texts)};
    }

private:
    struct Cell {
        int set = 0, row = -1, column = -1;
        auto operator<=>(const Cell&) const = default;
        static Cell Of(int field)
        {
            const int n = field - kCellFields;
            return {n / 100, n % 100 / 10, n % 10};
        }
    };

    static const andalucia::Set* SetOf(int field)
    {
        if (field < kCellFields) return andalucia::SetOfField(field);
        const Cell c = Cell::Of(field);
        if (c.set < 1 || c.set > 11 || c.row >= andalucia::kProvinceCount) return nullptr;
        const andalucia::Set& set = andalucia::SetNumber(c.set);
        return c.column < static_cast<int>(set.columns.size()) ? &set : nullptr;
    }

    // The window from its opening state: every set filled with one base unit.
    struct Run {
        Run()
        {
            const char sep = DecimalSeparator();
            for (const andalucia::Set& set : andalucia::Sets()) {
                for (const andalucia::BaseField& b : set.bases) fields[b.field] = QString::fromUtf8(b.initialText);
                for (int c = 0; c < static_cast<int>(set.columns.size()); ++c)
                    for (int r = 0; r < andalucia::kProvinceCount; ++r)
                        cells[{set.number, r, c}] =
                            Utf8Text(andalucia::PageCellText(set.columns[static_cast<size_t>(c)], r, sep));
                base[static_cast<size_t>(set.number)] = 1.0;
            }
        }

        static QString Utf8Text(const std::string& s) { return QString::fromStdString(s); }

        static double Read(const QString& text)
        {
            const ConvertResult r = ReadText(text);
            if (!r.ok()) NoAnswer();  // the window reports the text as no number
            return r.value;
        }

        // The key as the keystroke filter of the set's base fields and cells lets it
        // in, after the text shown (which the first key replaces).
        static QString Keyed(const QString& shown, char key, bool first)
        {
            const char16_t r = andalucia::GridKeyFilter(static_cast<unsigned char>(key), ToNumericText(shown),
                                                        DecimalSeparator());
            if (r != static_cast<unsigned char>(key)) NoAnswer();
            return (first ? QString() : shown) + QLatin1Char(key);
        }

        void typeIntoField(int n, const std::string& keys)
        {
            const andalucia::Set& set = *andalucia::SetOfField(n);
            focusField = n;
            FieldState metre(std::numeric_limits<double>::infinity());
            bool first = true;
            for (const char key : keys) {
                QString text;
                if (n == 1) {
                    editedCell = {};
                    metreFieldTyped = true;
                    metre.text(1) = metre.keyed(1, key, first);
                    text = metre.text(1);
                } else {
                    startEdit(set);
                    text = Keyed(fields[n], key, first);
                }
                first = false;
                write(n, text);
            }
        }

        void typeIntoCell(const Cell& cell, const std::string& keys)
        {
            const andalucia::Set& set = andalucia::SetNumber(cell.set);
            focusField = 0;
            bool first = true;
            for (const char key : keys) {
                startEdit(set);
                editedCell = cell;
                // The first key opens the cell's editor over its whole text.
                const QString text = Keyed(cells[cell], key, first);
                first = false;
                if (text == cells[cell]) continue;
                cells[cell] = text;
                cellEdited(set, cell, text);
                if (!message.isEmpty()) return;
            }
        }

        void startEdit(const andalucia::Set& set)
        {
            if (set.number == 1) metreFieldTyped = false;
            else propagating[static_cast<size_t>(set.number)] = false;
            editedCell = {};
        }

        // A text written into a base field; its handler runs when the text changes.
        void write(int n, const QString& text)
        {
            if (fields[n] == text) return;
            fields[n] = text;
            if (n == 1) edit1Change();
            else baseChange(*andalucia::SetOfField(n), n);
        }

        void edit1Change()
        {
            const QString& text = fields[1];
            if (text.isEmpty() || text == QLatin1String("-")) return;
            if (metreFieldTyped) base[1] = Read(text);
            if (base[1] > ConverterWindow::OverflowLimit) NoAnswer();  // the field shows 0
            writeCells(andalucia::SetNumber(1), base[1]);
        }

        void baseChange(const andalucia::Set& set, int n)
        {
            bool& running = propagating[static_cast<size_t>(set.number)];
            if (running) return;
            running = true;
            const QString text = fields[n];
            if (text.isEmpty() || text == QLatin1String("-")) return;
            const double v = Read(text);
            if (v > ConverterWindow::OverflowLimit) NoAnswer();  // the field shows 0
            const char sep = DecimalSeparator();
            double b = v;
            if (set.bases.size() > 1) {
                for (const andalucia::BaseField& f : set.bases)
                    if (f.field == n) b = andalucia::BaseFromField(v, f);
                for (const andalucia::BaseField& f : set.bases)
                    if (f.field != n)
                        write(f.field, Utf8Text(andalucia::LinkedText(andalucia::FieldFromBase(b, f), sep)));
            } else if (set.number >= 8 && focusField != n) {
                write(n, Utf8Text(andalucia::LinkedText(b, sep)));
            }
            base[static_cast<size_t>(set.number)] = b;
            writeCells(set, b);
        }

        void writeCells(const andalucia::Set& set, double b)
        {
            const char sep = DecimalSeparator();
            std::vector<std::pair<Cell, QString>> texts;
            for (int c = 0; c < static_cast<int>(set.columns.size()); ++c) {
                const andalucia::Column& column = set.columns[static_cast<size_t>(c)];
                for (int r = 0; r < andalucia::kProvinceCount; ++r) {
                    const Cell cell{set.number, r, c};
                    if (!andalucia::Defined(column, r) || cell == editedCell) continue;
                    texts.emplace_back(cell, Utf8Text(andalucia::SetCellText(set, c, r, b, sep)));
                }
            }
            for (const auto& [cell, text] : texts) cells[cell] = text;
        }

        void cellEdited(const andalucia::Set& set, const Cell& cell, const QString& text)
        {
            if (text.isEmpty() || text == QLatin1String("-")) return;
            const andalucia::Column& unit = set.columns[static_cast<size_t>(cell.column)];
            if (!andalucia::Defined(unit, cell.row)) {
                message = Utf8Text(andalucia::UndefinedUnitText(set.number, cell.row));
                return;
            }
            if (set.number == 1 ? metreFieldTyped : propagating[static_cast<size_t>(set.number)]) return;
            const double b = andalucia::BaseFromCell(Read(text), unit, cell.row);
            if (b > ConverterWindow::OverflowLimit) {
                // The first eight sets write 0 into the base field; the others say so.
                if (set.number <= 8) NoAnswer();
                message = QString::fromUtf8(andalucia::kBeyondLimitText);
                return;
            }
            if (set.number == 1) base[1] = b;
            write(set.bases.front().field, Utf8Text(andalucia::BaseTextFromCell(set.number, b, DecimalSeparator())));
            if (set.number != 1) editedCell = {};
        }

        std::map<int, QString> fields;
        std::map<Cell, QString> cells;
        std::array<double, 12> base{};
        std::array<bool, 12> propagating{};
        bool metreFieldTyped = false;
        Cell editedCell;
        int focusField = 0;  // the base field with the focus; 0 while a cell has it
        QString message;     // the window's box, where it speaks
    };
};

// The clinical data units: a row of the analytes' list selected, a number typed
// into its conventional (Edit1) or SI (Edit2) field writes the other by the
// analyte's factor (clinic_rules), as the window's handlers do. A field is
// numbered with its analyte's row of the table; a value beyond the double range
// stops the handler with the window's box and empties both fields: no answer.
class ClinicTable : public TableWindow {
public:
    static constexpr int kPerAnalyte = 1000;
    static int FieldOf(std::size_t analyte, int edit) { return static_cast<int>(analyte + 1) * kPerAnalyte + edit; }

    int baseField() const override
    {
        return FieldOf(health::FindAnalyte("alpha1-Antitrypsin").value_or(0), 2);
    }
    int baseFieldOf(int field) const override { return field - field % kPerAnalyte + 2; }
    bool hasField(int number) const override
    {
        const int edit = number % kPerAnalyte;
        const int row = number / kPerAnalyte - 1;
        return (edit == 1 || edit == 2) && row >= 0 && row < static_cast<int>(health::kAnalyteCount);
    }
    int fieldOf(const LandingTarget& target) const override
    {
        if (target.control != "StringGrid1" || target.item.empty()) return 0;
        const std::optional<std::size_t> row = health::FindAnalyte(target.item);
        return row ? FieldOf(*row, 1) : 0;
    }
    std::string typedControl(int field) const override { return "Edit" + std::to_string(field % kPerAnalyte); }
    QString captionOf(int field, const QString& caption) const override
    {
        const QString unit = UnitText(field);
        return caption.isEmpty() ? unit : caption + QStringLiteral(" (") + unit + QStringLiteral(")");
    }
    int targetNamed(int field, const std::string& target) const override
    {
        const std::string named = NormalizeSearchText(target);
        const int conventional = field - field % kPerAnalyte + 1;
        const int si = conventional + 1;
        if (named == "si" || named == "unidad si" || named == NormalizeSearchText(UnitText(si).toStdString()))
            return si;
        if (named == "comun" || named == "unidad comun" || named == "convencional" ||
            named == NormalizeSearchText(UnitText(conventional).toStdString()))
            return conventional;
        return 0;
    }

    TypedOutcome type(int field, const std::string& keys) const override
    {
        if (!hasField(field) || keys.empty()) return {};
        const health::Analyte& a = AnalyteOf(field);
        const int edit = field % kPerAnalyte;
        const int conventional = field - edit + 1;
        const int si = conventional + 1;
        const int other = edit == 1 ? si : conventional;
        try {
            // The fields as the selection of the row leaves them.
            FieldState state(std::numeric_limits<double>::infinity());
            state.text(conventional) = QStringLiteral("1");
            state.text(si) = DisplayText(a.factor, Plain);
            bool first = true;
            for (const char key : keys) {
                const QString text = state.keyed(field, key, first);
                first = false;
                if (text == state.text(field)) continue;  // no change, no handler
                state.text(field) = text;
                if (!state.checked(field)) continue;
                const double typed = state.parse(field);
                const double value = edit == 1 ? health::ConventionalToSi(typed, a.factor)
                                               : health::SiToConventional(typed, a.factor);
                state.text(other) = DisplayText(value, Plain);
            }
            return {TypedOutcome::Kind::Shown, {}, state.texts()};
        } catch (const NoNumber&) {
            return {};
        } catch (const std::exception&) {
            return {};
        }
    }

private:
    static const health::Analyte& AnalyteOf(int field)
    {
        return health::AnalyteTable[static_cast<std::size_t>(field / kPerAnalyte - 1)];
    }
    static QString UnitText(int field)
    {
        const health::Analyte& a = AnalyteOf(field);
        const std::string_view unit = field % kPerAnalyte == 1 ? a.conventionalUnit : a.siUnit;
        return QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size())).trimmed();
    }
};

// The windows answered by rules of their own rather than a converter table.
std::unique_ptr<TableWindow> OwnRulesWindow(const std::string& command)
{
    if (command == "ngulosplanos1") return std::make_unique<AngleTable>();
    if (command == "MedidasantiguasdeValencia1") return std::make_unique<ValenciaTable>();
    if (command == "Grficas1") return std::make_unique<GraphicTable>();
    if (command == "MedidasantiguasdeAndaluca1") return std::make_unique<AndaluciaTable>();
    if (command == "Cnicas1") return std::make_unique<ClinicTable>();
    return nullptr;
}

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

const CatalogueEntry* BaseEntryOf(const UnitCatalogue& catalogue, const std::string& command, int base)
{
    const std::string control = "Edit" + std::to_string(base);
    for (const CatalogueEntry& e : catalogue.entries())
        if (e.target.command == command && e.target.control == control) return &e;
    return nullptr;
}

// The unit's caption as the answer writes it: the caption the window shows, as
// the window tells it of its field.
QString CaptionOf(const TableWindow& window, int field, const CatalogueEntry* entry)
{
    return window.captionOf(field, entry ? Utf8(entry->caption).trimmed() : QString());
}

// A message of a window on one line of the list.
QString OneLine(const QString& message) { return message.simplified(); }

}  // namespace

const TableWindow* TableWindowOf(const std::string& command)
{
    // Built the first time each command is asked for.
    static std::map<std::string, std::unique_ptr<TableWindow>> windows;
    const auto known = windows.find(command);
    if (known != windows.end()) return known->second.get();
    std::unique_ptr<TableWindow> window = OwnRulesWindow(command);
    if (!window)
        if (const ToolDeclaration* tool = FindDeclaredTool(QString::fromStdString(command)); tool && tool->shown && tool->units)
            window = std::make_unique<DeclaredTable>(*tool);
    // A command not declared (yet) is asked again next time.
    if (!window) return nullptr;
    return windows.emplace(command, std::move(window)).first->second.get();
}

int EditNumber(const std::string& control)
{
    if (control.size() < 5 || control.compare(0, 4, "Edit") != 0) return 0;
    int n = 0;
    for (std::size_t i = 4; i < control.size(); ++i) {
        if (control[i] < '0' || control[i] > '9' || n > 1000) return 0;
        n = n * 10 + (control[i] - '0');
    }
    return n;
}

void PreferWrittenCase(const UnitCatalogue& catalogue, std::vector<SearchHit>& hits, const std::string& written)
{
    const QString name = Utf8(written).trimmed();
    if (hits.empty() || name.isEmpty()) return;
    const auto namedSo = [&](const SearchHit& h) {
        const CatalogueEntry& e = catalogue.entries()[h.entry];
        const QString caption = Utf8(e.caption).trimmed();
        if (caption == name) return true;
        if (caption.endsWith(QLatin1Char(']'))) {
            const qsizetype open = caption.lastIndexOf(QLatin1Char('['));
            if (open >= 0 && caption.mid(open + 1, caption.size() - open - 2) == name) return true;
        }
        for (const std::string& alias : e.aliases)
            if (Utf8(alias) == name) return true;
        return false;
    };
    const MatchRank best = hits.front().rank;
    const auto end = std::find_if(hits.begin(), hits.end(), [best](const SearchHit& h) { return h.rank != best; });
    std::stable_partition(hits.begin(), end, namedSo);
}

std::optional<BaseAnswer> BaseQuantity(const CatalogueEntry& entry, const QuantityQuery& query)
{
    const TableWindow* window = TableWindowOf(entry.target.command);
    if (!window) return std::nullopt;
    const int field = window->fieldOf(entry.target);
    if (!window->hasField(field)) return std::nullopt;
    const TypedOutcome out = window->type(field, query.number);
    switch (out.kind) {
    case TypedOutcome::Kind::NoAnswer: return std::nullopt;
    case TypedOutcome::Kind::Message: return BaseAnswer{OneLine(out.message), {}};
    case TypedOutcome::Kind::Shown: break;
    }
    const int base = window->baseFieldOf(field);
    const auto text = out.texts.find(base);
    if (text == out.texts.end()) return std::nullopt;
    const QString unit = CaptionOf(*window, base, BaseEntryOf(FinderCatalogue(), entry.target.command, base));
    return BaseAnswer{text->second + (unit.isEmpty() ? QString() : QStringLiteral(" ") + unit), text->second};
}

FinderLanding QuantityLanding(const CatalogueEntry& entry, const QuantityQuery& query)
{
    FinderLanding landing;
    landing.target = entry.target;
    if (query.number.empty()) return landing;
    // Into the unit's field, or the field the window types a cell's or a row's number into.
    std::string control = entry.target.control;
    if (const TableWindow* window = TableWindowOf(entry.target.command))
        if (const int field = window->fieldOf(entry.target); window->hasField(field))
            control = window->typedControl(field);
    landing.typing.emplace_back(control, Utf8(query.number));
    return landing;
}

namespace {

QString Quoted(const std::string& text) { return QStringLiteral("«") + Utf8(text) + QStringLiteral("»"); }

}  // namespace

std::optional<FinderAnswer> TargetAnswer(const UnitCatalogue& catalogue, const std::vector<SearchHit>& unitHits,
                                         const QuantityQuery& query, QString* notice)
{
    QString ignored;
    QString& why = notice ? *notice : ignored;
    why.clear();
    if (!query.hasTarget() || unitHits.empty()) return std::nullopt;
    // The sources: the hits of the first rank, a unit of its own (a field) before a
    // unit of a table of places (a grid's column, which lands on its first place).
    std::vector<const CatalogueEntry*> sources;
    for (const SearchHit& source : unitHits)
        if (source.rank == unitHits.front().rank) sources.push_back(&catalogue.entries()[source.entry]);
    std::stable_partition(sources.begin(), sources.end(),
                          [](const CatalogueEntry* e) { return EditNumber(e->target.control) > 0; });

    // The answer from `from`'s field into the target's field of the same window.
    const auto answerFor = [&](const CatalogueEntry& from, const TableWindow& window, int field, int targetField,
                               const CatalogueEntry* to, const LandingTarget& focus) -> std::optional<FinderAnswer> {
        FinderAnswer answer;
        answer.landing = QuantityLanding(from, query);
        answer.landing.focus = focus.control;
        answer.landing.focusRow = focus.row;
        answer.landing.focusColumn = focus.column;
        const TypedOutcome out = window.type(field, query.number);
        const QString typed = Utf8(query.number) + QStringLiteral(" ") + CaptionOf(window, field, &from);
        if (out.kind == TypedOutcome::Kind::Message) {
            answer.text = typed + QStringLiteral(": ") + OneLine(out.message);
            return answer;
        }
        const auto shown = out.texts.find(targetField);
        if (out.kind != TypedOutcome::Kind::Shown || shown == out.texts.end()) {
            why = QStringLiteral("Sin respuesta: ") + typed + QStringLiteral(" no se convierte desde aquí");
            return std::nullopt;
        }
        answer.number = shown->second;
        answer.text =
            typed + QStringLiteral(" = ") + answer.number + QStringLiteral(" ") + CaptionOf(window, targetField, to);
        return answer;
    };

    // A unit that its window names itself, such as an analyte's units.
    for (const CatalogueEntry* from : sources) {
        const TableWindow* window = TableWindowOf(from->target.command);
        if (!window) continue;
        const int field = window->fieldOf(from->target);
        if (!window->hasField(field)) continue;
        if (const int targetField = window->targetNamed(field, query.target)) {
            LandingTarget focus;
            focus.control = window->typedControl(targetField);
            return answerFor(*from, *window, field, targetField, nullptr, focus);
        }
    }

    if (const std::string missing = catalogue.missingWord(query.target); !missing.empty()) {
        why = QStringLiteral("No se encontró ") + Quoted(missing);
        return std::nullopt;
    }
    std::vector<SearchHit> targetHits = catalogue.search(query.target);
    PreferWrittenCase(catalogue, targetHits, query.target);
    const CatalogueEntry* firstAnswered = nullptr;
    const CatalogueEntry* apart = nullptr;  // a source whose window has the target in another group
    for (const CatalogueEntry* from : sources) {
        const TableWindow* window = TableWindowOf(from->target.command);
        if (!window) continue;
        const int field = window->fieldOf(from->target);
        if (!window->hasField(field)) continue;
        if (!firstAnswered) firstAnswered = from;
        for (const SearchHit& t : targetHits) {
            const CatalogueEntry& to = catalogue.entries()[t.entry];
            if (to.target.command != from->target.command) continue;
            const int targetField = window->fieldOf(to.target);
            // The best match of the target among the units of this window that
            // convert with the source (its group or page), and no other.
            if (!window->hasField(targetField)) continue;
            if (window->baseFieldOf(targetField) != window->baseFieldOf(field)) {
                if (!apart) apart = from;
                continue;
            }
            LandingTarget focus;
            focus.control = window->typedControl(targetField);
            if (focus.control == to.target.control) {
                focus.row = to.target.row;
                focus.column = to.target.column;
            }
            return answerFor(*from, *window, field, targetField, &to, focus);
        }
    }
    if (apart)
        why = Quoted(query.unit) + QStringLiteral(" y ") + Quoted(query.target) +
              QStringLiteral(" no se convierten entre sí en ") + Utf8(apart->window);
    else if (firstAnswered)
        why = Quoted(query.target) + QStringLiteral(" no es una unidad de ") + Utf8(firstAnswered->window);
    else
        why = QStringLiteral("Sin respuesta: ") + Quoted(query.unit) + QStringLiteral(" y ") + Quoted(query.target) +
              QStringLiteral(" no están en una misma ventana conversora");
    return std::nullopt;
}

namespace {

// The base that a target names: "hexadecimal", "binario", "base 16".
std::optional<int> BaseNamed(const std::string& folded)
{
    static const std::map<std::string, int> names{
        {"binario", 2}, {"binaria", 2}, {"bin", 2},       {"octal", 8},
        {"decimal", 10}, {"hexadecimal", 16}, {"hex", 16},
    };
    if (const auto n = names.find(folded); n != names.end()) return n->second;
    if (folded.rfind("base ", 0) == 0) {
        const std::optional<std::int64_t> base = numeration::ReadInteger64(folded.substr(5));
        if (base && *base >= numeration::kMinBase && *base <= numeration::kMaxBase) return static_cast<int>(*base);
    }
    return std::nullopt;
}

bool IsWholeNumberText(const std::string& s)
{
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsRomanText(const std::string& s)
{
    if (s.empty()) return false;
    for (const char c : s)
        if (std::string_view("IVXLCDM)").find(c) == std::string_view::npos) return false;
    return true;
}

FinderAnswer Calculator(const char* command, QString text, QString number,
                        std::vector<std::pair<std::string, QString>> typing, std::string focus)
{
    FinderAnswer a;
    a.text = std::move(text);
    a.number = std::move(number);
    a.landing.target.command = command;
    a.landing.target.control = typing.front().first;
    a.landing.typing = std::move(typing);
    a.landing.focus = std::move(focus);
    return a;
}

}  // namespace

std::optional<FinderAnswer> CalculatorAnswer(const std::string& text, const std::optional<QuantityQuery>& query)
{
    using namespace numeration;
    // A Roman numeral alone, in capitals as the Roman field writes it.
    const std::string trimmed = Utf8(text).trimmed().toStdString();
    if (!query && IsRomanText(trimmed)) {
        const RomanReading reading = ReadRomanField(trimmed);
        if (reading.outcome != RomanOutcome::ShowValue) return std::nullopt;
        const QString value = QString::number(reading.value);
        return Calculator("Romanos1", Utf8(trimmed) + QStringLiteral(" = ") + value, value,
                          {{"Edit2", Utf8(trimmed)}}, "Edit1");
    }
    if (!query || !query->hasTarget() || !query->unit.empty()) return std::nullopt;
    const std::string target = NormalizeSearchText(query->target);
    const QString number = Utf8(query->number);
    // The calculators read whole numbers typed as digits alone.
    if (!IsWholeNumberText(query->number)) return std::nullopt;

    if (target == "romanos" || target == "romano" || target == "numeros romanos" || target == "romanas") {
        const std::optional<std::int64_t> n = ReadInteger64(query->number);
        if (!n || query->number.size() > 18) return std::nullopt;
        const std::string roman = ArabicToRoman(*n);
        if (roman.empty()) return std::nullopt;
        return Calculator("Romanos1", number + QStringLiteral(" = ") + Utf8(roman), Utf8(roman),
                          {{"Edit1", number}}, "Edit2");
    }
    if (target == "letras" || target == "palabras") {
        if (query->number.size() > 18) return std::nullopt;
        const QString words = Utf8(WordsForFieldText(query->number)).trimmed();
        return Calculator("Aletras1", number + QStringLiteral(" = ") + words, words, {{"Edit1", number}}, "Edit1");
    }
    if (const std::optional<int> base = BaseNamed(target)) {
        if (static_cast<int>(query->number.size()) > DigitLimit(10)) return std::nullopt;
        const std::optional<std::uint64_t> value = ReadInBase(query->number, 10);
        if (!value) return std::nullopt;
        const QString written = Utf8(WriteInBase(*value, *base));
        return Calculator("Basedenumeracin2",
                          number + QStringLiteral(" = ") + written + QStringLiteral(" (base %1)").arg(*base), written,
                          {{"ComboBox2", QString::number(*base)}, {"Edit1", number}}, "Edit2");
    }
    return std::nullopt;
}

}  // namespace tolvex
