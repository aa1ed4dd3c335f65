// One keystroke in a converter window, from the key event to every field written.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/keystroke_bench
#include "physical/Unidadvel.h"
#include "physical/Unidadvol.h"
#include "linear/Unidad1.h"
#include "linear/Unidadgraf.h"
#include "linear/Unidadpie.h"
#include "core/cell_grid.h"
#include "electrical/Colorohm.h"
#include "health/Unidadclinica.h"
#include "health/clinic_collation.h"
#include "historic/Unidadandalucia.h"
#include "historic/Unidadvalencia.h"
#include "numeration/U_trigonometricas.h"
#include "numeration/Unidadangulo.h"
#include "numeration/Unidadprefijos.h"
#include "physical/U_caudal.h"
#include "physical/U_iluminacion.h"
#include "physical/Unidad_filtrado.h"
#include "physical/Unidaddatos.h"
#include "physical/Unidaddensidad.h"
#include "physical/Unidadenergia.h"
#include "physical/Unidadmasa.h"
#include "physical/Unidadpeso.h"
#include "physical/Unidadpotencia.h"
#include "physical/Unidadpresion.h"
#include "physical/Unidadtiempo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void typeKey(QWidget* field, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// One key into a field spreads to every other field of the window. Each iteration
// alternates a digit and Backspace, so that every iteration changes the value and
// rewrites every field. Fails if the field cannot hold the focus or a key does not
// reach every field.
template <class Window>
void keystroke(benchmark::State& state, int fieldNumber)
{
    Window window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto* field = window.field(fieldNumber);
    field->setFocus();
    field->selectAll();
    if (!field->hasFocus()) {
        state.SkipWithError("the field did not get the keyboard focus");
        return;
    }
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    for (int i = 1; window.field(i); ++i) {
        if (i != fieldNumber && window.field(i)->text() == QLatin1String("0")) {
            state.SkipWithError("a key did not reach every field");
            return;
        }
    }
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(field, Qt::Key_7, QStringLiteral("7"));
        else typeKey(field, Qt::Key_Backspace, QString());
        add = !add;
    }
    if (window.field(fieldNumber == 1 ? 2 : 1)->text().isEmpty()) state.SkipWithError("the fields were emptied");
}

void BM_VelocityKeystroke(benchmark::State& state) { keystroke<tolvex::TFormVel>(state, 1); }
void BM_VelocityKeystrokeInLeaf(benchmark::State& state) { keystroke<tolvex::TFormVel>(state, 7); }
BENCHMARK(BM_VelocityKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_VelocityKeystrokeInLeaf)->Repetitions(10)->ReportAggregatesOnly(true);

// The volume window has no base field: one key spreads through its 26-field
// network, hub to hub, until every field but the one typed in is written.
// Cubic yard: the longest path (yd -> cu in -> cm3 -> water litre -> m3 ...).
void BM_VolumeKeystrokeInCubicYard(benchmark::State& state) { keystroke<tolvex::TFormVol>(state, 6); }
void BM_VolumeKeystrokeInCubicMetre(benchmark::State& state) { keystroke<tolvex::TFormVol>(state, 1); }
void BM_VolumeKeystrokeInUsFluidOunce(benchmark::State& state) { keystroke<tolvex::TFormVol>(state, 19); }
BENCHMARK(BM_VolumeKeystrokeInCubicYard)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_VolumeKeystrokeInCubicMetre)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_VolumeKeystrokeInUsFluidOunce)->Repetitions(10)->ReportAggregatesOnly(true);

// Clinical data units: a value typed in either field converts into the other.
void BM_ClinicKeystrokeInConventional(benchmark::State& state) { keystroke<tolvex::TFormClinic>(state, 1); }
void BM_ClinicKeystrokeInSi(benchmark::State& state) { keystroke<tolvex::TFormClinic>(state, 2); }
BENCHMARK(BM_ClinicKeystrokeInConventional)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClinicKeystrokeInSi)->Repetitions(10)->ReportAggregatesOnly(true);

