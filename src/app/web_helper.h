// The program's side of the web windows: finding and running the helper.
#pragma once

#include "web_windows.h"

#include <QDialog>

class QProcess;

namespace tolvex {

// The helper's file: only beside the running program (its libexec folder, or the
// program's own folder in a build tree), never a search path. Empty with `error`
// set when there is none.
QString FindWebHelper(QString* error = nullptr);
// For tests and measurements: the helper file used from now on (empty: the one
// beside the program).
void SetWebHelperFile(const QString& file);

// Stands in the program for the helper's window while the helper runs: a modal
// dialog that never shows on screen, so that the main window's usual way of
// running a tool window (hidden meanwhile, no second tool from its menus) holds.
// Its exec() returns when the helper ends; closing it ends the helper. A helper
// that ends badly leaves its description in the "toolFailure" property.
class WebHelperWindow : public QDialog {
    Q_OBJECT
public:
    // Starts the helper with `arguments`; throws std::runtime_error with the reason
    // (in the user's words) when it cannot be started.
    WebHelperWindow(QWidget* owner, const QString& caption, const QStringList& arguments);
    ~WebHelperWindow() override;

    QStringList arguments() const { return arguments_; }
    bool helperWindowShown() const { return shown_; }

signals:
    // The helper's window has been painted.
    void helperShown();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readOutput();
    void finished(int exitCode, int exitStatus);
    void stopHelper();

    QProcess* process_ = nullptr;
    QStringList arguments_;
    QByteArray pending_;
    bool shown_ = false;
    bool ended_ = false;
};

}  // namespace tolvex
