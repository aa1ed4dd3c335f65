#include "web_window_factory.h"

#include "Unidadpersonalizar.h"
#include "Unit4.h"

namespace tolvex {

QDialog* CreateCurrencyWindow(QWidget* owner, const Services& services, const WebAddresses& addresses)
{
    return new TFormBrowser(owner, services, addresses);
}

QDialog* CreateDocumentWindow(QWidget* owner, const Services& services, const QString& caption,
                              const QString& filePath)
{
    auto* window = new TFormPersonalizar(owner, services, caption);
    window->navigate(filePath);
    return window;
}

QDialog* CreateWebWindow(const QStringList& arguments, const Services& services, QString* error)
{
    if (arguments.size() == 3 && arguments[0] == kHelperCurrencyWindow && !arguments[1].isEmpty())
        return CreateCurrencyWindow(nullptr, services, {arguments[1], arguments[2]});
    if (arguments.size() == 3 && arguments[0] == kHelperDocumentWindow && !arguments[1].isEmpty() &&
        !arguments[2].isEmpty())
        return CreateDocumentWindow(nullptr, services, arguments[1], arguments[2]);
    if (error)
        *error = QStringLiteral("Uso: tolvex-web %1 <dirección> <página de inicio> | %2 <título> <archivo>")
                     .arg(kHelperCurrencyWindow, kHelperDocumentWindow);
    return nullptr;
}

}  // namespace tolvex
