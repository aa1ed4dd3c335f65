// Every flow where a message box is followed by more work, on a real X server with
// the real boxes: the box takes the activation and the focus away, runs its own
// event loop, and the window gets them back only later. Each flow ends with the
// window in the state the recovery promises, and the program still running.
#include "desktop_support.h"

#include "app/Unidadpresentacion.h"
#include "core/cell_grid.h"
#include "core/services.h"
#include "core/tool_registry.h"
#include "historic/Unidadandalucia.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace tolvex;
using namespace tolvex::desktop;

namespace {

enum { Almeria, Cadiz, Cordoba, Granada, Huelva, Jaen, Malaga, Sevilla };

const QString kTitle = QStringLiteral("Tolvex - conversor de unidades");

// What a window shows once a guard's box has been answered.
enum class Outcome {
    StartsAgain,  // the window reads as if the recovery keys had been typed into a fresh one
    Empty,        // every field empty
    Refused,      // nothing changed but the field typed in, whose text is selected
};

struct GuardFlow {
    const char* command;
    const char* before;  // typed first into `field`, with no box
    int field;
    const char* keys;    // typed next; the box comes with one of them
    QStringList captions;
    Outcome outcome;
    int recoveryField = 0;  // where the focus ends and the recovery's keys go
    const char* recovery = "";
};

class MessageFlows : public DesktopTest {
protected:
    bool showsInfinity() const
    {
        static const QRegularExpression re(QStringLiteral(R"((?<![\p{L}])[-+]?(inf|nan)(?![\p{L}]))"),
                                           QRegularExpression::CaseInsensitiveOption);
        for (const auto& [name, text] : state())
            if (re.match(text).hasMatch()) return true;
        return false;
    }
};

// Each window's guards with their recoveries.
TEST_F(MessageFlows, GuardsAndTheirRecoveries)
{
    const GuardFlow flows[] = {
        {"Peso1", "", 4, "1.0000000000001E300", {"Es mucho..."}, Outcome::StartsAgain, 1, "1"},
        {"P1", "", 4, "2e300", {kTitle}, Outcome::StartsAgain, 1, "1"},
        {"P1", "2e296", 1, "\b", {kTitle}, Outcome::StartsAgain, 1, "1"},
        {"Caudal1", "", 1, "2e200", {kTitle}, Outcome::StartsAgain, 1, "1"},
        {"Caudal1", "", 5, "1e306", {kTitle}, Outcome::StartsAgain, 1, "1"},
        {"Tiempo1", "", 1, "1e277", {kTitle}, Outcome::StartsAgain, 1, "1"},
        {"Tiempo1", "", 17, "1e301", {kTitle}, Outcome::StartsAgain, 1, "1"},
        {"Tiempo1", "", 1, "2.5e283", {"Ohhh..."}, Outcome::Empty},
        {"Datos1", "", 9, "2e300", {"Epa!"}, Outcome::StartsAgain, 9, "1"},
        {"Datos1", "", 8, "1.3e287", {"Epa!"}, Outcome::StartsAgain, 9, "1"},
        {"Datos1", "1.5e287", 10, "\b\b\b\b\b\b\b1.6e287", {"Número muy grande."}, Outcome::Refused},
        {"Prefijos1", "", 21, "1e277", {"¡Ohhh!"}, Outcome::StartsAgain, 21, ""},
        {"Prefijos1", "", 1, "1e260", {"¡Ohhh!"}, Outcome::StartsAgain, 21, ""},
        {"Potencia", "", 1, "2.9e295", {"Vaya!"}, Outcome::Empty},
        {"Potencia", "", 2, "2.9e292", {"Vaya!"}, Outcome::Empty},
        {"FuncionesTrigonomtricas1", "", 5, "1.5", {"Error"}, Outcome::Refused},
        {"FuncionesTrigonomtricas1", "", 13, "-1", {"Error"}, Outcome::Refused},
        // The general protocol's overflow guard and its recovery to one hundred.
        {"Velocidad1", "", 1, "2e300", {kTitle}, Outcome::StartsAgain, 1, "100"},
    };
    for (const GuardFlow& f : flows) {
        const QString context = QStringLiteral("%1 Edit%2 %3").arg(QLatin1String(f.command)).arg(f.field).arg(QLatin1String(f.keys));
        SCOPED_TRACE(context.toStdString());
        // The state the recovery should reach, from a fresh window.
        std::map<QString, QString> expected;
        if (f.outcome == Outcome::StartsAgain) {
            ASSERT_TRUE(openTool(QLatin1String(f.command)));
            if (*f.recovery) retypeField(f.recoveryField, QLatin1String(f.recovery));
            settle();
            expected = state();
            ASSERT_TRUE(takeCaptions().isEmpty());
        }

        ASSERT_TRUE(openTool(QLatin1String(f.command)));
        if (*f.before) retypeField(f.field, QLatin1String(f.before));
        ASSERT_TRUE(takeCaptions().isEmpty());
        // The text but its last key first (it may be past a limit itself), then the last key.
        const QString keys = QString::fromUtf8(f.keys);
        if (*f.before) {
            typeKeys(keys.left(keys.size() - 1));
        } else {
            retypeField(f.field, keys.left(keys.size() - 1));
        }
        if (f.outcome == Outcome::Refused) expected = state();
        ASSERT_EQ(takeCaptions(), QStringList()) << "a box before the last key";
        typeKeys(keys.right(1));
        EXPECT_EQ(takeCaptions(), f.captions);
        settle();
        EXPECT_TRUE(tool && tool->isVisible()) << "the window closed";
        if (!tool) continue;
        // Once its box is closed the window is active again, its focus shown.
        EXPECT_TRUE(QTest::qWaitForWindowActive(tool)) << "the window is not active after its box";
        EXPECT_TRUE(tool->focusWidget() && tool->focusWidget()->hasFocus());
        switch (f.outcome) {
        case Outcome::StartsAgain:
            EXPECT_EQ(StateDifference(state(), expected), "");
            EXPECT_EQ(tool->focusWidget(), field(f.recoveryField));
            break;
        case Outcome::Empty:
            for (const auto& [name, text] : state()) EXPECT_EQ(text, QString()) << name.toStdString();
            break;
        case Outcome::Refused: {
            QLineEdit* typed = field(f.field);
            expected[typed->objectName()] = typed->text();
            EXPECT_EQ(StateDifference(state(), expected), "");
            EXPECT_TRUE(typed->hasSelectedText());
            EXPECT_EQ(typed->selectedText(), typed->text());
            break;
        }
        }
        EXPECT_FALSE(showsInfinity());
        EXPECT_TRUE(takeCaptions().isEmpty()) << "a box after the recovery";
        // The window goes on with the next keys, typed where the focus is.
        tool->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tool));
        typeKeys(QStringLiteral("\b"));
        settle();
        takeCaptions();
    }
}

