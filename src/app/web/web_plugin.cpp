// The plugin that brings the web engine into the program when a web window opens.
#include "Unidadpersonalizar.h"
#include "Unit4.h"
#include "app/web_windows.h"

#include <QObject>

#include <unistd.h>

namespace tolvex {

class WebWindowsPlugin : public QObject, public WebWindows {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TolvexWebWindows_iid)
    Q_INTERFACES(tolvex::WebWindows)
public:
    WebWindowsPlugin()
    {
        // The engine's sandbox cannot run under the superuser; it is kept for
        // everyone else.
        if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    QDialog* createBrowser(QWidget* owner, const Services& services, const WebAddresses& addresses) override
    {
        return new TFormBrowser(owner, services, addresses);
    }

    QDialog* createDocumentWindow(QWidget* owner, const Services& services, const QString& caption,
                                  const QString& filePath) override
    {
        auto* window = new TFormPersonalizar(owner, services, caption);
        window->navigate(filePath);
        return window;
    }
};

}  // namespace tolvex

#include "web_plugin.moc"
