// Power converter: 26 units of power around the watt base field, every other field
// on one shared handler, with chains of sixtieths and a guard on atm·cm³/hour.
#pragma once

#include "core/shared_handler_converter.h"
#include "core/extended.h"

namespace tolvex {

class TFormPotencia : public SharedHandlerConverter {
    Q_OBJECT
public:
    explicit TFormPotencia(QWidget* owner = nullptr);

protected:
    Guard guardBase(Extended watts) override;
    bool keyDownActivates(const QKeyEvent* event) const override;
    bool writesBase() const override;
};

}  // namespace tolvex
