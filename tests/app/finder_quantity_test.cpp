// The unit finder with a quantity: the answer lines, the quantity of each unit hit
// in its window's base unit, the calculators, the notices when nothing answers,
// Ctrl+C, and the landing that types the number into the window.
#include "app/Unidadpresentacion.h"
#include "app/finder_catalogue.h"
#include "app/register_all.h"
#include "app/unit_finder.h"
#include "core/cell_grid.h"
#include "core/services.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string_view>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class FinderQuantityTest : public GuiTest {
protected:
    static void SetUpTestSuite() { RegisterAllTools(); }
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDecimalSeparator(',');
        main = std::make_unique<TFormPrincipal>();
        showActive(main.get());
    }
    void TearDown() override
    {
        main.reset();
        GuiTest::TearDown();
    }
    // The rows of the finder's list once `text` is typed, key by key.
    std::vector<QString> rowsFor(UnitFinder& finder, const QString& text)
    {
        finder.Edit1->clear();
        QTest::keyClicks(finder.Edit1, text);
        std::vector<QString> rows;
        for (int r = 0; r < finder.ListBox1->model()->rowCount(); ++r)
            rows.push_back(finder.ListBox1->model()->index(r, 0).data().toString());
        return rows;
    }
    std::unique_ptr<TFormPrincipal> main;
};

