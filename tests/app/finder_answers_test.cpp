// The unit finder's answers against the windows themselves: a number typed into
// every unit field of every converter window the finder answers for, and the
// finder's answer for the same keys, field by field.
#include "app/finder_answers.h"
#include "app/finder_catalogue.h"
#include "app/register_all.h"
#include "app/unit_finder.h"
#include "core/cell_grid.h"
#include "core/converter_core.h"
#include "core/tool_registry.h"
#include "health/Unidadclinica.h"
#include "historic/Unidadandalucia.h"
#include "support/test_support.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class FinderAnswersTest : public GuiTest, public ::testing::WithParamInterface<char> {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDecimalSeparator(GetParam());
    }
};

// Shows the tab pages that hold a field, as a person clicks them before typing.
void ShowPagesOf(QWidget* field)
{
    for (QWidget* w = field; w; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
}

// Ordinary, negative, tiny, huge and beyond the windows' guards, written with "."
// for the separator in force.
const char* const kValues[] = {"12.5", "100", "-40", "0.001", "7", "1.5E3", "3.25E-2", "1E-300", "-2.5E-7",
                               "123456789012345", "1E250", "-1E250", "2E300", "5E307", "0"};
// The values every field must answer (the angle fields take digits and a
// separator only).
bool Ordinary(const QString& value) { return value == "12.5" || value == "100" || value == "7"; }

// Where a number is typed: into "Edit<field>", or (for a unit that the finder's
// catalogue lands on in a grid cell or a list row) into the field or the cell
// that the window numbers `field`, after selecting the entry's cell or row.
struct Typing {
    int field = 0;
    LandingTarget at;  // the entry's landing; no control for a plain field
};

// The fields of a window to type into: its "Edit<n>" fields, and those that its
// catalogue entries land on with the fields they convert with (an analyte's SI field).
std::vector<Typing> TypingsOf(const QString& command, const TableWindow& table)
{
    std::vector<Typing> out;
    std::set<int> seen;
    for (int n = 1; n < 100; ++n)
        if (table.hasField(n) && seen.insert(n).second) out.push_back({n, {}});
    for (const CatalogueEntry& e : FinderCatalogue().entries()) {
        if (e.target.command != command.toStdString()) continue;
        const int field = table.fieldOf(e.target);
        if (!table.hasField(field)) continue;
        for (const int f : {field, table.baseFieldOf(field)})
            if (f >= 100 && seen.insert(f).second) out.push_back({f, e.target});
    }
    return out;
}

// Selects the entry's cell or row as a person clicks it.
void SelectPlace(QDialog* window, const LandingTarget& at)
{
    if (at.control.empty()) return;
    auto* table = window->findChild<QTableWidget*>(QString::fromStdString(at.control));
    ASSERT_NE(table, nullptr) << at.control;
    ShowPagesOf(table);
    int row = at.row;
    if (!at.item.empty())
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->item(r, c) && table->item(r, c)->text() == QString::fromStdString(at.item)) row = r;
    ASSERT_GE(row, 0);
    table->setCurrentCell(row, std::max(at.column, 0));
}

// Types the keys where `typing` says, as a person does: into a field over its
// selected text, or into the grid's selected cell (the first key opens its editor).
void TypeKeys(QDialog* window, const TableWindow& table, const Typing& typing, const QString& keys)
{
    auto* control = window->findChild<QWidget*>(QString::fromStdString(table.typedControl(typing.field)));
    ASSERT_NE(control, nullptr) << table.typedControl(typing.field);
    ShowPagesOf(control);
    if (qobject_cast<QTableWidget*>(control)) {
        control->setFocus();
        for (const QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    } else {
        retype(control, keys);
    }
}

// What the window shows in every place the finder answers for, by field number.
std::map<int, QString> ShownTexts(QDialog* window, const TableWindow& table)
{
    std::map<int, QString> shown;
    auto* converter = dynamic_cast<ConverterWindow*>(window);
    if (auto* clinic = dynamic_cast<TFormClinic*>(window)) {
        // The selected analyte's two fields.
        LandingTarget row;
        row.control = "StringGrid1";
        row.item = clinic->selectedEnglishName().toStdString();
        const int conventional = table.fieldOf(row);
        shown[conventional] = clinic->Edit1->text();
        shown[table.baseFieldOf(conventional)] = clinic->Edit2->text();
        return shown;
    }
    for (int i = 1; i < 100; ++i)
        if (converter->field(i)) shown[i] = converter->field(i)->text();
    if (auto* andalucia = dynamic_cast<TFormAndalucia*>(window)) {
        for (int s = 1; s <= 11; ++s) {
            CellGrid* grid = andalucia->grid(s);
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) {
                    LandingTarget cell;
                    cell.control = grid->objectName().toStdString();
                    cell.row = r;
                    cell.column = c;
                    shown[table.fieldOf(cell)] = grid->cellText(r, c);
                }
        }
    }
    return shown;
}

