#include "register.h"

#include "core/tool_registry.h"

#include "Unidadv.h"
#include "Unidad1.h"
#include "Unidadpie.h"
#include "Unidadgraf.h"
#include "Unidadz.h"

namespace tolvex {

void RegisterLinearTools()
{
    RegisterTool(QStringLiteral("Longitud1"), [](QWidget* owner) { return new TForm3(owner); });
    RegisterTool(QStringLiteral("Fraccindepulgada1"), [](QWidget* owner) { return new TForm1(owner); });
    RegisterTool(QStringLiteral("Piesacm1"), [](QWidget* owner) { return new TFormPie(owner); });
    RegisterTool(QStringLiteral("Grficas1"), [](QWidget* owner) { return new TFormGraf(owner); });
    RegisterTool(QStringLiteral("Zapatos2"), [](QWidget* owner) { return new TFZapatos(owner); });
}

}  // namespace tolvex
