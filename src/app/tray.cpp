/*
 * Keeps one answer as the presence of a text file. The path is worked out afresh on each call,
 * from the replacement folder if one is set and otherwise from the user's configuration folder, so
 * the test for the file and its writing both follow a changed folder at once.
 */
#include "tray.h"

#include "tolvex_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <stdexcept>

namespace tolvex {

namespace {
QString& flagFolderOverride()
{
    static QString folder;
    return folder;
}
}  // namespace

void SetTrayFlagFolder(const QString& folder) { flagFolderOverride() = folder; }

QString TrayFlagPath()
{
    QString folder = flagFolderOverride();
    // Empty means no replacement, so setting an empty folder brings the user's own back.
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(folder).filePath(QStringLiteral("Tolvex_Tray1.txt"));
}

bool TrayFlagExists() { return QFileInfo::exists(TrayFlagPath()); }

QString TrayFlagText()
{
    const QString dashes(40, QLatin1Char('-'));
    const QStringList lines{
        QStringLiteral("tolvex - Programa Conversor de Unidades"),
        QStringLiteral(TOLVEX_RIGHTS_NOTICE),
        QStringLiteral(TOLVEX_AUTHOR_NAME " - " TOLVEX_AUTHOR_EMAIL " - " TOLVEX_HOMEPAGE_URL),
        QStringLiteral("Este programa de cortesía puede distribuirse libremente, sin modificar ninguno de sus "
                       "componentes."),
        dashes,
        QStringLiteral("Msg0=#Minimizar al TrayIcon#"),
        dashes,
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void WriteTrayFlag()
{
    const QString path = TrayFlagPath();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("No se pudo crear la carpeta %1.").arg(folder).toStdString());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure in
    // any of the three steps leaves an earlier flag file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(TrayFlagText().toUtf8()) < 0 || !file.commit())
        throw std::runtime_error(
            QStringLiteral("No se pudo escribir %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace tolvex
