#include "core/tool_registry.h"

#include "U_bmi.h"

namespace tolvex {

void RegisterHealthTools()
{
    RegisterTool(QStringLiteral("ndicedeMasaCorporal1"), [](QWidget* owner) { return new TForm_BMI(owner); });
}

}  // namespace tolvex
