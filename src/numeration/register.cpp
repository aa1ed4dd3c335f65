#include "register.h"

#include "core/tool_registry.h"

#include "Unidadletras.h"
#include "Unidadromanos.h"
#include "Unitdadbase.h"
#include "Unidadprefijos.h"
#include "Unidadangulo.h"
#include "U_trigonometricas.h"

namespace tolvex {

void RegisterNumerationTools()
{
    RegisterTool(QStringLiteral("Basedenumeracin2"), [](QWidget* owner) { return new TFormBase(owner); });
    RegisterTool(QStringLiteral("Romanos1"), [](QWidget* owner) { return new TFormRomanos(owner); });
    RegisterTool(QStringLiteral("Aletras1"), [](QWidget* owner) { return new TFormLetras(owner); });
    RegisterTool(QStringLiteral("Prefijos1"), [](QWidget* owner) { return new TFormPrefijos(owner); });
    RegisterTool(QStringLiteral("ngulosplanos1"), [](QWidget* owner) { return new TFormAngulo(owner); });
    RegisterTool(QStringLiteral("FuncionesTrigonomtricas1"),
                 [](QWidget* owner) { return new TForm_Trigonometricas(owner); });
}

}  // namespace tolvex
