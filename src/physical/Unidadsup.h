// Area converter: thirteen units of area. No single base field: a chain of hubs,
// km² – ha – m² – cm² – sq in, each writing its neighbours in the chain and a few
// leaves; each leaf writes only into its hub (the network is AreaNetwork).
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TFormSup : public LinkedConverter {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades de superficie";

    explicit TFormSup(QWidget* owner = nullptr);

    bool SquareKilometreBusy = false;
    bool HectareBusy = false;
    bool SquareMetreBusy = false;
    bool SquareCentimetreBusy = false;
    bool SquareInchBusy = false;

protected:
    void keyDown(NumericEdit* f, QKeyEvent* event) override;
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    bool readField(NumericEdit* f) override;
    void linkFailed(NumericEdit* source, const Link& link) override;

private:
    void AreaInvalidNumber();
    void FormShortCut();
    void SquareMetresTooLarge();
};

}  // namespace tolvex