// The first lines of the list for a text, as typed key by key.
TEST_F(FinderQuantityTest, AnswersQuantitiesAndNotices)
{
    struct Case {
        const char* text;
        std::vector<const char*> first;  // the first rows, in order
    };
    const Case cases[] = {
        // A target: the answer first, then the unit hits with their quantity.
        {"100 km/h en mph", {"100 km/hora = 62,13712 milla/hora", "100 km/hora — Unidades de Velocidad"}},
        {"100km/h a mph", {"100 km/hora = 62,13712 milla/hora"}},
        {"-40 F en C", {"-40 Fahrenheit (F) = -40 Celsius o Centígrado (C)"}},
        {"1,5E3 m/s en km/h", {"1,5E3 m/seg = 5400 km/hora"}},
        // A quantity alone: each hit in its window's base unit, the base unit as typed.
        {"12,5 libras", {"12,5 lb avoird. → 5,669904625 kilogramo — Unidades de masa"}},
        {"libra 12,5", {"12,5 lb avoird. → 5,669904625 kilogramo — Unidades de masa"}},
        {"-40 °F", {"-40 Fahrenheit (F) → -40 Celsius o Centígrado (C) — Unidades de temperatura"}},
        {"3 km/h", {"3 km/hora — Unidades de Velocidad"}},
        // Beyond the window's guard: its own message.
        {"2E300 km/h en mph", {"2E300 km/hora: Este número excede la capacidad de cálculo"}},
        // The calculators.
        {"1987 en romanos", {"1987 = MCMLXXXVII"}},
        {"MCMLXXXVII", {"MCMLXXXVII = 1987"}},
        {"125 en letras", {"125 = ciento veinticinco"}},
        {"255 en hexadecimal", {"255 = FF (base 16)"}},
        {"255 en base 16", {"255 = FF (base 16)"}},
        {"255 en base 2", {"255 = 11111111 (base 2)"}},
        {"30 grados en radianes", {"30 grado sexagesimal [°] = 0,523598775598299 radián"}},
        // Nothing answers: the list says so, and which word was not found.
        {"xyzzy", {"Sin resultados: no se encontró «xyzzy»"}},
        {"12 xyzzy", {"Sin resultados: no se encontró «xyzzy»"}},
        {"100 km/h en xyzzy", {"No se encontró «xyzzy»", "100 km/hora — Unidades de Velocidad"}},
        {"5 kg en metros", {"«metros» no es una unidad de Unidades de masa"}},
        {"3 varas a metros", {"3 Vara = 2,718 metro"}},
        // The old Andalusian measures: a cell of a province's unit (the first
        // province's, where the entry lands) and the base field of its page.
        {"2 panillas a litros", {"2 Panilla (Almería) = 0,2428 litro"}},
        {"2 panillas", {"2 Panilla → 0,2428 litro — Unidades Antiguas de Andalucía › Aceite"}},
        {"1 metro en toesa", {"1 metro = 0,60024 Toesa (Almería)"}},
        {"2 jarros a litros", {"2 Jarro (Almería): No se ha definido esta unidad para Almería"}},
        // Beyond the grain cells' guard: the window's own box, on one line.
        {"5E307 ochavillos en litros", {"5E307 Ochavillos (Almería): Este es el máximo número admisible... Si necesita "
                                        "operar con magnitudes mayores que 10E300 comuníquese con el autor..."}},
        // Units of the same window that convert apart (another page or group).
        {"2 panillas a metros",
         {"«panillas» y «metros» no se convierten entre sí en Unidades Antiguas de Andalucía"}},
        {"3 varas a libras", {"«varas» y «libras» no se convierten entre sí en Unidades Antiguas de Valencia"}},
        {"2 awg a metros", {"Sin respuesta: «awg» y «metros» no están en una misma ventana conversora"}},
        // The clinical data: an analyte's conventional unit into its SI unit.
        {"100 glucosa", {"100 Glucosa → 5,55 mmol/L — Unidades de datos clínicos"}},
        {"100 glucosa en mmol/L", {"100 Glucosa (mg/dL) = 5,55 mmol/L"}},
        {"1 creatinina en SI", {"1 Creatinina (mg/dL) = 88,4 µmol/L"}},
        // Beyond the double range the window stops with its box and empties both fields.
        {"5E307 glicina en SI", {"Sin respuesta: 5E307 Glicina (mg/dL) no se convierte desde aquí"}},
        {"1987 en xyzzy", {"Sin resultados: no se encontró «xyzzy»"}},
        {"0 en romanos", {"Sin resultados"}},
        // An exact caption first; what the whole text names before the quantity's unit.
        {"nudo", {"nudo — Unidades de Velocidad", "nudo [milla marina] — Unidades de longitud"}},
        {"awg 10", {"AWG 10 (5.26 mm²) — Cables Eléctricos"}},
    };
    UnitFinder finder(FinderCatalogue(), main.get());
    showActive(&finder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<QString> rows = rowsFor(finder, QString::fromUtf8(c.text));
        ASSERT_GE(rows.size(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(rows[i], QString::fromUtf8(c.first[i])) << i;
    }
    // A notice is never the row Enter opens.
    rowsFor(finder, QStringLiteral("100 km/h en xyzzy"));
    EXPECT_EQ(finder.ListBox1->currentIndex().row(), 1);
}

// Ctrl+C copies the answer's number, from the text field or the list; with no
// answer, the quantity of the current hit in its base unit.
TEST_F(FinderQuantityTest, CtrlCCopiesTheAnswersNumber)
{
    UnitFinder finder(FinderCatalogue(), main.get());
    showActive(&finder);
    rowsFor(finder, QStringLiteral("100 km/h en mph"));
    QTest::keyClick(finder.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(recorders().clipboard.text, QStringLiteral("62,13712"));
    rowsFor(finder, QStringLiteral("255 en hexadecimal"));
    QTest::keyClick(finder.Edit1, Qt::Key_Down);
    QTest::keyClick(finder.ListBox1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(recorders().clipboard.text, QStringLiteral("FF"));
    rowsFor(finder, QStringLiteral("12,5 libras"));
    QTest::keyClick(finder.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(recorders().clipboard.text, QStringLiteral("5,669904625"));
    // Text the person selected is copied as the field copies it, not the answer.
    rowsFor(finder, QStringLiteral("100 km/h en mph"));
    recorders().clipboard.text.clear();
    finder.Edit1->selectAll();
    QTest::keyClick(finder.Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(recorders().clipboard.text.isEmpty());
}

// Enter lands in the window with the number typed into the unit's field through
// the window's keys, and the focus on the target's field with its text selected
// (on the typed field when there is no target): the answer shown is what the
// window shows.
TEST_F(FinderQuantityTest, EnterLandsWithTheNumberTyped)
{
    struct Case {
        const char* text;
        const char* title;
        const char* typedField;
        const char* typedText;
        const char* focus;
        const char* selected;  // the text selected in the focused field
        const char* answer;    // the answer's number ("" for a hit without a target)
    };
    const Case cases[] = {
        {"100 km/h en mph", "Unidades de Velocidad", "Edit1", "100", "Edit6", "62,13712", "62,13712"},
        {"-40 F en C", "Unidades de temperatura", "Edit2", "-40", "Edit1", "-40", "-40"},
        {"12,5 libras", "Unidades de masa", "Edit14", "12,5", "Edit14", "12,5", ""},
        {"1987 en romanos", "Tolvex - números romanos", "Edit1", "1987", "Edit2", "MCMLXXXVII", "MCMLXXXVII"},
        {"MCMLXXXVII", "Tolvex - números romanos", "Edit2", "MCMLXXXVII", "Edit1", "1987", "1987"},
        {"125 en letras", "Tolvex - números y letras", "Edit1", "125", "Edit1", "125", "ciento veinticinco"},
        {"255 en hexadecimal", "Tolvex - Base de numeración", "Edit1", "255", "Edit2", "FF", "FF"},
        {"3 varas a metros", "Unidades Antiguas de Valencia", "Edit2", "3", "Edit1", "2,718", "2,718"},
        {"30 grados en radianes", "Ángulos planos", "Edit2", "30", "Edit1", "0,523598775598299",
         "0,523598775598299"},
        // Into a grid's cell (the first province's), then to its page's base field,
        // and from a base field to a cell.
        {"2 panillas a litros", "Unidades Antiguas de Andalucía", "StringGrid10", "2", "Edit13", "0,2428", "0,2428"},
        {"1 metro en toesa", "Unidades Antiguas de Andalucía", "Edit6", "1", "StringGrid6", "0,60024", "0,60024"},
        // The analyte's row selected, the number typed into its conventional field.
        {"100 glucosa en SI", "Unidades de datos clínicos", "Edit1", "100", "Edit2", "5,55", "5,55"},
        {"1 creatinina", "Unidades de datos clínicos", "Edit1", "1", "Edit1", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<FinderLanding> landing;
        QString answer;
        {
            UnitFinder finder(FinderCatalogue(), main.get());
            showActive(&finder);
            QTest::keyClicks(finder.Edit1, QString::fromUtf8(c.text));
            if (!finder.answers().empty()) answer = finder.answers().front().number;
            QTest::keyClick(finder.Edit1, Qt::Key_Return);
            landing = finder.chosenLanding();
        }
        ASSERT_TRUE(landing.has_value());
        EXPECT_EQ(answer, QString::fromUtf8(c.answer));
        bool inspected = false;
        const FinderLanding chosen = *landing;
        main->OpenToolWindow(QString::fromStdString(chosen.target.command), [&, chosen](QDialog* tool) {
            LandWith(tool, chosen, [&, tool] {
                inspected = true;
                EXPECT_EQ(tool->windowTitle().trimmed(), QString::fromUtf8(c.title));
                // A field's text, or the text of a grid's selected cell.
                const auto shown = [tool](QWidget* control) -> std::optional<QString> {
                    if (auto* grid = qobject_cast<CellGrid*>(control))
                        return grid->cellText(grid->currentRow(), grid->currentColumn());
                    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
                    return std::nullopt;
                };
                const std::optional<QString> typed =
                    shown(tool->findChild<QWidget*>(QString::fromUtf8(c.typedField)));
                EXPECT_TRUE(typed && *typed == QString::fromUtf8(c.typedText))
                    << (typed ? typed->toStdString() : "no field");
                QWidget* focus = tool->focusWidget();
                EXPECT_TRUE(focus && focus->objectName() == QString::fromUtf8(c.focus))
                    << (focus ? focus->objectName().toStdString() : "no focus");
                // The focused field's text is selected; a grid's selected cell is its current one.
                auto* edit = qobject_cast<QLineEdit*>(focus);
                std::optional<QString> selected;
                if (edit) selected = edit->selectedText();
                else if (qobject_cast<CellGrid*>(focus)) selected = shown(focus);
                EXPECT_TRUE(selected && *selected == QString::fromUtf8(c.selected))
                    << (selected ? selected->toStdString() : "");
                auto* memo = tool->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
                if (memo && std::string_view(c.title) == "Tolvex - números y letras") {
                    EXPECT_EQ(memo->toPlainText().trimmed(), QString::fromUtf8(c.answer));
                }
                tool->close();
            });
        });
        EXPECT_TRUE(inspected);
        EXPECT_TRUE(takeMessages().empty()) << "a message while landing";
    }
}

}  // namespace
