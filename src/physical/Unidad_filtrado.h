// Filtration speed converter: litres per square metre and hour, day or year and US
// gallons per square foot and hour, day or year, around the lmh base field, every
// other field on one shared handler. The fields start empty.
#pragma once

#include "core/shared_handler_converter.h"
#include "core/extended.h"

namespace tolvex {

class TForm_filtrado : public SharedHandlerConverter {
    Q_OBJECT
public:
    explicit TForm_filtrado(QWidget* owner = nullptr);

protected:
    Guard guardBase(Extended lmh) override;
};

}  // namespace tolvex
