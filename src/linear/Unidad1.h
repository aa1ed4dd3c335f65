// Inch and fraction converter: inches as a whole number and a common fraction
// (or decimal inches) to millimetres and back. Nothing converts while typing; the
// buttons convert, snapping millimetres to the nearest step of the precision.
#pragma once

#include "linear/fraction_rules.h"
#include "linear/linear_widgets.h"

#include "core/tool_dialog.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace tolvex {

class TForm1 : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = " Pulgadas <--> milímetros";

    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    // The field "Edit<n>" (1 whole or decimal inches, 2 numerator, 3 denominator,
    // 4 millimetres), or nullptr.
    MeasureEdit* field(int n) const;

    QGroupBox* RadioGroup1 = nullptr;
    // "decimales", then the steps 1/2 to 1/64.
    std::array<QRadioButton*, 7> RadioButtons{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    MeasureEdit* Edit1 = nullptr;
    MeasureEdit* Edit2 = nullptr;
    MeasureEdit* Edit3 = nullptr;
    MeasureEdit* Edit4 = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "Ant"
    QPushButton* SpeedButton2 = nullptr;  // "Sig"
    QPushButton* BitBtn1 = nullptr;       // inches to millimetres
    QPushButton* BitBtn2 = nullptr;       // millimetres to inches
    QPushButton* BitBtn3 = nullptr;       // "Volver"
    QStatusBar* StatusBar1 = nullptr;
    QLabel* HintPanel = nullptr;       // the hint of the control under the mouse
    QLabel* PrecisionPanel = nullptr;  // the precision in force

    // The denominator of the fraction step; "decimales" leaves it as it was.
    int PrecisionStep = 64;
    std::int64_t WholeInches = 0;
    std::int32_t Numerator = 0;
    std::int32_t Denominator = 1;
    double Millimetres = 0;

    // The smallest size of the window's client area.
    static constexpr int kMinimumWidth = 538;
    static constexpr int kMinimumHeight = 320;

private:
    bool decimalMode() const;
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    char16_t Edit1KeyPress(char16_t key);
    char16_t Edit4KeyPress(char16_t key);
    void BitBtn1Click();
    void BitBtn2Click();
    void StepClick(int direction);
    void ShowTooLarge();
    void setFractionUsable(bool usable);

};

}  // namespace tolvex
