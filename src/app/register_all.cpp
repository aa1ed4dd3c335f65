/*
 * Declares the windows of each tool family, then the about window and, where web support is built
 * in, the currency converter. It has to run before the menu's tool commands or the finder's
 * entries are built, since both read the declarations.
 */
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
    DeclareTool(Tool<TFormAbout>(QStringLiteral("Acercade2"), ToolVariant::OverMain));
#ifdef TOLVEX_HAVE_WEB
    const QString& currency = kCurrencyWindowTitle;
    DeclareTool({.command = QStringLiteral("Conversoronline1"),
                 .title = currency,
                 .factory = [currency](QWidget* owner) -> QDialog* {
                     // The addresses are read each time the window is made, not at registration.
                     return new WebHelperWindow(owner, currency, CurrencyWindowArguments(CurrentWebAddresses()));
                 }});
#endif
}

}  // namespace tolvex
