// Volume and capacity converter: 26 units of volume and capacity. No single base
// field: five hubs (cm³, litre of water at 4 °C, cubic inch, cubic foot, imperial
// gallon) join the others, each field linked to a few neighbours (VolumeNetwork).
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TFormVol : public LinkedConverter {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades de volumen y capacidad";

    explicit TFormVol(QWidget* owner = nullptr);

    bool CubicCentimetreBusy = false;
    bool WaterLitreBusy = false;
    bool CubicInchBusy = false;
    bool CubicFootBusy = false;
    bool ImperialGallonBusy = false;

    // Above this many cubic centimetres nothing is spread.
    static constexpr double CubicCentimetreLimit = 1e299;

protected:
    bool guardField(NumericEdit* f) override;

private:
    void EraseUpToCaret();
};

}  // namespace tolvex
