// Flow rate converter: litres, cubic metres, cubic centimetres, cubic feet, US
// gallons and oil barrels, each per second, minute, hour and day, around the litre
// per second base field, every other field on one shared handler.
#pragma once

#include "core/shared_handler_converter.h"
#include "core/extended.h"

namespace tolvex {

class TFormCaudal : public SharedHandlerConverter {
    Q_OBJECT
public:
    explicit TFormCaudal(QWidget* owner = nullptr);

protected:
    Guard guardBase(Extended litresPerSecond) override;
};

}  // namespace tolvex
