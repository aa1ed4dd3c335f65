#include "register_all.h"

#include "core/tool_registry.h"
#include "electrical/register.h"
#include "health/register.h"
#include "historic/register.h"
#include "linear/register.h"
#include "numeration/register.h"
#include "physical/register.h"

#include "Unidad2.h"
#include "tolvex_settings.h"
#include "web_helper.h"

namespace tolvex {

void RegisterAllTools()
{
    RegisterPhysicalTools();
    RegisterLinearTools();
    RegisterNumerationTools();
    RegisterHealthTools();
    RegisterElectricalTools();
    RegisterHistoricTools();
    RegisterTool(QStringLiteral("Acercade2"), [](QWidget* owner) { return new TFormAbout(owner); });
#ifdef TOLVEX_HAVE_WEB
    RegisterTool(QStringLiteral("Conversoronline1"), [](QWidget* owner) -> QDialog* {
        return new WebHelperWindow(owner, QStringLiteral("Conversor de divisas \"on-line\""),
                                   CurrencyWindowArguments(CurrentWebAddresses()));
    });
#endif
}

}  // namespace tolvex
