// Energy converter: 29 units of energy, work and quantity of heat around the joule,
// shown unrounded, with no magnitude guard.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

class TFormEnergia : public StandardConverter {
    Q_OBJECT
public:
    explicit TFormEnergia(QWidget* owner = nullptr);
};

}  // namespace tolvex
