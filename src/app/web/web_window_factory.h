// The helper's windows, built from the helper's command line.
#pragma once

#include "app/web_windows.h"
#include "web_view.h"
#include "core/services.h"

#include <QDialog>
#include <QStringList>

namespace tolvex {

// The currency converter window `TFormBrowser`.
QDialog* CreateCurrencyWindow(QWidget* owner, const Services& services, const WebAddresses& addresses);
// The document window `TFormPersonalizar` with its caption, showing a local file.
// A donations window ("Donaciones") has no forward button and its back button
// closes it.
QDialog* CreateDocumentWindow(QWidget* owner, const Services& services, const QString& caption,
                              const QString& filePath);
// The window the arguments ask for (see web_windows.h); nullptr with `error` set
// when they ask for none. With `ViewCreation::Later` its page area stays empty
// until CreateWebWindowView().
QDialog* CreateWebWindow(const QStringList& arguments, const Services& services, QString* error,
                         ViewCreation creation = ViewCreation::Now);
// Gives a window of CreateWebWindow() its web view, which then loads its page.
void CreateWebWindowView(QDialog* window);

}  // namespace tolvex
