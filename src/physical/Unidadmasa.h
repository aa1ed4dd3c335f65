// Mass converter: 27 units of mass around the kilogram base field, shown unrounded,
// with a guard on the oxygen-scale atomic mass unit.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

class TFormMasa : public StandardConverter {
    Q_OBJECT
public:
    explicit TFormMasa(QWidget* owner = nullptr);

protected:
    // A value of the atomic mass unit that cannot be computed or shown is answered
    // by the guard's own message too.
    bool failureTripsGuard() const override { return true; }
};

}  // namespace tolvex
