// Graphic units: twip, pixel, point, character, inch, millimetre and centimetre,
// all through the twip field, which always shows whole twips. A slider with a
// green bar picks a length in pixels on the screen in use.
#pragma once

#include "core/converter_core.h"
#include "linear/graphic_rules.h"

class QFrame;
class QPushButton;
class QSlider;

namespace tolvex {

class TFormGraf : public ConverterWindow {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades gráficas";

    explicit TFormGraf(QWidget* owner = nullptr);
    ~TFormGraf() override;

    NumericEdit* Edit1 = nullptr;  // twip
    NumericEdit* Edit2 = nullptr;  // point
    NumericEdit* Edit3 = nullptr;  // character
    NumericEdit* Edit4 = nullptr;  // millimetre
    NumericEdit* Edit5 = nullptr;  // centimetre
    NumericEdit* Edit6 = nullptr;  // inch
    NumericEdit* Edit7 = nullptr;  // pixel
    QSlider* TrackBar1 = nullptr;
    QFrame* Panel1 = nullptr;  // the green bar over the slider's track
    QPushButton* BitBtn1 = nullptr;

    // The slider's last position, in steps.
    static constexpr int kSliderSteps = 123;

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    linear::GraphicUnit unitOf(const NumericEdit* f) const;
    // An empty text, a lone "-" or a trailing separator changes nothing.
    bool Complete(const NumericEdit* f) const;
    // Stores the field's text as its value; a text that is not a number is reported.
    bool Read(NumericEdit* f);
    void Edit1Change();
    // Every field but ActiveEdit written from the twips.
    void WriteFromTwips();
    void TrackBar1Change(int position);
    void ResetSlider();

    bool sliderResetting_ = false;
};

}  // namespace tolvex
