// Temperature converter: five scales around the Celsius base field. A negative
// absolute temperature turns the Kelvin caption red.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

class TFormTemp : public StandardConverter {
    Q_OBJECT
public:
    explicit TFormTemp(QWidget* owner = nullptr);

protected:
    void valueShown(NumericEdit* f) override;
};

}  // namespace tolvex
