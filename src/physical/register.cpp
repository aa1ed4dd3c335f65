#include "register.h"

#include "core/tool_registry.h"

#include "Unidadsup.h"
#include "Unidadtemp.h"
#include "Unidadvel.h"
#include "Unidadvol.h"
#include "Unidadmasa.h"
#include "Unidaddensidad.h"
#include "Unidadenergia.h"
#include "Unidadtiempo.h"
#include "Unidadpotencia.h"
#include "U_caudal.h"
#include "Unidad_filtrado.h"
#include "U_iluminacion.h"
#include "Unidaddatos.h"
#include "Unidadpeso.h"
#include "Unidadpresion.h"

namespace tolvex {

void RegisterPhysicalTools()
{
    RegisterTool(QStringLiteral("Velocidad1"), [](QWidget* owner) { return new TFormVel(owner); });
    RegisterTool(QStringLiteral("Unidades1"), [](QWidget* owner) { return new TFormTemp(owner); });
    RegisterTool(QStringLiteral("Superficie1"), [](QWidget* owner) { return new TFormSup(owner); });
    RegisterTool(QStringLiteral("Volumenycapacidad1"), [](QWidget* owner) { return new TFormVol(owner); });
    RegisterTool(QStringLiteral("Masa1"), [](QWidget* owner) { return new TFormMasa(owner); });
    RegisterTool(QStringLiteral("Densidad1"), [](QWidget* owner) { return new TFormDensidad(owner); });
    RegisterTool(QStringLiteral("Energa1"), [](QWidget* owner) { return new TFormEnergia(owner); });
    RegisterTool(QStringLiteral("Tiempo1"), [](QWidget* owner) { return new TFormTiempo(owner); });
    RegisterTool(QStringLiteral("Potencia"), [](QWidget* owner) { return new TFormPotencia(owner); });
    RegisterTool(QStringLiteral("Caudal1"), [](QWidget* owner) { return new TFormCaudal(owner); });
    RegisterTool(QStringLiteral("VelocidaddeFiltrado1"), [](QWidget* owner) { return new TForm_filtrado(owner); });
    RegisterTool(QStringLiteral("Iluminacin1"), [](QWidget* owner) { return new TFIlum(owner); });
    RegisterTool(QStringLiteral("Datos1"), [](QWidget* owner) { return new TFormDatos(owner); });
    RegisterTool(QStringLiteral("Peso1"), [](QWidget* owner) { return new TFormPeso(owner); });
    RegisterTool(QStringLiteral("P1"), [](QWidget* owner) { return new TFormPresion(owner); });
}

}  // namespace tolvex
