// SI prefixes: one quantity written with each of the twenty prefixes from yotta to
// yocto, around the plain unit.
#pragma once

#include "core/standard_converter.h"

namespace tolvex {

class TFormPrefijos : public StandardConverter {
    Q_OBJECT
public:
    explicit TFormPrefijos(QWidget* owner = nullptr);

    static constexpr double PrefixLimit = 1e276;

protected:
    bool readBase(NumericEdit* base) override;
    void baseGuard(NumericEdit* base) override;
};

}  // namespace tolvex
