// The web windows (the online currency converter and the document window) live
// in a plugin of their own, loaded the first time one of them opens: the program
// starts without the web engine.
#pragma once

#include "core/services.h"

#include <QDialog>
#include <QString>
#include <QtPlugin>

namespace tolvex {

struct WebAddresses {
    QString currencyConverter;  // the online currency converter page
    QString homePage;           // the program's home page
};

class WebWindows {
public:
    virtual ~WebWindows() = default;
    // The currency converter window `TFormBrowser`.
    virtual QDialog* createBrowser(QWidget* owner, const Services& services, const WebAddresses& addresses) = 0;
    // The document window `TFormPersonalizar` with its caption, showing a local file.
    // A donations window ("Donaciones") has no forward button and its back button
    // closes it.
    virtual QDialog* createDocumentWindow(QWidget* owner, const Services& services, const QString& caption,
                                          const QString& filePath) = 0;
};

// The web windows, loaded on first use from the program's own plugin folder; nullptr
// with `error` set when the plugin cannot be loaded.
WebWindows* LoadWebWindows(QString* error = nullptr);
// For tests: loads the plugin from an explicit file.
WebWindows* LoadWebWindowsFrom(const QString& file, QString* error = nullptr);
// The addresses the currency window uses (the build's settings unless replaced).
WebAddresses CurrentWebAddresses();
void SetWebAddresses(const WebAddresses& addresses);

// For tests: the plugin file that LoadWebWindows uses from now on.
void SetWebWindowsFile(const QString& file);

}  // namespace tolvex

#define TolvexWebWindows_iid "es.tolvex.conversor.WebWindows/1"
Q_DECLARE_INTERFACE(tolvex::WebWindows, TolvexWebWindows_iid)
