/*
 * Drives the window of old Andalusian units through key presses and compares what its fields and
 * grids then show. The window has fourteen metric fields and eleven grids, called sets, with a row
 * for each province. A number typed into a field is converted into the cells of its set; one typed
 * into a cell goes to the metric field and from there to the other cells. The fixture's helpers
 * bring the right page to the front before they type, because the keys go to the focused widget.
 * Showing a page again can reset it, so the order of the steps within a test matters.
 */
#include "historic/Unidadandalucia.h"
#include "core/cell_grid.h"
#include "core/tool_registry.h"
#include "historic/register.h"
#include "support/test_support.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <map>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// Row numbers of the provinces, the same in each grid. They must follow the order of the grid's
// rows, and the loops over rows count to 8 because of these eight names.
enum { Almeria, Cadiz, Cordoba, Granada, Huelva, Jaen, Malaga, Sevilla };

// Sets are numbered from 1 to 11 and fields from 1 to 14, while rows and columns count from 0.
class AndaluciaTest : public WindowTest<TFormAndalucia> {
protected:
    CellGrid* grid(int set) const { return window->grid(set); }
    QString cell(int set, int row, int column) const { return grid(set)->cellText(row, column); }
    // The outer page (and inner page) that holds the widget becomes current.
    void showPageOf(QWidget* w)
    {
        // The outer pages come first, then the inner ones, which sit inside the outer page 0. A
        // page that is already current is left alone, so that typing twice on one page does not
        // count as showing it again, which would reset its values.
        for (QTabWidget* pages : {window->pages(), window->innerPages()})
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(w) && pages->currentIndex() != i) pages->setCurrentIndex(i);
    }
    void showPage(const QString& title)
    {
        // An exact title is needed: one that matches no tab changes nothing and reports nothing,
        // so the test would go on with the page it was on.
        for (int i = 0; i < window->pages()->count(); ++i)
            if (window->pages()->tabText(i) == title) window->pages()->setCurrentIndex(i);
        for (int i = 0; i < window->innerPages()->count(); ++i)
            if (window->innerPages()->tabText(i) == title) {
                // An inner page is visible only while the outer page 0 is, so both are selected.
                window->pages()->setCurrentIndex(0);
                window->innerPages()->setCurrentIndex(i);
            }
    }
    // Selects a cell and types into it as a user does: the first key opens its
    // editor, the others go to the editor.
    void typeIntoCell(int set, int row, int column, const QString& keys)
    {
        showPageOf(grid(set));
        grid(set)->setFocus();
        grid(set)->setCurrentCell(row, column);
        // The focused widget is asked for again at each key, since the first key moves the focus
        // from the grid to the editor it opens. For "1e9", the grid receives "1" and the editor
        // receives "e" and "9".
        for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void typeIntoField(int n, const QString& keys)
    {
        showPageOf(edit(n));
        retype(edit(n), keys);
    }
    void clearField(int n)
    {
        showPageOf(edit(n));
        // Selecting all and pressing Backspace leaves a really empty field, which a test needs
        // before it types a minus: a minus typed over selected text is refused.
        edit(n)->setFocus();
        edit(n)->selectAll();
        QTest::keyClick(edit(n), Qt::Key_Backspace);
    }
    // Each expected cell {row, column} shows its text, written with "." for the separator.
    void expectCells(int set, const std::map<std::pair<int, int>, QString>& expected, const char* context = "")
    {
        // The expected texts are written once with a point, and localised() adapts them to the
        // separator of the current run.
        for (const auto& [rc, t] : expected)
            EXPECT_EQ(cell(set, rc.first, rc.second), localised(t))
                << "set " << set << " row " << rc.first << " column " << rc.second << " " << context;
    }
    QStringList columnTexts(int set, int column) const
    {
        QStringList texts;
        for (int r = 0; r < 8; ++r) texts << cell(set, r, column);
        return texts;
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(AndaluciaTest);

TEST_P(AndaluciaTest, OpensOnTheMainPageWithOneBaseUnitInSetsOneToThree)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades Antiguas de Andalucía"));
    EXPECT_EQ(window->size(), QSize(714, 472));
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    EXPECT_EQ(window->innerPages()->tabText(window->innerPages()->currentIndex()),
              QStringLiteral("Longitud - Peso - Capacidad"));
    const QStringList tabs{"Principales", "Longitud", "Peso", "Vinos y Licores", "Áridos", "Aceite", "Agrarias"};
    ASSERT_EQ(window->pages()->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(window->pages()->tabText(i), tabs[i]);

    // Linked fields start with the same quantity in different units: fields 6, 7 and 8 hold 1 m as
    // 1, 100 and 1000, and fields 9 and 10 differ by a factor of 1000.
    const std::map<int, QString> initial{{1, "1"}, {2, "1"}, {3, "1"},   {4, "1"},  {5, "1"},
                                         {6, "1"}, {7, "100"}, {8, "1000"}, {9, "1"}, {10, "1000"},
                                         {11, "1"}, {12, "1"}, {13, "1"}, {14, "1"}};
    expectTexts(initial);
    EXPECT_EQ(edit(1)->accessibleName(), QStringLiteral("metro:"));
    EXPECT_EQ(edit(7)->accessibleName(), QStringLiteral("centímetro:"));

    // The cells hold how many units make one metre. With a vara of 0.833 m, Almería shows 1 /
    // 0.833 = 1.20048, its trailing zero dropped; with 0.839 m, Jaén shows 1.191895.
    expectCells(1, {{{Almeria, 0}, "1.20048"}, {{Almeria, 1}, "0.000179"}, {{Cadiz, 0}, "1.196308"},
                    {{Jaen, 0}, "1.191895"}});
    // The pound of this set is the same in all provinces: 1 / 0.460093 = 2.173474.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(cell(2, r, 0), localised("2.173474")) << r;
    EXPECT_EQ(grid(1)->horizontalHeaderItem(1)->text(), QStringLiteral("Legua"));
    EXPECT_EQ(grid(1)->verticalHeaderItem(Jaen)->text(), QStringLiteral("Jaén"));
    EXPECT_TRUE(grid(2)->verticalHeader()->isHidden());
    EXPECT_EQ(grid(3)->horizontalHeaderItem(0)->text(), QStringLiteral("Cántara (1)"));
    for (int s = 1; s <= 11; ++s) EXPECT_FALSE(grid(s)->accessibleName().isEmpty()) << s;
}

TEST_P(AndaluciaTest, MetreFieldFillsTheVarasAndLeagues)
{
    typeIntoField(1, "1000");
    expectCells(1, {{{Almeria, 0}, "1200.480192"}, {{Almeria, 1}, "0.179446"}, {{Cadiz, 0}, "1196.308193"}});
    typeIntoField(1, "1e9");  // leagues turn to the exponent form above 1e5, varas above 1e6
    expectCells(1, {{{Almeria, 0}, "1.2005E+09"}, {{Almeria, 1}, "1.7945E+05"}});
}

TEST_P(AndaluciaTest, VaraCellGivesTheMetreFieldAndTheOtherProvinces)
{
    // Two varas of 0.833 m make 1.666 m, and that length then gives 1.666 / 0.835905 = 1.993049
    // varas in Cádiz.
    typeIntoCell(1, Almeria, 0, "2");
    EXPECT_EQ(text(1), localised("1.666"));
    expectCells(1, {{{Almeria, 0}, "2"}, {{Cadiz, 0}, "1.993049"}, {{Almeria, 1}, "0.000299"}});
    typeIntoCell(1, Almeria, 0, "5");  // the cell's text was selected again: "5"
    EXPECT_EQ(text(1), localised("4.165"));
    // The edited cell keeps its text when the metre field is typed into next.
    typeIntoField(1, "1");
    // The expected text is the converted one, 1 / 0.833 = 1.20048, in place of the 5 typed before.
    expectCells(1, {{{Almeria, 0}, "1.20048"}});
}

TEST_P(AndaluciaTest, EveryProvinceConvertsItsOwnUnits)
{
    // Typing 1 into a cell makes the metric field show the size of that province's unit, so a
    // wrong factor shows up in its own row. Where a column has equal values, the provinces share
    // the unit.
    struct Case {
        int set;
        int column;
        int baseField;
        const char* values[8];  // the base field after typing 1 into each province's cell
    };
    const Case cases[] = {
        {6, 1, 6, {"0.833", "0.835905", "0.835905", "0.835905", "0.835905", "0.839", "0.835905", "0.835905"}},
        {11, 0, 14, {"6439.5617", "6439.5617", "6121.2287", "6439.5617", "3689.3323", "6262.7812", "6037.0891",
                     "5944.7248"}},
        {8, 0, 11, {"261.76", "253.504", "260.96", "262.72", "252.48", "256.64", "266.56", "250.56"}},
        {10, 0, 13, {"12.14", "12.52", "12.563", "12.563", "12.563", "14.24", "12.563", "12.563"}},
        {9, 1, 12, {"55.062", "54.544", "55.2", "54.7", "55.062", "54.74", "53.94", "54.7"}},
        {4, 0, 4, {"6439.5617", "6439.5617", "6121.2287", "6439.5617", "3689.3323", "6262.7812", "6037.0891",
                   "5944.7248"}},
        {3, 1, 3, {"12.14", "12.52", "12.563", "12.563", "12.563", "14.24", "12.563", "12.563"}},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < 8; ++r) {
            typeIntoCell(c.set, r, c.column, "1");
            EXPECT_EQ(text(c.baseField), localised(c.values[r])) << "set " << c.set << " row " << r;
            // The cell being edited keeps the typed text and is not rewritten by its own
            // conversion.
            EXPECT_EQ(cell(c.set, r, c.column), QStringLiteral("1"));
        }
    }
    // The last edit (Sevilla) reached the other provinces of the set.
    expectCells(10, {{{Jaen, 0}, "0.882233"}, {{Jaen, 1}, "23.820295"}});
}

TEST_P(AndaluciaTest, TahullaIsDefinedOnlyForAlmeria)
{
    showPage("Superficie - Volumen");
    // A unit that a province lacks leaves its cell empty rather than 0, while the next column of
    // the same row is converted.
    expectCells(4, {{{Almeria, 1}, "0.000894"}, {{Cadiz, 1}, ""}, {{Cadiz, 2}, "1.431153"}});
    typeIntoCell(4, Cadiz, 1, "3");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Tahulla"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Esta unidad de regadío sólo se ha definido para Almería."));
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    // The refused digit leaves no trace: the cell is empty again and the metric field still holds
    // its first value.
    EXPECT_EQ(cell(4, Cadiz, 1), QString());
    EXPECT_EQ(text(4), QStringLiteral("1"));
}

