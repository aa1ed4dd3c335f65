/*
 * Builds the texts of two HTML pages and a plain read-me in memory, and keeps files of such
 * content in one folder. The text builders touch no file: their bytes are meant to be handed to
 * WriteDocument, which prepares the folder, compares what is there and writes only on a
 * difference. The writing and removing functions both ask DocumentFolder for the place, so the
 * override set by SetDocumentFolder moves them together. That override is the only state kept
 * between calls, and failures to write leave as exceptions with a Spanish text.
 */
#include "documents.h"

#include "tolvex_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <stdexcept>

namespace tolvex {

namespace {

// The static inside the function is built on first use, so it does not depend on the order in
// which globals are initialised. The reference lets SetDocumentFolder change the same string that
// DocumentFolder reads.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

// On Unix the execute bit of a folder is the right to enter it: without it the owner could not
// open the files inside.
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// toStdString gives UTF-8, so whoever shows what() must decode it as UTF-8 to keep the accents.
[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// join puts the line ending only between lines, so one more closes the last: the lines a and b
// give a, CR LF, b, CR LF.
QByteArray crlf(const QStringList& lines) { return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

}  // namespace

// An empty folder brings back the default one, since DocumentFolder takes empty as not set.
void SetDocumentFolder(const QString& folder) { folderOverride() = folder; }

QString DocumentFolder()
{
    QString folder = folderOverride();
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                     .filePath(QStringLiteral("documentos"));
    return folder;
}

QString WriteDocument(const QString& fileName, const QByteArray& content)
{
    const QString folder = DocumentFolder();
    // mkpath also succeeds when the folder already exists, so this runs on each write.
    if (!QDir().mkpath(folder)) fail(QStringLiteral("No se pudo crear la carpeta %1.").arg(folder));
    // Only the user may read or plant the documents shown.
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther;
    // One bit for the group or for others is enough to reset the folder: mode 0755 becomes 0700,
    // while 0700 is left alone. As the test is repeated on each write, a folder opened up later is
    // closed again by the next one.
    if ((QFile::permissions(folder) & kOthers) && !QFile::setPermissions(folder, kOwnerOnlyFolder))
        fail(QStringLiteral("No se pudieron ajustar los permisos de %1.").arg(folder));

    const QString path = QDir(folder).filePath(fileName);
    QFile existing(path);
    // The tests run from cheap to costly: the size is compared first, so a file of another length
    // is never read. Equal bytes leave the file and its modification time as they were.
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && existing.open(QIODevice::ReadOnly) &&
        existing.size() == content.size() && existing.readAll() == content)
        return path;
    // The reading handle must be closed before the new file takes this path, because Windows does
    // not replace a file that is held open. Closing one that never opened does no harm.
    existing.close();

    QSaveFile file(path);
    // The bytes go to a temporary file that takes the final name only in commit, so a failed or
    // short write leaves the earlier document in place. The chain stops at the first failing step,
    // and errorString then tells of that step.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        fail(QStringLiteral("No se pudo escribir %1: %2").arg(path, file.errorString()));
    return path;
}

void RemoveDocument(const QString& fileName)
{
    const QString path = QDir(DocumentFolder()).filePath(fileName);
    // exists() follows links and is false for one whose target has gone, so isSymLink is asked
    // too.
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) QFile::remove(path);
}

// Each arg call fills only the piece it is attached to, so markers are numbered afresh in each.
// The payment table passes both values in one call, which replaces them in a single pass: a
// percent sequence inside the payment address is not taken for the second marker.
QByteArray CustomisationPage()
{
    const QString payment = QStringLiteral(TOLVEX_PAYMENT_URL);
    const QString mail = QStringLiteral(TOLVEX_AUTHOR_EMAIL);
    // Written in ASCII with character entities, so the declared code page holds.
    const QStringList page{
        QStringLiteral("<html lang=\"es\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=windows-1252\"><title>C&oacute;mo personalizar Tolvex</title>"
                       "<style>p{font-family:'Comic Sans MS',cursive;color:navy}</style></head><body>"),
        QStringLiteral("<h2 style=\"color:magenta\">&#0161;Gracias por preguntar!</h2>"),
        QStringLiteral("<h3 style=\"color:navy\">C&oacute;mo personalizar Tolvex:</h3>"),
        QStringLiteral("<p>Esta es una versi&oacute;n <b>freeware</b> del programa: puede utilizarla y "
                       "distribuirla libremente.</p>"),
        QStringLiteral("<p>Puede encargar una versi&oacute;n personalizada: la ventana principal con la imagen "
                       "de su empresa, sus enlaces web, su direcci&oacute;n de e-mail y sus textos "
                       "publicitarios.</p>"),
        QStringLiteral("<p>Es una publicidad permanente y discreta: sus clientes usar&aacute;n el conversor "
                       "cada d&iacute;a y ver&aacute;n su marca cada vez que lo abran.</p>"),
        QStringLiteral("<p>Env&iacute;enos por e-mail la imagen, las direcciones y los textos, con un boceto "
                       "del aspecto que desea. La ventana s&oacute;lo puede crecer dentro de 800 x 600 "
                       "p&iacute;xeles.</p>"),
        QStringLiteral("<p>En unos dos d&iacute;as recibir&aacute; el programa personalizado, con la "
                       "autorizaci&oacute;n para distribuir las copias que desee.</p>"),
        QStringLiteral("<p>El servicio b&aacute;sico cuesta 390 d&oacute;lares estadounidenses, o su "
                       "equivalente en euros (puede calcularlo con el bot&oacute;n &quot;Divisas&quot;).</p>"),
        QStringLiteral("<table border=\"1\" cellpadding=\"4\"><caption>Formas de pago:</caption>"
                       "<tr><td>Tarjetas de cr&eacute;dito</td><td><a href=\"%1\">Pago seguro</a></td></tr>"
                       "<tr><td>Transferencia</td><td><a href=\"mailto:%2?subject=Transferencia\">Consulte</a>"
                       "</td></tr></table>")
            .arg(payment, mail),
        QStringLiteral("<p>Si necesita otras unidades o funciones, podemos a&ntilde;adirlas a pedido.</p>"),
        QStringLiteral("<p>" TOLVEX_AUTHOR_NAME " - <a href=\"mailto:%1\">%1</a></p>").arg(mail),
        QStringLiteral("</body></html>"),
    };
    // The pieces are joined with nothing between them, so the page is one long line. toLatin1
    // cannot keep characters outside Latin-1, so new text needs entities, and the settings put
    // into the page must stay within that range.
    return page.join(QString()).toLatin1() + "\r\n";
}

QByteArray DonationsPage()
{
    const QString donate = QStringLiteral(TOLVEX_DONATION_URL);
    QString options;
    // units is what completes the donation address, and it is a tenth of the amount shown: $50
    // gives the address followed by 5. A new row must keep the two in step.
    const struct {
        const char* amount;
        int units;
    } amounts[] = {{"$10", 1}, {"$20", 2}, {"$50", 5}, {"$100", 10}, {"$200", 20}, {"$500", 50}, {"$1000", 100}};
    // Only the row with one unit is marked as selected, so the list opens on $10; for the others
    // the third marker becomes empty.
    for (const auto& a : amounts)
        options += QStringLiteral("<option value=\"%1%2\"%3>%4</option>")
                       .arg(donate)
                       .arg(a.units)
                       .arg(a.units == 1 ? QStringLiteral(" selected") : QString())
                       .arg(QLatin1String(a.amount));
    // The form's handler opens the chosen option's value in a window and returns false, which
    // keeps the browser from submitting the form itself.
    const QStringList page{
        QStringLiteral("<html lang=\"es\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=windows-1252\"><title>Donaciones</title></head><body>"),
        QStringLiteral("<table align=\"center\" width=\"650\" cellpadding=\"8\"><tr><th "
                       "style=\"background:blue;color:white\">Donaciones</th></tr><tr><td>"),
        QStringLiteral("<p>Este programa es <b>freeware</b>: lo financian las personalizaciones que encargan "
                       "las empresas.</p>"),
        QStringLiteral("<p>Las donaciones ayudan a cubrir gastos como el ancho de banda.</p>"),
        QStringLiteral("<p>Puede donar en l&iacute;nea a trav&eacute;s del sitio de un revendedor de "
                       "software, igual que al registrar un programa shareware: con tarjeta, transferencia "
                       "bancaria, cheque, efectivo o una cuenta de pago en l&iacute;nea.</p>"),
        QStringLiteral("<form onsubmit=\"window.open(document.getElementById('cantidad').value);return false;\">"
                       "Seleccione la cantidad y haga clic en el bot&oacute;n &quot;Donar&quot;: "
                       "<select id=\"cantidad\">%1</select> <input type=\"submit\" value=\"Donar\"></form>")
            .arg(options),
        QStringLiteral("<p>Y muchas gracias,<br>" TOLVEX_AUTHOR_NAME "</p>"),
        QStringLiteral("</td></tr></table></body></html>"),
    };
    return page.join(QString()).toLatin1() + "\r\n";
}

// The accents are written directly here, unlike in the pages, because crlf encodes the text as
// UTF-8. Each empty QString becomes a blank line. The settings are joined to their neighbours at
// compile time, so they must be string literals.
QByteArray ReadmeText()
{
    return crlf({
        QStringLiteral("Tolvex - conversor de unidades (versión " TOLVEX_VERSION ") " TOLVEX_RIGHTS_NOTICE),
        QString(40, QLatin1Char('-')),
        QString(),
        QStringLiteral("Este programa es FREEWARE, por lo que puede ser utilizado y distribuido en forma "
                       "gratuita por cualquier persona o institución."),
        QString(),
        QStringLiteral("Puede encargarse como \"software de cortesía\" una versión con la ventana principal "
                       "personalizada y la barra de direcciones de la ventana de divisas dirigida a su "
                       "página, por un costo básico de 390 dólares estadounidenses."),
        QString(),
        QStringLiteral("También pueden añadirse otras unidades o funciones por una suma a convenir; la tabla "
                       "de barras de acero y el cálculo de mallas son un ejemplo."),
        QString(),
        QStringLiteral("Autor: " TOLVEX_AUTHOR_NAME),
        QStringLiteral("e-mail: " TOLVEX_AUTHOR_EMAIL),
        QString(),
        QStringLiteral("Aclaración:"),
        QStringLiteral("El programa se entrega en el estado en que se encuentra. Es el usuario, y sólo él, "
                       "quien debe comprobar los datos y los resultados antes de aplicarlos allí donde "
                       "puedan dañarse la vida, los bienes o el honor de las personas."),
    });
}

}  // namespace tolvex