// One sort of the 138 analyte names by Spanish rules.
void BM_ClinicSortNames(benchmark::State& state)
{
    QStringList tableOrder;
    for (const tolvex::health::Analyte& a : tolvex::health::AnalyteTable)
        tableOrder << QString::fromUtf8(a.spanish.data(), static_cast<qsizetype>(a.spanish.size()));
    const tolvex::NameCollation collation;
    for (auto _ : state) {
        QStringList names = tableOrder;
        collation.sort(names, tolvex::health::NameColumn::Spanish);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ClinicSortNames)->Repetitions(10)->ReportAggregatesOnly(true);

// One press of a header sort button: the 138 rows sorted and written into the
// list, the selected analyte selected again. Alternates the two columns.
void BM_ClinicSortTheList(benchmark::State& state)
{
    tolvex::TFormClinic window;
    window.show();
    QApplication::processEvents();
    bool english = true;
    for (auto _ : state) {
        if (english) window.SortByEnglish();
        else window.SortBySpanish();
        english = !english;
    }
    if (window.StringGrid1->rowCount() != 138) state.SkipWithError("the list lost rows");
}
BENCHMARK(BM_ClinicSortTheList)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// Old Valencian lengths: one key into the metre field writes the seven old units
// and the mixed-unit text.
void BM_ValenciaKeystrokeInMetre(benchmark::State& state)
{
    tolvex::TFormValencia window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    auto* field = window.field(1);
    field->setFocus();
    field->selectAll();
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    if (!field->hasFocus() || window.field(8)->text() == QLatin1String("0") || window.memo(1)->toPlainText().isEmpty()) {
        state.SkipWithError("a key did not reach every field");
        return;
    }
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(field, Qt::Key_7, QStringLiteral("7"));
        else typeKey(field, Qt::Key_Backspace, QString());
        add = !add;
    }
}
BENCHMARK(BM_ValenciaKeystrokeInMetre)->Repetitions(10)->ReportAggregatesOnly(true);

// Old Andalusian weights, the largest set: a key into the kilogram field writes the
// gram field and all 64 cells; a key into a cell writes the kilogram and gram
// fields and the other 63 cells.
void andaluciaWeightKeystroke(benchmark::State& state, bool inCell)
{
    tolvex::TFormAndalucia window;
    window.show();
    window.activateWindow();
    window.pages()->setCurrentIndex(2);
    QApplication::processEvents();
    tolvex::CellGrid* grid = window.grid(7);
    QWidget* target = window.field(9);
    if (inCell) {
        grid->setFocus();
        grid->setCurrentCell(3, 4);
        typeKey(grid, Qt::Key_1, QStringLiteral("1"));
        target = grid->openEditor();
    } else {
        target->setFocus();
        static_cast<QLineEdit*>(target)->selectAll();
        typeKey(target, Qt::Key_2, QStringLiteral("2"));
    }
    const QString before = grid->cellText(7, 0);
    if (target) typeKey(target, Qt::Key_7, QStringLiteral("7"));
    if (!target || !target->hasFocus() || window.field(10)->text() == QLatin1String("1000") ||
        grid->cellText(7, 0) == before) {
        state.SkipWithError("a key did not reach every field");
        return;
    }
    typeKey(target, Qt::Key_Backspace, QString());
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(target, Qt::Key_7, QStringLiteral("7"));
        else typeKey(target, Qt::Key_Backspace, QString());
        add = !add;
    }
}
void BM_AndaluciaKeystrokeInKilogram(benchmark::State& state) { andaluciaWeightKeystroke(state, false); }
void BM_AndaluciaKeystrokeInCell(benchmark::State& state) { andaluciaWeightKeystroke(state, true); }
BENCHMARK(BM_AndaluciaKeystrokeInKilogram)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_AndaluciaKeystrokeInCell)->Repetitions(10)->ReportAggregatesOnly(true);

// Mass: 27 unrounded fields from the kilogram base; the tonne goes through it.
void BM_MassKeystroke(benchmark::State& state) { keystroke<tolvex::TFormMasa>(state, 2); }
void BM_MassKeystrokeInTonne(benchmark::State& state) { keystroke<tolvex::TFormMasa>(state, 1); }
BENCHMARK(BM_MassKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MassKeystrokeInTonne)->Repetitions(10)->ReportAggregatesOnly(true);

// Density, energy and time: every field written from the base; the pound per US
// gallon, the kilowatt-hour and the day go through it.
void BM_DensityKeystroke(benchmark::State& state) { keystroke<tolvex::TFormDensidad>(state, 1); }
void BM_DensityKeystrokeInPoundPerGallon(benchmark::State& state) { keystroke<tolvex::TFormDensidad>(state, 8); }
void BM_EnergyKeystroke(benchmark::State& state) { keystroke<tolvex::TFormEnergia>(state, 1); }
void BM_EnergyKeystrokeInKilowattHour(benchmark::State& state) { keystroke<tolvex::TFormEnergia>(state, 4); }
void BM_TimeKeystroke(benchmark::State& state) { keystroke<tolvex::TFormTiempo>(state, 1); }
void BM_TimeKeystrokeInDay(benchmark::State& state) { keystroke<tolvex::TFormTiempo>(state, 4); }
BENCHMARK(BM_DensityKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_DensityKeystrokeInPoundPerGallon)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_EnergyKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_EnergyKeystrokeInKilowattHour)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TimeKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_TimeKeystrokeInDay)->Repetitions(10)->ReportAggregatesOnly(true);