TEST_P(AndaluciaTest, WineUnitsUndefinedInAProvinceSayWhere)
{
    showPage("Vinos y Licores");
    // Only Huelva has this unit, 0.98625 litres, hence 1 / 0.98625 = 1.013942; the other seven
    // rows stay empty.
    EXPECT_EQ(columnTexts(8, 3), QStringList({"", "", "", "", localised("1.013942"), "", "", ""}));
    EXPECT_EQ(cell(8, Huelva, 2), QString());
    struct Case {
        int row;
        int column;
        const char* caption;
        const char* province;
    };
    const Case cases[] = {{Huelva, 2, "La Azumbre", "Huelva"}, {Malaga, 3, "Jarro", "Málaga"}};
    for (const Case& c : cases) {
        typeIntoCell(8, c.row, c.column, "7");
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(messages[0].text, QStringLiteral("No se ha definido esta unidad para ") + QString::fromUtf8(c.province));
        EXPECT_EQ(messages[0].icon, MessageIcon::None);
        EXPECT_EQ(cell(8, c.row, c.column), QString());
    }
    EXPECT_EQ(text(11), QStringLiteral("1"));
    // A defined cell of the same grid converts, rewriting the litre field to six decimals.
    typeIntoCell(8, Huelva, 3, "1");
    EXPECT_EQ(text(11), localised("0.98625"));
    // A conversion started in a defined cell must also skip the undefined ones, which stay empty.
    expectCells(8, {{{Almeria, 2}, "0.542558"}, {{Huelva, 2}, ""}, {{Cadiz, 3}, ""}});
}

