// Resistor colour code: a resistance in ohms to its colour bands and code (4K7),
// and colour bands picked by the user to the resistance, in five- or four-band mode.
#pragma once

#include "electrical/resistor_rules.h"

#include "core/tool_dialog.h"

#include <QComboBox>
#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tolvex {

// A band selector drawn by the window: each row shows its number and, beside it,
// its colour; a screen reader hears the number and the colour's name.
class BandComboBox : public QComboBox {
    Q_OBJECT
public:
    enum Kind { Digit, Multiplier, Tolerance };
    BandComboBox(const QString& name, Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    // The colour of a row.
    QColor rowColour(int item) const;
    // Draws a row: its number at the left, the rest filled with its colour.
    void paintRow(QPainter& painter, const QRect& rect, int item) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

class TForm_resistencias : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Tolvex - código de colores de resistencias";

    explicit TForm_resistencias(QWidget* owner = nullptr);

    QWidget* Image1 = nullptr;
    QFrame* Panel5 = nullptr;  // hundreds band
    QFrame* Panel1 = nullptr;  // tens band
    QFrame* Panel2 = nullptr;  // units band
    QFrame* Panel3 = nullptr;  // multiplier band
    QFrame* Panel4 = nullptr;  // tolerance band
    BandComboBox* ComboBox5 = nullptr;  // hundreds
    BandComboBox* ComboBox2 = nullptr;  // tens
    BandComboBox* ComboBox3 = nullptr;  // units
    BandComboBox* ComboBox4 = nullptr;  // multiplier
    BandComboBox* ComboBox1 = nullptr;  // tolerance
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the value in ohms
    QLineEdit* Edit2 = nullptr;  // the code
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // five bands
    QRadioButton* RadioButton2 = nullptr;  // four bands
    QPushButton* BitBtn1 = nullptr;

    double TypedValue = 0;
    double BandValue = 0;
    bool SettingFromBands = false;
    bool FourBandMode = false;

    void ShowResistorCode(double value);
    void ResetBands();

private:
    void Edit1Change();
    void Edit1KeyPress();
    void ComboBox2Change();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void switchMode(bool fourBands);
    electrical::Bands currentBands() const;
    void setBands(const electrical::Bands& bands);
    void paintBand(QFrame* panel, const QColor& colour);
    void paintToleranceBand();
};

}  // namespace tolvex
