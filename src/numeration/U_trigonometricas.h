// Trigonometric functions: one angle in sexagesimal and radial measure with its
// ten functions, and the unit circle drawn with the segment of each function.
// Any of the fourteen fields may be typed into; the angle comes from that field
// (through the inverse function for a function field) and every other field and
// the drawing follow.
#pragma once

#include "core/converter_core.h"
#include "trig_rules.h"

#include <QCheckBox>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>

class QSlider;

namespace tolvex {

// The drawing area: shows the picture that the window draws, and passes on the
// mouse presses and moves that drag the circle.
class TrigCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TrigCanvas(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

signals:
    void pressed(QPoint position, Qt::MouseButtons buttons);
    void moved(QPoint position, Qt::MouseButtons buttons);
    void wheeled(QWheelEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage image_;
};

// A check box of the legend, with a short bar in its function's colour under the caption.
class LegendCheckBox : public QCheckBox {
    Q_OBJECT
public:
    LegendCheckBox(const QString& caption, const QColor& colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

class TForm_Trigonometricas : public ConverterWindow {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Funciones Trigonométricas";

    explicit TForm_Trigonometricas(QWidget* owner = nullptr);
    ~TForm_Trigonometricas() override;

    // The angle in radians, and the sexagesimal parts last read or written.
    double TrigAngle = 0;
    double Degrees = 0;
    double Minutes = 0;
    double Seconds = 0;
    int CentreX = 0;
    int CentreY = 0;
    int BaseRadius = 140;
    int Radius = 140;
    int DragX = 0;
    int DragY = 0;
    bool Animating = false;

    std::array<LegendCheckBox*, trig::kFunctionCount> CheckBoxes{};
    QSlider* TrackBar1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Animar", held down
    QPushButton* Button1 = nullptr;  // "Guardar imagen"
    TrigCanvas* Image1 = nullptr;

    // The field of a function.
    NumericEdit* functionField(trig::Function f) const { return field(5 + f); }

    // Redraws the picture and writes the function fields.
    void DrawTrigCircle();
    // Writes the sexagesimal fields from TrigAngle.
    void AngleToDms();

protected:
    void change(NumericEdit* f) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SexagesimalChange(NumericEdit* f);
    void FunctionChange(NumericEdit* f);
    void put(NumericEdit* f, const QString& text);
    void Image1MouseDown(QPoint position);
    void Image1MouseMove(QPoint position, Qt::MouseButtons buttons);
    void FormMouseWheel(QWheelEvent* event);
    void BitBtn1MouseDown();
    void StopAnimation();
    void AnimationStep();
    void Button1Click();

    QTimer animation_;
    bool shownOnce_ = false;
};

}  // namespace tolvex
