// The Qt save dialog and the file writer.
#include "services.h"

#include <QFileDialog>
#include <QSaveFile>

namespace tolvex {

namespace {

class QtSaveDialogService : public SaveDialogService {
public:
    QString askSaveFileName(const SaveFileRequest& r) override
    {
        QFileDialog dialog(r.owner.data(), r.caption, QString(), r.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The toolkit's own dialog: the desktop's (GTK's, say) would bring its own
        // colours and language, not the program's light palette and Spanish.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::AnyFile);  // in an existing folder
        dialog.setDefaultSuffix(r.defaultSuffix);
        // Overwriting an existing file is confirmed by the dialog itself.
        if (dialog.exec() != QDialog::Accepted) return {};
        const QStringList chosen = dialog.selectedFiles();
        return chosen.isEmpty() ? QString() : chosen.first();
    }
};

class QtFileWriteService : public FileWriteService {
public:
    QString writeFile(const QString& path, const QByteArray& contents) override
    {
        // Written to a temporary file beside the target, then renamed over it.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return file.errorString();
        if (file.write(contents) != contents.size()) {
            const QString failure = file.errorString();
            file.cancelWriting();
            return failure;
        }
        if (!file.commit()) return file.errorString();
        return {};
    }
};

}  // namespace

void installQtFileServices()
{
    static QtSaveDialogService saveDialog;
    static QtFileWriteService fileWriter;
    services().saveDialog = &saveDialog;
    services().fileWriter = &fileWriter;
}

}  // namespace tolvex
