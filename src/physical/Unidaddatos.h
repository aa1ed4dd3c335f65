// Data units converter: the bit and its groupings, multiples by powers of 1024 and
// decimal multiples, around the bit base field (Edit9). The other fields share one
// handler that takes each field's factor from its tab position.
#pragma once

#include "core/shared_handler_converter.h"

namespace tolvex {

class TFormDatos : public SharedHandlerConverter {
    Q_OBJECT
public:
    explicit TFormDatos(QWidget* owner = nullptr);

protected:
    Guard guardBase(long double bits) override;
    void invalidText() override;
};

}  // namespace tolvex
