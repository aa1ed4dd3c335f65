// The web view of the program's web windows: new windows are refused or handed to
// the user's browser, saving a page asks where, printing shows a print dialog.
#pragma once

#include "app/web_windows.h"
#include "core/services.h"

#include <QWebEngineView>

class QPrinter;
class QToolButton;

namespace tolvex {

// When a web window builds its web view: at once, or on createView() so that the
// window can be painted before the web engine starts.
enum class ViewCreation { Now, Later };

class WebView : public QWebEngineView {
    Q_OBJECT
public:
    enum class NewWindows { Refuse, OpenInBrowser };
    WebView(NewWindows newWindows, const Services& services, QWidget* parent);

    // The page's own "save as": a dialog for the file, then the whole page saved.
    void savePage();
    // The print dialog, then the page printed.
    void printPage();

    // Pages that asked for a new window (each refused or handed over).
    int newWindowRequests() const { return newWindowRequests_; }

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    NewWindows newWindows_;
    Services services_;
    int newWindowRequests_ = 0;
    QPrinter* printer_ = nullptr;
};

// A flat tool button with a picture and a caption, and a focus frame.
QToolButton* MakeToolButton(const QString& name, const QString& caption, const QString& icon, bool textUnder,
                            QWidget* parent);

}  // namespace tolvex
