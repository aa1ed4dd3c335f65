/*
 * Drives the thermal window with key presses and pointer events and reads the results back from
 * its widgets. A choice in a list leads to a sensation in the edit field, a coloured category
 * panel and an effects label, separately for the summer and winter tabs. The status line is shared
 * by hints and by the summer caution, so its test depends on the order of its steps. The cases
 * repeat values from the rule tests, which ties what the user sees to those rules.
 */
#include "health/Unidadsensaciont.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace tolvex;
using namespace tolvex::test;

namespace {

// The helpers are static and work only on the widget they are given. Those that use ASSERT must
// return void, and a failed ASSERT leaves just the helper: the calling test goes on with its next
// line.
class ThermalWindowTest : public WindowTest<TForm4> {
protected:
    // Picks a list position as a user does: the list takes the focus, Home goes to
    // the top and the arrow key goes down to the item.
    static void chooseRow(QComboBox* list, int row)
    {
        list->setFocus();
        // Starting from the top makes the outcome independent of the earlier selection. The list
        // then passes through every item on the way: row 20 takes twenty Down presses, so the
        // window may see the values in between as well.
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
        // Down stops at the last item, so a row beyond the end would otherwise pass unnoticed as
        // the last one.
        ASSERT_EQ(list->currentIndex(), row) << list->objectName().toStdString();
    }
    static void choose(QComboBox* list, const QString& item)
    {
        // findText matches the whole text by default, so "5" does not find "50". It returns -1 for
        // a missing item, which the next line catches before any key is sent.
        const int row = list->findText(item);
        ASSERT_GE(row, 0) << item.toStdString();
        chooseRow(list, row);
    }
    // Reads the colour from the palette, so the panel need not have been painted.
    static QColor colourOf(const QLabel* box) { return box->palette().color(QPalette::Window); }
    // Moves the pointer onto a control, as far as its hint is concerned.
    static void pointAt(QWidget* w)
    {
        // The event wants the same point in widget, window and screen coordinates. sendEvent
        // delivers it before returning, so the event can live on the stack and the status line can
        // be read right after the call. The real pointer does not move.
        QEnterEvent enter(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
    }
    // Counterpart of pointAt, to be called on the same widget so that its hint is taken away
    // again.
    static void leave(QWidget* w)
    {
        QEvent leaveEvent(QEvent::Leave);
        QApplication::sendEvent(w, &leaveEvent);
    }
};

TOLVEX_WITH_BOTH_SEPARATORS(ThermalWindowTest);

const QString kCaution = QStringLiteral(
    "Efectos variables según la edad, el estado de salud y las características corporales de cada persona");

TEST_P(ThermalWindowTest, OpensOnSummerWithItsFirstTexts)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sensación Térmica"));
    EXPECT_EQ(window->size(), QSize(520, 263));
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabSheet1);
    EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("Verano"));
    EXPECT_EQ(window->PageControl1->tabText(1), QStringLiteral("Invierno"));
    // The opening numbers already fit the first items: 20 ºC, 0 % and class 0 give 16, and 10 ºC
    // in still air gives 10. The panel shows a greeting instead of "Bueno:", which appears only
    // after a choice.
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("16"));
    EXPECT_EQ(window->Panel1->text(), QStringLiteral("¡Buenos días!"));
    EXPECT_EQ(colourOf(window->Panel1), QColor(0, 255, 255));
    EXPECT_EQ(window->Label15->text(), QStringLiteral(" ¿Hace calor?"));
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(window->Panel3->text(), QStringLiteral("¡Buenos días!"));
    EXPECT_EQ(window->Label20->text(), QStringLiteral(" ¿Está fresco?"));
    for (QComboBox* list : {window->ComboBox1, window->ComboBox2, window->ComboBox3, window->ComboBox4, window->ComboBox6})
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
    // The counts follow from range and step: 20 to 50 by 1 is 31 items, 0 to 100 by 5 is 21, 10
    // down to -50 is 61, and 0 to 64 by 4 is 17. They have to agree with the positions the rules
    // accept.
    EXPECT_EQ(window->ComboBox1->count(), 31);
    EXPECT_EQ(window->ComboBox1->itemText(30), QStringLiteral("50"));
    EXPECT_EQ(window->ComboBox2->count(), 21);
    EXPECT_EQ(window->ComboBox2->itemText(20), QStringLiteral("100"));
    EXPECT_EQ(window->ComboBox4->count(), 61);
    EXPECT_EQ(window->ComboBox4->itemText(60), QStringLiteral("-50"));
    EXPECT_EQ(window->ComboBox6->count(), 17);
    EXPECT_EQ(window->ComboBox6->itemText(16), QStringLiteral("64"));
    EXPECT_EQ(window->ComboBox1->accessibleName(), QStringLiteral("Temperatura:"));
    EXPECT_EQ(window->Edit1->accessibleName(), QStringLiteral("Sensación Térmica:"));
    EXPECT_TRUE(window->Edit1->isReadOnly());
    EXPECT_EQ(window->statusText(), QString());
}