TEST_P(FinderAnswersTest, EveryFieldOfEveryAnsweredWindowShowsTheFindersDigits)
{
    int compared = 0, messages = 0;
    std::set<QString> answered, answeredByEntry;
    for (const QString& command : ToolCommandNames()) {
        const TableWindow* table = TableWindowOf(command.toStdString());
        if (!table) continue;
        const ToolFactory factory = FindTool(command);
        ASSERT_TRUE(factory) << command.toStdString();
        for (const Typing& typing : TypingsOf(command, *table)) {
            const int n = typing.field;
            for (const char* v : kValues) {
                const QString keys = localised(QString::fromLatin1(v));
                SCOPED_TRACE(command.toStdString() + " field " + std::to_string(n) + " " + keys.toStdString());
                const TypedOutcome answer = table->type(n, keys.toStdString());

                std::unique_ptr<QDialog> window(factory(nullptr));
                ASSERT_NE(dynamic_cast<ConverterWindow*>(window.get()), nullptr);
                showActive(window.get());
                SelectPlace(window.get(), typing.at);
                // A value beyond the double range stops the window's handler with a
                // failure (the program's general error report shows it).
                bool failed = false;
                try {
                    TypeKeys(window.get(), *table, typing, keys);
                } catch (const std::exception&) {
                    failed = true;
                }
                const std::vector<MessageRequest> shown = takeMessages();
                if (failed) {
                    EXPECT_EQ(answer.kind, TypedOutcome::Kind::NoAnswer) << "the window failed";
                    continue;
                }

                switch (answer.kind) {
                case TypedOutcome::Kind::Shown:
                    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
                    for (const auto& [i, text] : ShownTexts(window.get(), *table)) {
                        const auto said = answer.texts.find(i);
                        ASSERT_NE(said, answer.texts.end()) << "field " << i << " not answered";
                        EXPECT_EQ(text, said->second) << "field " << i;
                    }
                    ++compared;
                    answered.insert(command);
                    if (!typing.at.control.empty()) answeredByEntry.insert(command);
                    break;
                case TypedOutcome::Kind::Message: {
                    bool found = false;
                    for (const MessageRequest& m : shown) found = found || m.text == answer.message;
                    EXPECT_TRUE(found) << "the window did not say " << answer.message.toStdString();
                    ++messages;
                    break;
                }
                case TypedOutcome::Kind::NoAnswer:
                    EXPECT_FALSE(Ordinary(QString::fromLatin1(v)) && (n <= 2 || command != "ngulosplanos1"))
                        << "no answer for an ordinary value";
                    break;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(messages, 0);
    // The windows answered by rules of their own take part too; the units that
    // stand in grid cells and list rows are typed where their entries land.
    for (const char* own : {"ngulosplanos1", "MedidasantiguasdeValencia1", "Grficas1", "MedidasantiguasdeAndaluca1",
                            "Cnicas1"})
        EXPECT_TRUE(answered.count(QString::fromLatin1(own))) << own << " never compared";
    for (const char* byEntry : {"MedidasantiguasdeAndaluca1", "Cnicas1"})
        EXPECT_TRUE(answeredByEntry.count(QString::fromLatin1(byEntry))) << byEntry << " never compared by its entries";
}

TOLVEX_WITH_BOTH_SEPARATORS(FinderAnswersTest);

}  // namespace
