// Feet and inches converter: feet, inches and a fraction of an inch against
// metres, centimetres or millimetres. Nothing converts while typing; the buttons
// convert, snapping the metric value to the precision chosen.
#pragma once

#include "linear/feet_rules.h"
#include "linear/linear_widgets.h"

#include "core/tool_dialog.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace tolvex {

class TFormPie : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = " Pies <--> centímetros";

    explicit TFormPie(QWidget* owner = nullptr);
    ~TFormPie() override;

    // The field "Edit<n>" (1 metric value, 2 feet, 3 inches, 4 numerator,
    // 5 denominator), or nullptr.
    MeasureEdit* field(int n) const;

    QGroupBox* RadioGroup1 = nullptr;
    // "decimales", "pulgada", then the steps 1/2 to 1/64 (RadioButton1 to RadioButton8).
    std::array<QRadioButton*, 8> PrecisionButtons{};
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    MeasureEdit* Edit1 = nullptr;
    MeasureEdit* Edit2 = nullptr;
    MeasureEdit* Edit3 = nullptr;
    MeasureEdit* Edit4 = nullptr;
    MeasureEdit* Edit5 = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Ant"
    QPushButton* SpeedButton2 = nullptr;  // "Sig"
    QPushButton* BitBtn1 = nullptr;       // feet to metric
    QPushButton* BitBtn2 = nullptr;       // metric to feet
    QPushButton* BitBtn3 = nullptr;       // "Volver"
    QGroupBox* RadioGroup2 = nullptr;
    // "m", "cm", "mm" (RadioButton9 to RadioButton11).
    std::array<QRadioButton*, 3> UnitButtons{};
    QStatusBar* StatusBar1 = nullptr;
    QLabel* HintPanel = nullptr;

    // 0 decimal feet, 1 whole inches, else the denominator of the fraction step.
    int InchPrecision = 64;
    linear::MetricUnit MetricUnit = linear::MetricUnit::Centimetre;
    double Feet = 0;
    double Inches = 0;
    std::int32_t Numerator = 0;
    std::int32_t Denominator = 1;
    double Centimetres = 0;

private:
    void PrecisionClick(int index);
    void MetricUnitClick(linear::MetricUnit unit);
    void showUnitCaptions(linear::MetricUnit unit);
    linear::MetricUnit selectedUnit() const;
    void BitBtn1Click();
    void BitBtn2Click();
    void StepClick(int direction);
    // Writes a measure into the feet fields and its metric value into Edit1.
    void showMeasure(const linear::FeetAndInches& measure);

};

}  // namespace tolvex
