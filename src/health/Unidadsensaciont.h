// Thermal sensation: how hot or cold the weather feels. Summer looks the heat up
// in a table by air temperature, humidity and wind; winter computes the wind
// chill from air temperature and wind speed. Each tab shows the sensation and a
// coloured danger category with its effects. Every input comes from a list.
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace tolvex {

class TForm4 : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Sensación Térmica";

    explicit TForm4(QWidget* owner = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Verano"
    QWidget* TabSheet2 = nullptr;  // "Invierno"
    QStatusBar* StatusBar1 = nullptr;

    // Summer.
    QLabel* Label17 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // air temperature
    QLabel* Label6 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox2 = nullptr;  // relative humidity
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox3 = nullptr;  // wind class
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the sensation
    QLabel* Label16 = nullptr;
    QLabel* Panel1 = nullptr;  // danger category
    QFrame* Panel2 = nullptr;
    QLabel* Label15 = nullptr;  // effects

    // Winter.
    QLabel* Label18 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox4 = nullptr;  // air temperature
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* ComboBox6 = nullptr;  // wind speed
    QLabel* Label14 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit2 = nullptr;  // the sensation
    QLabel* Label19 = nullptr;
    QLabel* Panel3 = nullptr;  // danger category
    QFrame* Panel4 = nullptr;
    QLabel* Label20 = nullptr;  // effects

    // The text of the status line as it reads now.
    QString statusText() const;

private:
    void FormCreate();
    void HeatSensation();
    void HeatWarning(int sensation);
    void WindChill();
    void ColdWarning(double sensation);

    QLabel* caution_ = nullptr;  // the status line under the pointer's hints
    int lastSummer_ = 16;
    double lastWinter_ = 10;
};

}  // namespace tolvex
