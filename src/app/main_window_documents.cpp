// The main window's documents: the customisation and donations pages in a web
// window, and the read-me text in the desktop's own viewer.
#include "Unidadpresentacion.h"

#include "core/services.h"
#include "documents.h"
#include "web_helper.h"

#include <QDir>
#include <QUrl>

#include <stdexcept>

namespace tolvex {

namespace {

// A document window over a document written first; a document that cannot be
// written stops the command before any window shows.
ToolFactory documentWindow(const QString& caption, const QString& fileName, QByteArray (*content)())
{
    return [caption, fileName, content](QWidget* owner) -> QDialog* {
        const QString path = WriteDocument(fileName, content());
        return new WebHelperWindow(owner, caption, DocumentWindowArguments(caption, path));
    };
}

}  // namespace

void TFormPrincipal::Cmopersonalizar1Click()
{
    RemoveDocument(QStringLiteral("temp___2.html"));  // a leftover of older copies
    DocumentPath = QDir(DocumentFolder()).filePath(QStringLiteral("temp___3.html"));
    RunToolWindow(documentWindow(QStringLiteral("Cómo personalizar..."), QStringLiteral("temp___3.html"),
                                 &CustomisationPage),
                  ToolVariant::Plain);
}

void TFormPrincipal::Donaciones1Click()
{
    RunToolWindow(documentWindow(QStringLiteral("Donaciones"), QStringLiteral("Donaciones_Tolvex.html"),
                                 &DonationsPage),
                  ToolVariant::Plain);
}

// The read-me text in the desktop's own viewer; the main window stays.
void TFormPrincipal::Lame1Click()
{
    try {
        DocumentPath = WriteDocument(QStringLiteral("temp___1.txt"), ReadmeText());
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
        return;
    }
    // Without a program for text files the desktop takes nothing; the report names
    // the file so that the user can open it by hand.
    if (!services().shell->open(QUrl::fromLocalFile(DocumentPath).toString())) {
        ReportError(QStringLiteral("No se pudo abrir el archivo \"") + QDir::toNativeSeparators(DocumentPath) +
                    QStringLiteral("\".\nPuede abrirlo con cualquier visor de texto."));
    }
}

}  // namespace tolvex
