// The built-in documents: the customisation page, the donations page and the
// read-me text, and the private folder where they are written to be shown.
#pragma once

#include <QByteArray>
#include <QString>

namespace tolvex {

// The program's own folder for documents, in the user's data folder, readable by
// the user alone; created when missing. For tests, SetDocumentFolder replaces it.
QString DocumentFolder();
void SetDocumentFolder(const QString& folder);

// Writes a document into the folder unless the file there already holds exactly
// `content` (a stale or foreign file is replaced, atomically). Returns its path.
// Throws std::runtime_error with the reason when it cannot be written.
QString WriteDocument(const QString& fileName, const QByteArray& content);
// Deletes a file of that name from the documents folder, if there is one.
void RemoveDocument(const QString& fileName);

// The documents' texts.
QByteArray CustomisationPage();
QByteArray DonationsPage();
QByteArray ReadmeText();

}  // namespace tolvex