// SI prefixes: the unit field and kilo, which goes through it.
void BM_PrefixesKeystroke(benchmark::State& state) { keystroke<tolvex::TFormPrefijos>(state, 21); }
void BM_PrefixesKeystrokeInKilo(benchmark::State& state) { keystroke<tolvex::TFormPrefijos>(state, 8); }
BENCHMARK(BM_PrefixesKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefixesKeystrokeInKilo)->Repetitions(10)->ReportAggregatesOnly(true);

// Windows whose fields share one change handler: a key in a field other than the
// base makes every write of the base handler run the shared handler once more.
void BM_PowerKeystrokeInWatt(benchmark::State& state) { keystroke<tolvex::TFormPotencia>(state, 1); }
void BM_PowerKeystrokeInJoulePerMinute(benchmark::State& state) { keystroke<tolvex::TFormPotencia>(state, 5); }
BENCHMARK(BM_PowerKeystrokeInWatt)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PowerKeystrokeInJoulePerMinute)->Repetitions(10)->ReportAggregatesOnly(true);
void BM_FlowKeystrokeInLitrePerSecond(benchmark::State& state) { keystroke<tolvex::TFormCaudal>(state, 1); }
void BM_FlowKeystrokeInGallonPerMinute(benchmark::State& state) { keystroke<tolvex::TFormCaudal>(state, 14); }
BENCHMARK(BM_FlowKeystrokeInLitrePerSecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlowKeystrokeInGallonPerMinute)->Repetitions(10)->ReportAggregatesOnly(true);
void BM_FiltrationKeystrokeInGfd(benchmark::State& state) { keystroke<tolvex::TForm_filtrado>(state, 5); }
BENCHMARK(BM_FiltrationKeystrokeInGfd)->Repetitions(10)->ReportAggregatesOnly(true);
void BM_IlluminationKeystrokeInFootCandle(benchmark::State& state) { keystroke<tolvex::TFIlum>(state, 7); }
void BM_DataKeystrokeInByte(benchmark::State& state) { keystroke<tolvex::TFormDatos>(state, 11); }
void BM_DataKeystrokeInBit(benchmark::State& state) { keystroke<tolvex::TFormDatos>(state, 9); }
BENCHMARK(BM_IlluminationKeystrokeInFootCandle)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_DataKeystrokeInByte)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_DataKeystrokeInBit)->Repetitions(10)->ReportAggregatesOnly(true);

// Plane angles: the radians hub writes the degrees hub, which writes the minutes,
// seconds and the split; the radians hub writes the gon, turns and right angles.
void BM_AngleKeystrokeInRadians(benchmark::State& state) { keystroke<tolvex::TFormAngulo>(state, 1); }
BENCHMARK(BM_AngleKeystrokeInRadians)->Repetitions(10)->ReportAggregatesOnly(true);

// Trigonometric functions: one key in the degrees changes the angle; the radians
// and the ten function fields are written and the unit circle is drawn again and
// repainted on the screen, all ten segments on.
void BM_TrigAngleChangeRepainted(benchmark::State& state)
{
    tolvex::TForm_Trigonometricas window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    for (auto* box : window.CheckBoxes) box->setChecked(true);
    auto* degrees = window.field(1);
    degrees->setFocus();
    degrees->selectAll();
    typeKey(degrees, Qt::Key_3, QStringLiteral("3"));
    if (window.field(4)->text() == QLatin1String("0") || window.field(14)->text() == QLatin1String("- - -")) {
        state.SkipWithError("a key did not reach every field");
        return;
    }
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(degrees, Qt::Key_7, QStringLiteral("7"));
        else typeKey(degrees, Qt::Key_Backspace, QString());
        window.Image1->repaint();
        add = !add;
    }
}
BENCHMARK(BM_TrigAngleChangeRepainted)->Repetitions(10)->ReportAggregatesOnly(true);