// A pasted non-number in a field of every converter: a message, or, in the
// windows that ignore pasted letters, no change anywhere else; then the window
// goes on and shows no infinity.
TEST_F(MessageFlows, PastedNonNumberInEveryConverter)
{
    for (const QString& command : ToolCommandNames()) {
        // The currency window is a web page in the helper program: it has no fields.
        if (command == QLatin1String("Conversoronline1")) continue;
        ASSERT_TRUE(FindTool(command)) << "no window for the command";
        try {
            std::unique_ptr<QDialog> probe(FindTool(command)(nullptr));
            if (!probe->findChild<NumericEdit*>(QStringLiteral("Edit1"))) continue;  // not a converter
        } catch (const std::exception&) {
            continue;  // a web window without its engine
        }
        SCOPED_TRACE(command.toStdString());
        ASSERT_TRUE(openTool(command));
        retypeField(1, QStringLiteral("3"));
        settle();
        takeCaptions();
        auto before = state();
        pasteInto(1, QStringLiteral("abc"));
        settle();
        if (takeCaptions().isEmpty()) {
            before[QStringLiteral("Edit1")] = field(1)->text();
            EXPECT_EQ(StateDifference(state(), before), "") << "the pasted text changed the window in silence";
        }
        EXPECT_TRUE(tool && tool->isVisible());
        EXPECT_FALSE(showsInfinity());
        takeCaptions();
    }
}

class AndaluciaFlows : public DesktopTest {
protected:
    TFormAndalucia* window() const { return static_cast<TFormAndalucia*>(tool.data()); }
    CellGrid* grid(int set) const { return window()->grid(set); }
    QRect cellRect(int set, int row, int column) const
    {
        return grid(set)->visualRect(grid(set)->model()->index(row, column));
    }
    void SetUp() override
    {
        DesktopTest::SetUp();
        ASSERT_TRUE(openTool(QStringLiteral("MedidasantiguasdeAndaluca1")));
    }
};

