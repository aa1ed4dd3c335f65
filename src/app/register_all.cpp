/*
 * Fills the tool registry by running the registration function of each group, then adds two
 * windows by name, with factories that build them for the given owner. The second is there only
 * when TOLVEX_HAVE_WEB is defined.
 */
#include "core/tool_registry.h"

#include "Unidad2.h"
#include "tolvex_settings.h"
#include "web_windows.h"

#include <stdexcept>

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
        QString error;
        WebWindows* web = LoadWebWindows(&error);
        // The loader's reason travels as an exception to whoever runs the factory.
        if (!web) throw std::runtime_error(error.toStdString());
        return web->createBrowser(owner, services(), CurrentWebAddresses());
    });
#endif
}

}  // namespace tolvex
