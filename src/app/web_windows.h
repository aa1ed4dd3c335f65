// The web windows (the online currency converter and the document window) run in
// a process of their own, the helper `tolvex-web` installed beside the program:
// the program itself never loads the web engine nor OpenGL.
//
// The helper's command line, an argument list (never through a shell):
//   tolvex-web conversor <converter page address> <home page address>
//   tolvex-web documento <window caption> <document file>
// Once its window has been painted it writes the line "mostrada" on its standard
// output; it ends when its window closes, with status 0.
#pragma once

#include <QString>
#include <QStringList>

namespace tolvex {

struct WebAddresses {
    QString currencyConverter;  // the online currency converter page
    QString homePage;           // the program's home page
};

// The currency converter window's title, also the first destination of its list.
inline const QString kCurrencyWindowTitle = QStringLiteral("Conversor de divisas \"on-line\"");

inline const QString kHelperCurrencyWindow = QStringLiteral("conversor");
inline const QString kHelperDocumentWindow = QStringLiteral("documento");
inline const QByteArray kHelperWindowShown = QByteArrayLiteral("mostrada");

inline QStringList CurrencyWindowArguments(const WebAddresses& addresses)
{
    return {kHelperCurrencyWindow, addresses.currencyConverter, addresses.homePage};
}
inline QStringList DocumentWindowArguments(const QString& caption, const QString& filePath)
{
    return {kHelperDocumentWindow, caption, filePath};
}

// The addresses the currency window uses (the build's settings unless replaced).
WebAddresses CurrentWebAddresses();
void SetWebAddresses(const WebAddresses& addresses);

}  // namespace tolvex