TEST_P(AndaluciaTest, WeightPageLinksGramsAndShowsGrainsWithItsOwnDecimals)
{
    showPage("Peso");
    // The number of decimals depends on the column: column 7 shows four here and, for the smaller
    // amounts below, five.
    expectCells(7, {{{Cadiz, 7}, "20030.7329"}, {{Cadiz, 0}, "0.001087"}});
    typeIntoField(10, "5");
    EXPECT_EQ(text(9), localised("0.005"));
    // For 5 g, the pound column gives 0.005 / 0.460093 = 0.010867, and column 7, with 9216 grains
    // to the pound, gives 100.15366.
    expectCells(7, {{{Cadiz, 7}, "100.15366"}, {{Cadiz, 3}, "0.010867"}, {{Sevilla, 5}, "2.78205"}});
    typeIntoCell(7, Granada, 7, "2");
    // Two grains weigh 2 / 9216 x 0.460093 = 0.00009984657 kg. Six fixed decimals would leave only
    // 0.0001, so the exponent form keeps the digits here, while field 10 shows the grams in plain
    // form.
    EXPECT_EQ(text(9), localised("9.984657E-05"));
    EXPECT_EQ(text(10), localised("0.099847"));
    expectCells(7, {{{Granada, 7}, "2"}, {{Cadiz, 7}, "2"}, {{Cadiz, 6}, "0.16667"}});
}

