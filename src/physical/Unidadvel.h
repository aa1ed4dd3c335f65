// Velocity converter: nine units of speed around the km/h base field.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

class TFormVel : public StandardConverter {
    Q_OBJECT
public:
    explicit TFormVel(QWidget* owner = nullptr);
};

}  // namespace tolvex
