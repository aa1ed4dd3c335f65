#include "register.h"

#include "core/tool_registry.h"

#include "U_bmi.h"
#include "Unidadsensaciont.h"
#include "Unidadclinica.h"

namespace tolvex {

void RegisterHealthTools()
{
    RegisterTool(QStringLiteral("ndicedeMasaCorporal1"), [](QWidget* owner) { return new TForm_BMI(owner); });
    RegisterTool(QStringLiteral("SensacinTrmica1"), [](QWidget* owner) { return new TForm4(owner); });
    RegisterTool(QStringLiteral("Cnicas1"), [](QWidget* owner) { return new TFormClinic(owner); });
}

}  // namespace tolvex
