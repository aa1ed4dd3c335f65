// Illumination converter: ten units of illuminance around the lumen per square
// metre base field. The other fields share one handler that takes each field's
// factor from its tab position and refuses values above 1.5e300.
#pragma once

#include "core/shared_handler_converter.h"

namespace tolvex {

class TFIlum : public SharedHandlerConverter {
    Q_OBJECT
public:
    explicit TFIlum(QWidget* owner = nullptr);

protected:
    void invalidText() override;
};

}  // namespace tolvex