TEST_P(AndaluciaTest, LengthPageLinksMetresCentimetresAndMillimetres)
{
    typeIntoField(8, "1");
    EXPECT_EQ(text(6), localised("0.001"));
    EXPECT_EQ(text(7), localised("0.1"));
    // One millimetre is 0.001 / 0.833 = 0.00120048 varas, which six decimals cut to 0.0012. Column
    // 5, with 5184 to the vara, shows 6.22329, with five decimals.
    expectCells(6, {{{Almeria, 1}, "0.0012"}, {{Almeria, 5}, "6.22329"}});
    typeIntoCell(6, Jaen, 0, "1");  // one toesa
    // A toesa is two varas, so Jaén's is 2 x 0.839 = 1.678 m, and the three linked fields all
    // follow the edited cell.
    expectTexts({{6, "1.678"}, {7, "167.8"}, {8, "1678"}});
    typeIntoCell(6, Jaen, 0, "-");  // refused: the cell is not empty
    EXPECT_EQ(cell(6, Jaen, 0), QStringLiteral("1"));
}

TEST_P(AndaluciaTest, ShowingAPageAgainResetsItToOneBaseUnit)
{
    typeIntoField(12, "3");
    typeIntoCell(9, Cadiz, 1, "2");
    // 2 x 54.544 = 109.088 shows that the cell has replaced the 3 typed into the field, before the
    // page is left.
    EXPECT_EQ(text(12), localised("109.088"));
    // Another page has to come in between, since selecting the current page again would not show
    // it anew.
    showPage("Aceite");
    showPage("Áridos");
    EXPECT_EQ(text(12), QStringLiteral("1"));
    expectCells(9, {{{Cadiz, 1}, "0.018334"}, {{Cadiz, 5}, "14.08038"}});
    // The first inner page keeps its state.
    typeIntoField(2, "3");
    showPage("Superficie - Volumen");
    showPage("Longitud - Peso - Capacidad");
    EXPECT_EQ(text(2), QStringLiteral("3"));
    // 3 / 0.460093 = 6.520421, so the cells have kept their state along with the field.
    EXPECT_EQ(cell(2, Jaen, 0), localised("6.520421"));
}

TEST_P(AndaluciaTest, HugeValueInAGrainCellIsRefusedWithItsBox)
{
    typeIntoCell(9, Almeria, 0, "1e299");
    // Exactly one box is expected after five keys: the unfinished "1e" on the way to the full
    // number must not raise one.
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Oh!"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Este es el máximo número admisible... \nSi necesita operar con "
                                               "magnitudes mayores que 10E300 comuníquese con el autor..."));
    EXPECT_EQ(text(12), QStringLiteral("0"));
    EXPECT_EQ(cell(9, Almeria, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(9, Cadiz, 3), QStringLiteral("0"));
    // The focus has moved from the cell to the metric field, so further keys would go there.
    EXPECT_TRUE(edit(12)->hasFocus());
}

