/*
 * Drives the clinical unit window: a list of analytes in Spanish and English, a sort button for
 * each column, and two fields where typing in one recalculates the other. The helpers find a row
 * by its English name, since row numbers change with the sorting, and then click, type or paste as
 * a user would. Selecting an analyte sets the fields to 1 and its factor, while sorting keeps both
 * the selection and the values. Input that cannot be converted empties both fields and leaves a
 * message for takeMessages().
 */
#include "health/Unidadclinica.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

using namespace tolvex;
using namespace tolvex::test;

namespace {

class ClinicWindowTest : public WindowTest<TFormClinic> {
protected:
    QTableWidget* grid() const { return window->StringGrid1; }
    // Needs a cell that has been filled, because item() returns null for one that was never set.
    QString cell(int row, int column) const { return grid()->item(row, column)->text(); }
    // Searches the English column, whose names are unique, so it works in either sort order.
    // Returns -1 when nothing matches.
    int rowOf(const QString& english) const
    {
        for (int r = 0; r < grid()->rowCount(); ++r)
            if (cell(r, 1) == english) return r;
        return -1;
    }
    int selectedRow() const { return grid()->currentRow(); }
    // Clicks the analyte's row in the list, as a user does.
    void clickAnalyte(const QString& english)
    {
        const int row = rowOf(english);
        ASSERT_GE(row, 0) << english.toStdString();
        QTableWidgetItem* item = grid()->item(row, 0);
        // visualItemRect gives viewport coordinates, and the list is too long to show whole, so
        // the row must be scrolled into view or the click would fall outside.
        grid()->scrollToItem(item);
        // Item views receive their mouse events on the viewport, not on the table widget itself.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualItemRect(item).center());
        ASSERT_EQ(selectedRow(), row);
    }
    void clickSortButton(int column) { QTest::mouseClick(window->sortButton(column), Qt::LeftButton); }
    // Pastes a text with Ctrl+V over the whole text of a field.
    void pasteInto(QWidget* field, const QString& text)
    {
        // Pasting delivers the text in one change instead of key by key, so it can bring in
        // letters that typing would refuse. The old text is selected first so that the paste
        // replaces it. The field must be a QLineEdit, as the cast does not check.
        QGuiApplication::clipboard()->setText(text);
        field->setFocus();
        static_cast<QLineEdit*>(field)->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // Takes a copy of the column in its present row order, for comparing before and after a sort.
    QStringList column(int c) const
    {
        QStringList names;
        for (int r = 0; r < grid()->rowCount(); ++r) names << cell(r, c);
        return names;
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(ClinicWindowTest);

TEST_P(ClinicWindowTest, OpensSortedBySpanishWithTheFirstAnalyteSelected)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unidades de datos clínicos"));
    EXPECT_EQ(window->size(), QSize(681, 386));
    EXPECT_EQ(grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Componente"));
    EXPECT_EQ(grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Component"));
    ASSERT_EQ(grid()->rowCount(), 138);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1-antitripsina"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("alpha1-Antitrypsin"));
    EXPECT_EQ(cell(137, 0), QStringLiteral("Zinc"));
    // Found by its English name although the list is in Spanish order; its neighbours show that Á
    // sorts as A.
    const int uric = rowOf(QStringLiteral("Uric acid"));
    EXPECT_EQ(cell(uric - 1, 0), QStringLiteral("Ácido acetoacético"));
    EXPECT_EQ(cell(uric + 1, 0), QStringLiteral("Adrenalina [sustancia endógena]"));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("1-antitripsina"));
    // One conventional unit equals the factor in SI units, so the second field shows the factor
    // itself, here 0.184.
    expectTexts({{1, "1"}, {2, "0.184"}}, QStringLiteral("opening"));
    EXPECT_EQ(window->Label3->text(), QStringLiteral("mg/dL"));
    EXPECT_EQ(window->Label5->text(), QStringLiteral("µmol/L"));
    EXPECT_EQ(window->SortColumn, 0);
    EXPECT_EQ(window->sortButton(0)->accessibleName(), QStringLiteral("Ordenar por Componente"));
    EXPECT_EQ(window->sortButton(1)->accessibleName(), QStringLiteral("Ordenar por Component"));
    EXPECT_EQ(window->Edit1->accessibleName(), QStringLiteral("Unidad Común"));
    EXPECT_EQ(window->Edit2->accessibleName(), QStringLiteral("Unidad SI"));
    EXPECT_TRUE(grid()->hasFocus());
    // Follows the Tab key through six stops, starting with the list.
    EXPECT_EQ(tabOrderFrom(grid(), 6),
              (std::vector<QString>{QStringLiteral("StringGrid1"), QStringLiteral("SortButton1"),
                                    QStringLiteral("SortButton2"), QStringLiteral("Edit1"), QStringLiteral("Edit2"),
                                    QStringLiteral("Volver")}));
    // A second opening starts afresh.
    open();
    // Had the second opening added to the lists of the first, they would hold 276 names instead of
    // 138.
    EXPECT_EQ(window->SpanishNames.size(), 138);
    EXPECT_EQ(window->SpanishToEnglish.size(), 138);
}

TEST_P(ClinicWindowTest, ConvertsBothWaysForTheSelectedAnalyte)
{
    struct Case {
        const char* english;
        int typedField;
        const char* typed;
        const char* converted;
    };
    // Field 1 multiplies by the factor and field 2 divides: 176.8 / 88.4 = 2 for Creatinine. The
    // text -2e2 tries sign and exponent together: -200 × 0.0259 = -5.18.
    const Case cases[] = {
        {"Glucose", 1, "100", "5.55"},
        {"Glucose", 2, "5.55", "100"},
        {"Creatinine", 1, "1", "88.4"},
        {"Creatinine", 2, "176.8", "2"},
        {"Sodium", 1, "140", "140"},
        {"Sodium", 2, "137.5", "137.5"},
        {"Norepinephrine", 2, "1", "169.20474"},
        {"Norepinephrine", 1, "0.5", "0.00296"},
        {"Cholesterol", 1, "-2e2", "-5.18"},
        {"Somatostatin", 1, "10", "6.11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english) + " in Edit" + std::to_string(c.typedField) + ": " + c.typed);
        clickAnalyte(QString::fromLatin1(c.english));
        const int other = c.typedField == 1 ? 2 : 1;
        // Unlike the expected values in the table, the text typed here must carry the separator of
        // the current run.
        retype(edit(c.typedField), localised(QString::fromLatin1(c.typed)));
        EXPECT_EQ(text(other), localised(QString::fromLatin1(c.converted)));
        // The typed text stays as typed: the value written back does not convert again.
        EXPECT_EQ(text(c.typedField), localised(QString::fromLatin1(c.typed)).replace(QLatin1Char('e'), QLatin1Char('E')));
    }
}

TEST_P(ClinicWindowTest, SelectingAnAnalyteShowsItsUnitsAndFactor)
{
    struct Case {
        const char* english;
        const char* spanish;
        const char* factor;
        const char* conventionalUnit;
        const char* siUnit;
    };
    const Case cases[] = {
        {"Prothrombin", "Protrombina", "13.889", "g/L", "µmol/L "},
        {"Somatostatin", "Somatostatina", "0.611", "pg/mL", "pmol/L"},
        {"Norepinephrine", "Noradrenalina [sustancia endógena]", "0.00591", "pg/mL", "nmol/L"},
        {"Glycated hemoglobin", "Glicohemoglobina", "0.01", "% del total de hemoglobina",
         "propoción del total de hemoglobina"},
        {"Luteinizing hormone", "Lutropina", "1", "IU/L", "lU/L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        // Puts other values in the fields first, so the 1 and the factor found below can only come
        // from selecting the analyte.
        retype(window->Edit1, QStringLiteral("7"));
        clickAnalyte(QString::fromLatin1(c.english));
        EXPECT_EQ(window->Label1->text(), QString::fromUtf8(c.spanish));
        expectTexts({{1, "1"}, {2, c.factor}}, QString::fromLatin1(c.english));
        EXPECT_EQ(window->Label3->text(), QString::fromUtf8(c.conventionalUnit));
        EXPECT_EQ(window->Label5->text(), QString::fromUtf8(c.siUnit));
    }
}

TEST_P(ClinicWindowTest, TypingTheFirstLettersInTheListFindsTheAnalyte)
{
    // Letters typed in quick succession add up to one search text in an item view, so the row is
    // matched by all six letters and not by the last one.
    typeInto(grid(), QStringLiteral("glucos"));
    EXPECT_EQ(cell(selectedRow(), 0), QStringLiteral("Glucosa"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Glucosa"));
    expectTexts({{1, "1"}, {2, "0.0555"}}, QStringLiteral("typing glucos"));
    // Moving with an arrow key must update the name as well, not only a click or a search.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Glutamina"));
}

TEST_P(ClinicWindowTest, SortingKeepsTheSelectedAnalyteAndItsValues)
{
    // The choice covers the ends of the list: Zinc is last in both orders, alpha1-Antitrypsin is
    // first in Spanish and Acetaminophen first in English. The Spanish name of Troponin T has a
    // small initial.
    for (const char* english : {"Zinc", "Acetaminophen", "alpha1-Antitrypsin", "Troponin T (cardiac)"}) {
        SCOPED_TRACE(english);
        const QString name = QString::fromLatin1(english);
        clickAnalyte(name);
        // Selecting an analyte would put 1 in this field, so a 3 that survives shows that sorting
        // did not select the row anew.
        retype(window->Edit1, QStringLiteral("3"));
        const QString si = text(2);

        clickSortButton(1);
        EXPECT_EQ(window->SortColumn, 1);
        EXPECT_EQ(cell(0, 1), QStringLiteral("Acetaminophen"));
        EXPECT_EQ(cell(137, 1), QStringLiteral("Zinc"));
        // The analyte may now be in another row, so its name is compared and not the row number.
        EXPECT_EQ(cell(selectedRow(), 1), name);
        EXPECT_EQ(text(1), QStringLiteral("3"));
        EXPECT_EQ(text(2), si);

        // Sorting back also prepares the next round, because the English button does nothing while
        // it is still pressed.
        clickSortButton(0);
        EXPECT_EQ(window->SortColumn, 0);
        EXPECT_EQ(cell(0, 0), QStringLiteral("1-antitripsina"));
        EXPECT_EQ(cell(selectedRow(), 1), name);
        EXPECT_EQ(text(1), QStringLiteral("3"));
    }
    // Zinc is last in both orders, so here the current row number must stay the same although the
    // rows above it change places.
    clickAnalyte(QStringLiteral("Zinc"));
    EXPECT_EQ(selectedRow(), 137);
    clickSortButton(1);
    EXPECT_EQ(selectedRow(), 137);
}

TEST_P(ClinicWindowTest, EnglishSortingFollowsEnglishRules)
{
    clickSortButton(1);
    const QStringList english = column(1);
    const qsizetype alpha = english.indexOf(QStringLiteral("alpha1-Antitrypsin"));
    EXPECT_EQ(english[alpha - 1], QStringLiteral("Alkaline phosphatase"));
    EXPECT_EQ(english[alpha + 1], QStringLiteral("Ammonia"));
    // Each row keeps its own Spanish name.
    for (int r = 0; r < grid()->rowCount(); ++r)
        EXPECT_EQ(window->SpanishToEnglish.value(cell(r, 0)), cell(r, 1)) << r;
}

TEST_P(ClinicWindowTest, ThePressedSortButtonDoesNothing)
{
    clickAnalyte(QStringLiteral("Glucose"));
    retype(window->Edit1, QStringLiteral("90"));
    const QStringList before = column(0);
    // Column 0 is pressed from the opening on, so this click must change neither the order nor the
    // typed 90, and must not release the button.
    clickSortButton(0);
    EXPECT_EQ(column(0), before);
    EXPECT_EQ(text(1), QStringLiteral("90"));
    EXPECT_EQ(window->PressedColumn, 0);

    // Pressing the other button and letting go away from it does not sort either.
    QTest::mousePress(window->sortButton(1), Qt::LeftButton);
    // The release point lies 40 pixels left of the button, which cancels the click as usual for
    // buttons.
    QTest::mouseRelease(window->sortButton(1), Qt::LeftButton, {}, QPoint(-40, 5));
    EXPECT_EQ(window->SortColumn, 0);
    EXPECT_EQ(column(0), before);
}

TEST_P(ClinicWindowTest, SortButtonsWorkFromTheKeyboard)
{
    window->sortButton(1)->setFocus();
    // Space on a focused button counts as a click, so both the sort order and the pressed state
    // must move to column 1.
    QTest::keyClick(window->sortButton(1), Qt::Key_Space);
    EXPECT_EQ(window->SortColumn, 1);
    EXPECT_EQ(window->PressedColumn, 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Acetaminophen"));
    // Sorted by English name, typing in the list looks up English names.
    typeInto(grid(), QStringLiteral("uric"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Ácido úrico"));
    window->sortButton(1)->setFocus();
    // Backtab goes back one step in the tab order, from the second sort button to the first.
    QTest::keyClick(window->sortButton(1), Qt::Key_Backtab);
    EXPECT_TRUE(window->sortButton(0)->hasFocus());
    QTest::keyClick(window->sortButton(0), Qt::Key_Space);
    EXPECT_EQ(window->SortColumn, 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1-antitripsina"));
    // The analyte found by its English name stays selected through the return to Spanish order.
    EXPECT_EQ(cell(selectedRow(), 0), QStringLiteral("Ácido úrico"));
}

TEST_P(ClinicWindowTest, DeleteKeyConvertsLikeTyping)
{
    clickAnalyte(QStringLiteral("Glucose"));
    // 6.66 / 0.0555 = 120, which gives the first field three digits to cut from.
    retype(window->Edit2, localised(QStringLiteral("6.66")));
    EXPECT_EQ(text(1), QStringLiteral("120"));
    window->Edit1->setFocus();
    QTest::keyClick(window->Edit1, Qt::Key_Home);
    // Delete types no character, yet it must convert: without its leading 1 the text 120 becomes
    // 20, and 20 × 0.0555 = 1.11.
    QTest::keyClick(window->Edit1, Qt::Key_Delete);
    EXPECT_EQ(text(1), QStringLiteral("20"));
    EXPECT_EQ(text(2), localised(QStringLiteral("1.11")));
}

TEST_P(ClinicWindowTest, RefusedKeysAreDroppedAndAnEmptiedFieldEmptiesBoth)
{
    // The letter, the blank and the signs after a digit are dropped one by one, leaving 12. The
    // analyte is still the one selected on opening, so 12 × 0.184 = 2.208.
    retype(window->Edit1, QStringLiteral("1a2 -+"));
    EXPECT_EQ(text(1), QStringLiteral("12"));
    EXPECT_EQ(text(2), localised(QStringLiteral("2.208")));
    retype(window->Edit2, QString());
    QTest::keyClick(window->Edit2, Qt::Key_Backspace);
    EXPECT_TRUE(allEmpty());
    // A lone minus may begin a number, so it stays without a message and the other field remains
    // empty. The 5 typed next completes it: -5 × 0.184 = -0.92.
    typeInto(window->Edit1, QStringLiteral("-"));
    EXPECT_EQ(text(1), QStringLiteral("-"));
    EXPECT_EQ(text(2), QString());
    typeInto(window->Edit1, QStringLiteral("5"));
    EXPECT_EQ(text(2), localised(QStringLiteral("-0.92")));
}

TEST_P(ClinicWindowTest, PastedTextThatIsNoNumberIsAnswered)
{
    const QString longText = QString(150, QLatin1Char('x'));
    struct Case {
        int field;
        QString pasted;
        QString message;
    };
    // The message depends on the field and on the kind of failure, so each row gives it in full.
    // In the second field the 150 pasted characters are quoted only up to the first 100. 1E999 is
    // written like a number but passes the double range, and is then quoted on a line of its own.
    const Case cases[] = {
        {1, QStringLiteral("abc"), QStringLiteral("abcNo es un número válido.")},
        {2, QStringLiteral("abc"), QStringLiteral("abc no es un número válido.")},
        {2, longText, QString(100, QLatin1Char('x')) + QStringLiteral(" no es un número válido.")},
        {1, QStringLiteral("1E999"), QStringLiteral("1E999\nNo es un número válido.")},
        {2, QStringLiteral("-1E999"), QStringLiteral("-1E999\nNo es un número válido.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        clickAnalyte(QStringLiteral("Glucose"));
        pasteInto(edit(c.field), c.pasted);
        const auto messages = takeMessages();
        // Stops the test unless there is exactly one message, as the checks below read the first
        // entry.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MessageKind::Owned);
        // The message must belong to this window, not merely be shown.
        EXPECT_EQ(messages[0].owner, window.get());
        EXPECT_EQ(messages[0].caption, QStringLiteral("Error de conversión"));
        EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_TRUE(allEmpty());
    }
}

TEST_P(ClinicWindowTest, AResultBeyondTheDoubleRangeIsAnsweredNotShown)
{
    struct Case {
        const char* english;
        int field;
    };
    // With a factor of 1 the result itself fits, but not its rounding to 5 decimals.
    for (const Case& c : {Case{"Creatinine", 1}, Case{"Norepinephrine", 2}, Case{"Sodium", 1}}) {
        SCOPED_TRACE(c.english);
        clickAnalyte(QString::fromLatin1(c.english));
        // Typed key by key, 1e3 and 1e30 still convert, so only the last key fails and a single
        // message is expected. 1e307 × 88.4 = 8.84e308 passes the limit of about 1.8e308; for
        // Sodium the limit is passed when 1e307 is multiplied by 100000.
        retype(edit(c.field), QStringLiteral("1e307"));
        const auto messages = takeMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MessageKind::Owned);
        EXPECT_EQ(messages[0].caption, QStringLiteral("Mensaje de Windows:"));
        // Only the caption is fixed here; the text need only say something.
        EXPECT_FALSE(messages[0].text.isEmpty());
        EXPECT_TRUE(allEmpty());
        expectNoInfinityShown();
    }
}

TEST_P(ClinicWindowTest, WarningTooltipAppearsAtOnceAndItsColourGoesWithTheWindow)
{
    const QColor before = QToolTip::palette().color(QPalette::ToolTipBase);
    // If the tooltip colour were already this one, the checks for its change and its return would
    // prove nothing.
    ASSERT_NE(before, QColor(193, 193, 255));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), window->Label6->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the tooltip must be visible right
    // away, without the usual hover delay.
    QApplication::sendEvent(window->Label6, &move);
    EXPECT_EQ(window->Label6->toolTip(),
              QStringLiteral("Como con cualquier otro software, verifique los datos\ny los resultados de los procesos "
                             "antes de aplicarlos;\nen particular si se trata de cuestiones de salud."));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), window->Label6->toolTip());
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(193, 193, 255));
    QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // The tooltip palette belongs to the whole application, so the window has to restore it on
    // closing or later tooltips elsewhere would keep its colour.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), before);
}

TEST_P(ClinicWindowTest, EnterInAFieldClosesTheWindow)
{
    typeInto(window->Edit1, QStringLiteral("5"));
    // Enter in a field ends the dialog as accepted; the conversion needs no key of its own, since
    // it follows the typing.
    QTest::keyClick(window->Edit1, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
