/*
 * Turns a request for a web window into the right dialog, either from typed parameters or from the
 * helper's argument list. CreateWebWindow() checks the arguments before building anything, and
 * CreateWebWindowView() later completes a window that was created without its view. The caller
 * owns a window created without an owner.
 */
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

QDialog* CreateWebWindow(const QStringList& arguments, const Services& services, QString* error,
                         ViewCreation creation)
{
    // The converter address is required but the home page may be empty: "conversor", an address
    // and "" still open the window, while an empty second argument falls through to the usage
    // text.
    if (arguments.size() == 3 && arguments[0] == kHelperCurrencyWindow && !arguments[1].isEmpty())
        return new TFormBrowser(nullptr, services, {arguments[1], arguments[2]}, creation);
    if (arguments.size() == 3 && arguments[0] == kHelperDocumentWindow && !arguments[1].isEmpty() &&
        !arguments[2].isEmpty()) {
        auto* window = new TFormPersonalizar(nullptr, services, arguments[1], creation);
        window->navigate(arguments[2]);
        return window;
    }
    if (error)
        *error = QStringLiteral("Uso: tolvex-web %1 <dirección> <página de inicio> | %2 <título> <archivo>")
                     .arg(kHelperCurrencyWindow, kHelperDocumentWindow);
    return nullptr;
}

void CreateWebWindowView(QDialog* window)
{
    // The cast gives null for another class, so a dialog of neither type, or a null pointer, is
    // left alone.
    if (auto* browser = qobject_cast<TFormBrowser*>(window)) browser->createView();
    else if (auto* document = qobject_cast<TFormPersonalizar*>(window)) document->createView();
}

}  // namespace tolvex
