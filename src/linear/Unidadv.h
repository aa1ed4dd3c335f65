// Length units converter: nineteen units of length. No single base field: the
// centimetre joins the metric series, the fathom the inch-pound units; fields that
// are typed into hand the update on to a neighbour by making it ActiveEdit.
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TForm3 : public LinkedConverter {
    Q_OBJECT
public:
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
    void change(NumericEdit* f) override;

private:
    // Check, then Read: false when the handler stops there.
    bool CheckedAndRead(NumericEdit* f);

    void ReadAlwaysChange(NumericEdit* f);
    void Edit3Change(NumericEdit* f);
    void Edit5Change(NumericEdit* f);
    void TypedOnlyChange(NumericEdit* f);
    void Edit7Change(NumericEdit* f);
    void Edit8Change(NumericEdit* f);
    void Edit11Change(NumericEdit* f);
    void HandOverChange(NumericEdit* f, bool& busy);
    void TypedHandOverChange(NumericEdit* f, bool& busy);
    void Edit18Change(NumericEdit* f);

    void BigNumberReset();
    void CentimetresTooLarge();
};

}  // namespace tolvex
