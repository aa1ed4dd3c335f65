// Weight converter: sixteen units of weight, force and mass taken as weight. Two
// hubs, the gram field and the avoirdupois pound field, write each other and every
// other field; those fields convert only what is typed into them (WeightNetwork).
#pragma once

#include "core/link_network.h"

namespace tolvex {

class TFormPeso : public LinkedConverter {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Unidades de Peso";

    explicit TFormPeso(QWidget* owner = nullptr);

    bool GramBusy = false;
    bool PoundBusy = false;

    // Client area of the window.
    static constexpr int ClientWidth = 616;
    static constexpr int ClientHeight = 353;

protected:
    char16_t keyPress(NumericEdit* f, char16_t key) override;
    bool readField(NumericEdit* f) override;
    bool guardField(NumericEdit* f) override;

private:
    void TooHeavy(NumericEdit* f, double v, const QString& caption);
    void GrainGuard();
    void WeightInvalidNumber();
};

}  // namespace tolvex
