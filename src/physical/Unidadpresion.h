// Pressure converter: fifteen units of pressure around the physical atmosphere
// `Edit1`, with the pascal field `Edit4` as a second hub that alone feeds the
// hectopascal and kilopascal fields (PressureNetwork).
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TFormPresion : public LinkedConverter {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades de presión";

    explicit TFormPresion(QWidget* owner = nullptr);

    bool PaHubBusy = false;

    // Client area of the window.
    static constexpr int ClientWidth = 660;
    static constexpr int ClientHeight = 321;
    static constexpr double PascalLimit = 1e300;

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;
    bool readField(NumericEdit* f) override;
    bool guardField(NumericEdit* f) override;

private:
    void StartKey(NumericEdit* f);
    void PascalGuard();
    void PressureInvalidNumber();
};

}  // namespace tolvex
