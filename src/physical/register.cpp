#include "core/tool_registry.h"

#include "Unidadsup.h"
#include "Unidadtemp.h"
#include "Unidadvel.h"
#include "Unidadvol.h"
#include "Unidadpeso.h"
#include "Unidadpresion.h"

namespace tolvex {

void RegisterPhysicalTools()
{
    RegisterTool(QStringLiteral("Velocidad1"), [](QWidget* owner) { return new TFormVel(owner); });
    RegisterTool(QStringLiteral("Unidades1"), [](QWidget* owner) { return new TFormTemp(owner); });
    RegisterTool(QStringLiteral("Superficie1"), [](QWidget* owner) { return new TFormSup(owner); });
    RegisterTool(QStringLiteral("Volumenycapacidad1"), [](QWidget* owner) { return new TFormVol(owner); });
    RegisterTool(QStringLiteral("Peso1"), [](QWidget* owner) { return new TFormPeso(owner); });
    RegisterTool(QStringLiteral("P1"), [](QWidget* owner) { return new TFormPresion(owner); });
}

}  // namespace tolvex
