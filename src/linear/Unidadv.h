// Length units converter: nineteen units of length. No single base field: the
// centimetre joins the metric series, the fathom the inch-pound units; fields that
// are typed into hand the update on to a neighbour by making it ActiveEdit
// (LengthNetwork).
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TForm3 : public LinkedConverter {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades de longitud";

    explicit TForm3(QWidget* owner = nullptr);

    bool CentimetreBusy = false;
    bool FathomBusy = false;
    bool MillimetreBusy = false;
    bool AstronomicalUnitBusy = false;
    bool LightYearBusy = false;
    bool ParsecBusy = false;
    bool MilBusy = false;
    bool MyriametreBusy = false;
    bool HectometreBusy = false;
    bool DecametreBusy = false;
    bool DecimetreBusy = false;

    // Millimetres or thousandths of an inch above this start again from one metre.
    static constexpr double BigNumberLimit = 1e300;

protected:
    bool guardField(NumericEdit* f) override;
    void linkFailed(NumericEdit* source, const Link& link) override;

private:
    void BigNumberReset();
    void CentimetresTooLarge();
};

}  // namespace tolvex
