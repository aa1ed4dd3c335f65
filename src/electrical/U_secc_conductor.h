// Minimum cross-section of a copper conductor for a line in a dwelling, from the
// supply voltage, the line's length and its current; computed on "Calcular".
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvex {

class NumericEdit;

class TFormSeeccCables : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Sección Mínima del Conductor";

    explicit TFormSeeccCables(QWidget* owner = nullptr);
    ~TFormSeeccCables() override;

    QLabel* Label11 = nullptr;  // description
    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label10 = nullptr;
    NumericEdit* Edit1 = nullptr;  // voltage
    NumericEdit* Edit2 = nullptr;  // length
    NumericEdit* Edit3 = nullptr;  // current
    QLineEdit* Edit4 = nullptr;    // the section
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    char16_t Edit1KeyPress(NumericEdit* field, char16_t key);
    void SpeedButton1Click();
    void Calculate();
};

}  // namespace tolvex