// The weight window: a kilogram goes through the gram hub, then the pound hub; a
// long ton through the pound hub, then the gram hub.
void BM_WeightKeystrokeInKilogram(benchmark::State& state) { keystroke<tolvex::TFormPeso>(state, 2); }
void BM_WeightKeystrokeInLongTon(benchmark::State& state) { keystroke<tolvex::TFormPeso>(state, 12); }
BENCHMARK(BM_WeightKeystrokeInKilogram)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_WeightKeystrokeInLongTon)->Repetitions(10)->ReportAggregatesOnly(true);

// The pressure window: from the base field through the pascal hub; from the
// hectopascal field through the pascal hub into the base field and back out.
void BM_PressureKeystroke(benchmark::State& state) { keystroke<tolvex::TFormPresion>(state, 1); }
void BM_PressureKeystrokeInHectopascal(benchmark::State& state) { keystroke<tolvex::TFormPresion>(state, 5); }
BENCHMARK(BM_PressureKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_PressureKeystrokeInHectopascal)->Repetitions(10)->ReportAggregatesOnly(true);

// The resistor colour code: one key in the value field sets the four band
// selectors, their panels and the code. Alternates two values whose bands differ
// in every selector.
void BM_ResistorKeystroke(benchmark::State& state)
{
    tolvex::TForm_resistencias window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QLineEdit* field = window.Edit1;
    field->setFocus();
    field->selectAll();
    if (!field->hasFocus()) {
        state.SkipWithError("the field did not get the keyboard focus");
        return;
    }
    typeKey(field, Qt::Key_4, QStringLiteral("4"));
    typeKey(field, Qt::Key_7, QStringLiteral("7"));
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    typeKey(field, Qt::Key_0, QStringLiteral("0"));
    if (window.Edit2->text() != QLatin1String("4K71")) {
        state.SkipWithError("the key did not reach the code");
        return;
    }
    bool add = true;
    for (auto _ : state) {
        if (add) typeKey(field, Qt::Key_8, QStringLiteral("8"));  // 47108: 4, 7, 1 x 100
        else typeKey(field, Qt::Key_Backspace, QString());        // 4710: 4, 7, 1 x 10
        add = !add;
    }
    if (window.ComboBox4->currentIndex() < 0) state.SkipWithError("the bands were lost");
}
BENCHMARK(BM_ResistorKeystroke)->Repetitions(10)->ReportAggregatesOnly(true);

// Graphic units: every field is written through the whole-twip field.
void BM_GraphicUnitsKeystrokeInInch(benchmark::State& state) { keystroke<tolvex::TFormGraf>(state, 6); }
void BM_GraphicUnitsKeystrokeInPixel(benchmark::State& state) { keystroke<tolvex::TFormGraf>(state, 7); }
BENCHMARK(BM_GraphicUnitsKeystrokeInInch)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_GraphicUnitsKeystrokeInPixel)->Repetitions(10)->ReportAggregatesOnly(true);

// The inch and fraction and the feet and inches windows convert on a button, not
// while typing: each iteration types a new digit over the metric field and presses
// the button that converts it with the keyboard, which snaps the length and writes
// every field. Fails if a conversion does not reach every field.
template <class Window>
void buttonConversion(benchmark::State& state, int metricField, QPushButton* Window::*button, int firstField,
                      int lastField)
{
    Window window;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QLineEdit* field = window.field(metricField);
    QPushButton* convert = window.*button;
    auto press = [&](int digit) {
        field->selectAll();
        typeKey(field, Qt::Key_0 + digit, QString::number(digit));
        typeKey(convert, Qt::Key_Space, QStringLiteral(" "));
    };
    std::vector<QString> before;
    for (int i = firstField; i <= lastField; ++i) before.push_back(window.field(i)->text());
    press(5);
    for (int i = firstField; i <= lastField; ++i) {
        if (window.field(i) != field && window.field(i)->text() == before[static_cast<size_t>(i - firstField)]) {
            state.SkipWithError("a conversion did not reach every field");
            return;
        }
    }
    int digit = 1;
    for (auto _ : state) {
        press(digit);
        digit = digit % 9 + 1;
    }
}

void BM_InchFractionConversion(benchmark::State& state)
{
    buttonConversion<tolvex::TForm1>(state, 4, &tolvex::TForm1::BitBtn2, 2, 3);
}
void BM_FeetInchesConversion(benchmark::State& state)
{
    buttonConversion<tolvex::TFormPie>(state, 1, &tolvex::TFormPie::BitBtn2, 3, 5);
}
BENCHMARK(BM_InchFractionConversion)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_FeetInchesConversion)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tolvex::installQtServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