TEST_P(AndaluciaTest, HugeValuesInBaseFieldsAndOtherCells)
{
    typeIntoField(2, "1e30");
    const QString pounds = cell(2, Almeria, 0);
    // The key is added to the text already there, making 1e301, which is too large. The cells
    // computed for 1e30 were read before it for comparison.
    typeInto(edit(2), "1");
    EXPECT_EQ(text(2), QStringLiteral("0"));
    EXPECT_EQ(cell(2, Almeria, 0), pounds);  // the cells keep their texts

    typeIntoField(1, "1e301");
    EXPECT_EQ(text(1), localised("0.000000"));
    // Set 1 differs from set 2 here: its varas become 0 instead of keeping their texts.
    EXPECT_EQ(columnTexts(1, 0), QStringList(8, QStringLiteral("0")));

    typeIntoCell(1, Almeria, 1, "1e29");
    const QString varas = cell(1, Cadiz, 0);
    // The 9 turns 1e29 into 1e299 leagues. A league is about 5573 m, because one metre is
    // 0.000179446 leagues, so the metres pass the limit although the typed number does not.
    QTest::keyClick(grid(1)->openEditor(), '9');  // 5.6e302 metres
    EXPECT_EQ(text(1), localised("0.000000"));
    EXPECT_EQ(cell(1, Cadiz, 0), varas);

    typeIntoCell(3, Almeria, 0, "1e300");
    EXPECT_EQ(text(3), QStringLiteral("0"));
    EXPECT_EQ(cell(3, Cadiz, 0), QStringLiteral("0"));

    // Only the positive side is guarded: a negative length in points beyond the
    // double range is reported, and every cell keeps its text.
    clearField(6);
    typeInto(edit(6), "-1e30");
    const QString points = cell(6, Cadiz, 5);
    // The field now reads -1e305. At 5184 points to a vara of 0.835905 m, that makes about
    // -6.2e308 points, beyond the double limit of about 1.8e308.
    typeInto(edit(6), "5");
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(cell(6, Cadiz, 5), points);
    expectNoInfinityShown();
    for (int s = 1; s <= 11; ++s)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < grid(s)->columnCount(); ++c) {
                // Scans each cell of the eleven grids, since an overflow in one column could
                // otherwise leave "inf" or "nan" where no other check looks.
                EXPECT_FALSE(cell(s, r, c).contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << s;
                EXPECT_FALSE(cell(s, r, c).contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << s;
            }
}

TEST_P(AndaluciaTest, MinusStartsOnlyAnEmptyText)
{
    typeIntoField(5, "-");
    EXPECT_EQ(text(5), QStringLiteral("1"));  // the whole text counts, even selected
    clearField(5);
    typeInto(edit(5), "-");
    EXPECT_EQ(text(5), QStringLiteral("-"));
    EXPECT_EQ(cell(5, Almeria, 0), localised("1.730075"));  // a lone minus waits
    typeInto(edit(5), "5");
    // A cubic vara of 0.833 m a side makes 1.730075 to the cubic metre, so -5 gives -8.650376;
    // negative amounts are converted like positive ones.
    expectCells(5, {{{Almeria, 0}, "-8.650376"}});

    // The leading backspace empties the cell, without which the minus would be refused. Each unit
    // is a third of the 0.835905 m vara, 0.278635 m, and -5 of them make -1.393175 m.
    typeIntoCell(6, Cadiz, 2, "\b-5");
    EXPECT_EQ(text(6), localised("-1.393175E+00"));
    expectCells(6, {{{Almeria, 1}, "-1.672479"}, {{Cadiz, 2}, "-5"}});
    EXPECT_EQ(text(8), localised("-1393.175"));
}

TEST_P(AndaluciaTest, TextThatDoesNotConvertGoesToTheErrorReport)
{
    typeIntoCell(10, Cadiz, 1, "1e5");
    const QString litres = text(13);
    QLineEdit* editor = grid(10)->openEditor();
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);  // leaves "E5"
    // The exponent letter was typed in lower case and is held in upper case. Without digits before
    // it the text is no number, so the conversion fails and the litres keep their last good value.
    EXPECT_EQ(editor->text(), QStringLiteral("E5"));
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::ErrorReport);
    EXPECT_EQ(text(13), litres);
}

TEST_P(AndaluciaTest, DeleteKeyUpdatesTheCellsLikeAnyOtherEdit)
{
    // Delete adds no character, so this checks that removing one also starts the conversion, first
    // in a field and then in a cell.
    typeIntoField(11, "25");
    edit(11)->setCursorPosition(0);
    QTest::keyClick(edit(11), Qt::Key_Delete);
    EXPECT_EQ(text(11), QStringLiteral("5"));
    expectCells(8, {{{Cadiz, 1}, "0.315577"}});
    typeIntoCell(8, Cadiz, 1, "12");
    QLineEdit* editor = grid(8)->openEditor();
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    // Deleting the 1 of "12" leaves 2, and 2 x 15.844 = 31.688 litres.
    EXPECT_EQ(text(11), localised("31.688"));
}

