// Area converter: thirteen units of area. No single base field: a chain of hubs,
// km² – ha – m² – cm² – sq in, each writing its neighbours in the chain and a few
// leaves; each leaf writes only into its hub.
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TFormSup : public LinkedConverter {
    Q_OBJECT
public:
    explicit TFormSup(QWidget* owner = nullptr);

    bool SquareKilometreBusy = false;
    bool HectareBusy = false;
    bool SquareMetreBusy = false;
    bool SquareCentimetreBusy = false;
    bool SquareInchBusy = false;

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    void change(NumericEdit* f) override;

private:
    void HubChange(NumericEdit* f, bool& busy);
    void LeafChange(NumericEdit* f);
    bool Read(NumericEdit* f);
    void AreaInvalidNumber();
    void FormShortCut();
    void SquareMetresTooLarge();
};

}  // namespace tolvex
