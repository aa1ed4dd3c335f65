// Time converter: 25 units of time around the second, shown unrounded, with a
// guard on the atomic unit of time and one on the elemental unit that starts the
// window again from one second.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

class TFormTiempo : public StandardConverter {
    Q_OBJECT
public:
    explicit TFormTiempo(QWidget* owner = nullptr);

protected:
    void fieldRead(NumericEdit* f) override;
    bool emptyClears(const NumericEdit* f) const override;
};

}  // namespace tolvex
