// Body mass index from a weight in kilograms and a height in centimetres, with
// the adult weight class; computed when "Calcular" is pressed.
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvex {

class NumericEdit;

class TForm_BMI : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Índice de Masa Corporal (IMC)";

    explicit TForm_BMI(QWidget* owner = nullptr);
    ~TForm_BMI() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // link to the classification page
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;  // the weight class
    NumericEdit* Edit1 = nullptr;  // weight
    NumericEdit* Edit2 = nullptr;  // height
    QLineEdit* Edit3 = nullptr;    // the index
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // Sets the class text from an index.
    void ClassifyBmi(double bmi);

private:
    char16_t Edit1KeyPress(NumericEdit* field, char16_t key);
    void Button1Click();
    void Calculate();
    void Label2Click();
};

}  // namespace tolvex
