/*
 * Finds the web plugin's file, loads it and returns its WebWindows interface. LoadWebWindows takes
 * the replacement file if one is set, else the first file found in two places by the program, and
 * passes it to LoadWebWindowsFrom, which keeps the successful loader for later calls. The
 * addresses for the windows start from the build's settings and live in a static that can be
 * replaced.
 */
#include "web_windows.h"

#include "tolvex_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace tolvex {

WebWindows* LoadWebWindowsFrom(const QString& file, QString* error)
{
    static QPluginLoader* loader = nullptr;  // kept loaded for the program's run
    // The loader reports a resolved path, so the requested one is resolved too before they are
    // compared.
    if (loader && loader->fileName() == QFileInfo(file).canonicalFilePath()) {
        if (auto* w = qobject_cast<WebWindows*>(loader->instance())) return w;
    }
    auto* candidate = new QPluginLoader(file);
    if (auto* windows = qobject_cast<WebWindows*>(candidate->instance())) {
        // Replaced only after a success, so a failed attempt leaves the last working loader in
        // place.
        loader = candidate;
        return windows;
    }
    // The text must be taken before the candidate is deleted.
    if (error) *error = candidate->errorString();
    delete candidate;
    return nullptr;
}

namespace {
QString& fileOverride()
{
    static QString file;
    return file;
}
}  // namespace

namespace {
WebAddresses& addressesInForce()
{
    static WebAddresses addresses{QStringLiteral(TOLVEX_CURRENCY_URL), QStringLiteral(TOLVEX_HOMEPAGE_URL)};
    return addresses;
}
}  // namespace

WebAddresses CurrentWebAddresses() { return addressesInForce(); }
void SetWebAddresses(const WebAddresses& addresses) { addressesInForce() = addresses; }

void SetWebWindowsFile(const QString& file) { fileOverride() = file; }

WebWindows* LoadWebWindows(QString* error)
{
    if (!fileOverride().isEmpty()) return LoadWebWindowsFrom(fileOverride(), error);
    // Only beside the program: the installed plugin folder, or the build folder,
    // where the plugin sits next to the executable. Never a search path.
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(TOLVEX_WEB_PLUGIN_NAME);
    for (const QString& candidate :
         {programDir.filePath(QStringLiteral(TOLVEX_WEB_PLUGIN_RELDIR "/") + name), programDir.filePath(name)}) {
        // The first existing file decides: if it fails to load, its error is returned and the
        // second place is not tried.
        if (QFileInfo(candidate).isFile()) return LoadWebWindowsFrom(candidate, error);
    }
    if (error) *error = QStringLiteral("No se encontró el componente web (%1).").arg(name);
    return nullptr;
}

}  // namespace tolvex