TEST_P(AndaluciaTest, SetsDoNotAffectOneAnother)
{
    typeIntoCell(2, Huelva, 0, "10");
    // Ten pounds of 0.460093 kg. The other sets must still show the values for one base unit.
    EXPECT_EQ(text(2), localised("4.60093"));
    expectCells(1, {{{Almeria, 0}, "1.20048"}});
    expectCells(3, {{{Almeria, 0}, "0.061125"}});
    EXPECT_EQ(text(1), QStringLiteral("1"));
}

TEST_P(AndaluciaTest, TabAndArrowsMoveThroughTheCells)
{
    CellGrid* g = grid(1);
    g->setFocus();
    // Set 1 has two columns, so Tab goes from (0, 0) to (0, 1) and then wraps to the start of the
    // next row.
    g->setCurrentCell(0, 0);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(0, 1));
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(1, 0));
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(std::pair(g->currentRow(), g->currentColumn()), std::pair(2, 1));
    // Typing opens the cell; an arrow key closes it and moves on, keeping the text.
    QTest::keyClick(g, '4');
    ASSERT_NE(g->openEditor(), nullptr);
    // The editor's accessible name joins the row and column headers, so that a screen reader can
    // tell which cell is open.
    EXPECT_EQ(g->openEditor()->accessibleName(), QStringLiteral("Córdoba, Legua"));
    QTest::keyClick(g->openEditor(), Qt::Key_Down);
    EXPECT_EQ(g->openEditor(), nullptr);
    EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(g->currentRow(), 3);
    // Tab after the last cell leaves the grid.
    g->setCurrentCell(7, 1);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_FALSE(g->hasFocus());
}

TEST_P(AndaluciaTest, EnterAndEscapeLeaveACellWithItsTypedTextAndKeepTheWindowOpen)
{
    // In a dialog, Return can press a default button and Escape closes it, so both keys must be
    // used up by the cell's editor.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        typeIntoCell(1, Granada, 0, "3");
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        // Lets queued events run first, so that a delayed close of the editor or the window would
        // be seen by the checks below.
        QApplication::processEvents();
        EXPECT_EQ(grid(1)->openEditor(), nullptr) << key;
        EXPECT_EQ(cell(1, Granada, 0), QStringLiteral("3")) << key;
        EXPECT_EQ(text(1), localised("2.507715")) << key;
        EXPECT_TRUE(window->isVisible()) << key;
    }
    typeIntoField(4, "2");
    QTest::keyClick(edit(4), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
}

TEST_P(AndaluciaTest, LandPageExplainsItsMeasures)
{
    showPage("Agrarias");
    // With a vara of 0.835905 m, one square metre holds 1 / 0.835905² = 1.431153 square varas;
    // column 6 holds nine times as many, 12.88038.
    expectCells(11, {{{Cadiz, 5}, "1.431153"}, {{Cadiz, 6}, "12.88038"}});
    QToolButton* button = window->helpButton();
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Aclaración"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Aclaración"));
    button->setFocus();
    // Pressing Space on the focused button shows that the help can be reached without a mouse.
    QTest::keyClick(button, Qt::Key_Space);
    const auto messages = takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Aclaración"));
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Fanega - Celemín - Cuartillo:\nSon medidas")));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral(
        "\n\nNota del autor:\nAunque resulta evidente la inconsistencia entre la Vara, como unidad de longitud, y la "
        "Vara² que aquí se muestra, se han respetado las equivalencias publicadas por la fuente.")));
}

TEST_P(AndaluciaTest, OpensFromItsMenuCommand)
{
    RegisterHistoricTools();
    const ToolFactory factory = FindTool(QStringLiteral("MedidasantiguasdeAndaluca1"));
    ASSERT_TRUE(factory);
    std::unique_ptr<QDialog> opened(factory(nullptr));
    // Checks the type of the window as well, since a command tied to another tool would also
    // return a dialog.
    EXPECT_NE(qobject_cast<TFormAndalucia*>(opened.get()), nullptr);
}

}  // namespace
