// The helper's windows, built from the helper's command line.
#pragma once

#include "app/web_windows.h"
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
// when they ask for none.
QDialog* CreateWebWindow(const QStringList& arguments, const Services& services, QString* error);

}  // namespace tolvex