// The grid messages, with keys typed through the window system after a real
// click on the cell: the box's loop closes the cell's editor in the middle of
// the key that raised it; the program goes on and the grid takes keys again.
TEST_F(AndaluciaFlows, GridMessagesAfterAClickOnTheCell)
{
    const struct {
        int set, row, column;
        const char* keys;
        const char* caption;
        const char* cellAfter;
        int baseField;
        const char* baseAfter;  // null: the base field keeps its text
    } cases[] = {
        {9, Almeria, 0, "9E300", "Oh!", "0", 12, "0"},
        {4, Cadiz, 1, "3", "Tahulla", "", 4, nullptr},
        {8, Huelva, 2, "7", "La Azumbre", "", 11, nullptr},
        {8, Malaga, 3, "7", "Jarro", "", 11, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("set %1 cell %2,%3").arg(c.set).arg(c.row).arg(c.column).toStdString());
        showPageOf(grid(c.set));
        settle();
        const QString base = field(c.baseField)->text();
        ASSERT_TRUE(ClickThroughX(grid(c.set)->viewport(), cellRect(c.set, c.row, c.column)));
        ASSERT_TRUE(TypeThroughX(QLatin1String(c.keys)));
        settle();
        ASSERT_TRUE(tool && tool->isVisible());
        EXPECT_EQ(takeCaptions(), QStringList{QString::fromUtf8(c.caption)});
        EXPECT_EQ(grid(c.set)->cellText(c.row, c.column), QLatin1String(c.cellAfter));
        EXPECT_EQ(field(c.baseField)->text(), c.baseAfter ? QString::fromLatin1(c.baseAfter) : base);
        // Another cell of the same grid converts.
        ASSERT_TRUE(ClickThroughX(grid(c.set)->viewport(), cellRect(c.set, Almeria, 0)));
        ASSERT_TRUE(TypeThroughX(QStringLiteral("2")));
        settle();
        EXPECT_EQ(grid(c.set)->cellText(Almeria, 0), QStringLiteral("2"));
        EXPECT_TRUE(takeCaptions().isEmpty());
    }
}

// Keys typed at a person's pace after a real click on the current cell reach it.
TEST_F(AndaluciaFlows, KeysAfterAClickOnTheCurrentCellReachIt)
{
    CellGrid* vara = grid(1);
    showPageOf(vara);
    ASSERT_EQ(vara->currentRow(), Almeria);
    ASSERT_EQ(vara->currentColumn(), 0);
    const QString metres = field(1)->text();
    ASSERT_TRUE(ClickThroughX(vara->viewport(), cellRect(1, Almeria, 0)));
    ASSERT_TRUE(TypeThroughX(QStringLiteral("25"), 150));
    settle();
    EXPECT_EQ(vara->cellText(Almeria, 0), QStringLiteral("25"));
    EXPECT_NE(field(1)->text(), metres);
}

// Weight: the grain guard typed through the window system ends with one tonne in
// every field, the same as one tonne typed into a fresh window.
TEST_F(MessageFlows, GrainGuardTypedThroughTheWindowSystem)
{
    ASSERT_TRUE(openTool(QStringLiteral("Peso1")));
    retypeField(1, QStringLiteral("1"));
    const auto oneTonne = state();
    ASSERT_TRUE(openTool(QStringLiteral("Peso1")));
    QLineEdit* grains = field(4);
    ASSERT_TRUE(ClickThroughX(grains, grains->rect()));
    ASSERT_TRUE(RunXdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(TypeThroughX(QStringLiteral("1.0000000000001E300"), 30));
    settle();
    EXPECT_EQ(takeCaptions(), QStringList{QStringLiteral("Es mucho...")});
    EXPECT_EQ(StateDifference(state(), oneTonne), "");
}

// Valencia: a pasted non-number, and a quantity beyond the double range that goes
// to the general error report; the fields keep their texts.
TEST_F(MessageFlows, ValenciaMessages)
{
    ASSERT_TRUE(openTool(QStringLiteral("MedidasantiguasdeValencia1")));
    retypeField(1, QStringLiteral("1"));
    auto before = state();
    pasteInto(3, QStringLiteral("abc"));
    EXPECT_EQ(takeCaptions(), QStringList{QStringLiteral("Error")});
    before[QStringLiteral("Edit3")] = QStringLiteral("abc");
    EXPECT_EQ(StateDifference(state(), before), "");

    retypeField(26, QStringLiteral("1e30"));
    before = state();
    typeKeys(QStringLiteral("0"));
    EXPECT_EQ(takeCaptions(), QStringList{kTitle});
    EXPECT_EQ(state().at(QStringLiteral("Edit33")), before.at(QStringLiteral("Edit33")));
    EXPECT_FALSE(showsInfinity());
}

}  // namespace