TEST_P(ThermalWindowTest, WindClassesUseTheDecimalSeparator)
{
    // The ending " a ..." is joined on outside localised(), so its dots remain dots with either
    // separator.
    const QStringList expected{localised(QStringLiteral("0 a 12.0")), localised(QStringLiteral("12.5 a 21.0")),
                               localised(QStringLiteral("21.5 a 36.0")), localised(QStringLiteral("36.5 a 50.0")),
                               localised(QStringLiteral("50.5")) + QStringLiteral(" a ...")};
    // Stops the test on a wrong count, as the loop indexes both lists up to 4.
    ASSERT_EQ(window->ComboBox3->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window->ComboBox3->itemText(i), expected[i]);
}

TEST_P(ThermalWindowTest, SummerLooksTheSensationUpAndNamesTheDanger)
{
    struct Case {
        const char* celsius;
        const char* humidity;
        int windClass;
        const char* sensation;
        QColor colour;
        const char* category;
        const char* effects;
    };
    // The case with the first item of each list comes last. Home then really moves the lists, from
    // 33 to 20 and from 25 to 0, and the result has to replace the one before.
    const Case cases[] = {
        {"35", "50", 0, "40", QColor(255, 0, 0), "Peligro:",
         " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física."},
        {"35", "50", 4, "41", QColor(255, 0, 0), "Peligro:",
         " Insolación, golpe de calor, calambres. \n Muy posibles por exposición prolongada o actividad física."},
        {"30", "40", 2, "29", QColor(0, 255, 0), "Precaución:",
         " Posible fatiga por exposición prolongada o\n actividad física."},
        {"50", "100", 4, "58", QColor(255, 0, 255), "Extremo peligro:", " Golpe de calor e insolación inminentes."},
        {"33", "25", 0, "33", QColor(255, 255, 0), "Precaución extrema:",
         " Insolación, golpe de calor, calambres. \n Posibles por exposición prolongada o actividad física."},
        {"20", "0", 0, "16", QColor(0, 255, 255), "Bueno:", " ¡Que tengas un buen día!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.celsius) + " ºC, " + c.humidity + " %, wind " + std::to_string(c.windClass));
        choose(window->ComboBox1, QString::fromLatin1(c.celsius));
        choose(window->ComboBox2, QString::fromLatin1(c.humidity));
        // Wind is chosen by position because its item texts change with the decimal separator. The
        // results are read only after this third choice, since until then the lists still mix the
        // new case with the previous one.
        chooseRow(window->ComboBox3, c.windClass);
        EXPECT_EQ(window->Edit1->text(), QString::fromLatin1(c.sensation));
        EXPECT_EQ(colourOf(window->Panel1), c.colour);
        // The categories and effects hold accented letters and need UTF-8, whereas the numbers are
        // plain ASCII.
        EXPECT_EQ(window->Panel1->text(), QString::fromUtf8(c.category));
        EXPECT_EQ(window->Label15->text(), QString::fromUtf8(c.effects));
    }
    // The winter tab is left alone.
    EXPECT_EQ(window->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(window->Label20->text(), QStringLiteral(" ¿Está fresco?"));
}

TEST_P(ThermalWindowTest, WinterComputesTheWindChillShownTakenDown)
{
    // The winter lists can take the focus that chooseRow gives them only when their page is
    // showing.
    QTest::keyClick(window->PageControl1->tabBar(), Qt::Key_Right);
    ASSERT_EQ(window->PageControl1->currentWidget(), window->TabSheet2);
    struct Case {
        const char* celsius;
        const char* kmPerHour;
        const char* shown;
        QColor colour;
        const char* category;
        const char* effects;
    };
    const char* hypothermia = "Peligro de hipotermia, sin la vestimenta apropiada.";
    const char* oneMinute = "Las partes del cuerpo expuestas al viento pueden congelarse\nen 1 minuto.";
    // The category follows the exact sensation, not the number shown. Two cases show -30: -15 ºC
    // at 20 km/h is -29.08 and gets "Peligro:", while -30 ºC in still air is exactly -30 and gets
    // "Muy peligroso".
    const Case cases[] = {
        {"10", "4", "9", QColor(0, 255, 255), "¡Buenos días!", " ¿Está fresco?"},  // 9.41: the mean with 8 km/h
        {"10", "0", "10", QColor(0, 255, 255), "¡Buenos días!", " ¿Está fresco?"},
        {"10", "8", "8", QColor(0, 255, 255), "¡Buenos días!", " ¿Está fresco?"},  // 8.82
        {"8", "4", "7", QColor(0, 255, 0), "Peligro:", hypothermia},  // 7.36
        {"10", "20", "3", QColor(0, 255, 0), "Peligro:", hypothermia},
        {"-20", "40", "-46", QColor(255, 255, 0), "Muy peligroso", oneMinute},
        {"-50", "64", "-99", QColor(255, 0, 0), "Extrem. peligroso.",
         "Las partes del cuerpo expuestas al viento pueden congelarse\nen 30 segundos."},
        {"-10", "32", "-29", QColor(0, 255, 0), "Peligro:", hypothermia},  // -28.30
        {"-15", "20", "-30", QColor(0, 255, 0), "Peligro:", hypothermia},  // -29.08, between the printed bands
        {"-30", "0", "-30", QColor(255, 255, 0), "Muy peligroso", oneMinute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.celsius) + " ºC, " + c.kmPerHour + " km/h");
        choose(window->ComboBox4, QString::fromLatin1(c.celsius));
        choose(window->ComboBox6, QString::fromLatin1(c.kmPerHour));
        EXPECT_EQ(window->Edit2->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(colourOf(window->Panel3), c.colour);
        EXPECT_EQ(window->Panel3->text(), QString::fromUtf8(c.category));
        EXPECT_EQ(window->Label20->text(), QString::fromUtf8(c.effects));
    }
    // The summer tab is left alone, and winter sets no caution.
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("16"));
    EXPECT_EQ(window->Panel1->text(), QStringLiteral("¡Buenos días!"));
    // Even the coldest category leaves the status line empty, unlike the summer warnings.
    EXPECT_EQ(window->statusText(), QString());
}

TEST_P(ThermalWindowTest, StatusLineShowsHintsAndKeepsTheCaution)
{
    // Tried first with no caution set, so leaving the control must give an empty line and not some
    // older text.
    pointAt(window->ComboBox2);
    EXPECT_EQ(window->statusText(), QStringLiteral("Humedad relativa ambiente, en %"));
    leave(window->ComboBox2);
    EXPECT_EQ(window->statusText(), QString());

    choose(window->ComboBox1, QStringLiteral("21"));  // 18: "Bueno:" sets no caution
    EXPECT_EQ(window->statusText(), QString());
    // 34 lies in the 32 to 39 band, which sets the caution. From here on a hint only covers it,
    // and leaving the panel has to bring it back.
    choose(window->ComboBox1, QStringLiteral("40"));  // 34
    EXPECT_EQ(window->statusText(), kCaution);
    pointAt(window->Panel1);
    EXPECT_EQ(window->statusText(), QStringLiteral("Categoría del peligro"));
    leave(window->Panel1);
    EXPECT_EQ(window->statusText(), kCaution);
    choose(window->ComboBox1, QStringLiteral("20"));  // back to "Bueno:": the caution stays
    EXPECT_EQ(window->Panel1->text(), QStringLiteral("Bueno:"));
    EXPECT_EQ(window->statusText(), kCaution);
}

TEST_P(ThermalWindowTest, EscapeClosesTheWindow)
{
    window->ComboBox1->setFocus();
    // The key goes to the list that has the focus, not to the window, so this also shows that the
    // list lets Escape through to the dialog.
    QTest::keyClick(window->ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

}  // namespace
