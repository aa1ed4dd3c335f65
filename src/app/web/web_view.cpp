/*
 * Wraps the engine's view so that new windows, downloads and printing pass through the program's
 * own decisions. Saving runs in two parts: savePage() triggers the page action, and the resulting
 * download request comes back to the handler connected in the constructor, which asks for the
 * file. Printing is asynchronous too, so printer_ holds the printer from printPage() until
 * printFinished and marks a print in progress.
 */
#include "web_view.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace tolvex {

namespace {

// A page that exists only to learn where a new window wanted to go, hands the
// address to the user's browser and goes away.
class HandOverPage : public QWebEnginePage {
public:
    HandOverPage(const Services& services, QObject* parent) : QWebEnginePage(parent), services_(services) {}

protected:
    // Returning false stops the load here, whatever the address. Web addresses go to the shell
    // service if there is one; other schemes, such as file, are dropped. The engine is still
    // inside this call, so the page is removed with deleteLater() and not at once.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (services_.shell && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            services_.shell->open(url.toString());
        deleteLater();
        return false;
    }

private:
    Services services_;
};

class FramedButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // One pixel in on every side, over the button already painted: a 40 by 30 button gets a 38
        // by 28 frame.
        option.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

}  // namespace

QToolButton* MakeToolButton(const QString& name, const QString& caption, const QString& icon, bool textUnder,
                            QWidget* parent)
{
    auto* b = new FramedButton(parent);
    b->setObjectName(name);
    QIcon picture;
    // Two sizes of the same picture: "go-previous" gives :/icons/go-previous-16.png and
    // :/icons/go-previous-32.png, and QIcon picks the one that suits the size asked for.
    for (int size : {16, 32}) picture.addFile(QStringLiteral(":/icons/%1-%2.png").arg(icon).arg(size), QSize(size, size));
    b->setIcon(picture);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAccessibleName(caption);
    b->setToolTip(caption);
    if (textUnder) {
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return b;
}

WebView::WebView(NewWindows newWindows, const Services& services, QWidget* parent)
    : QWebEngineView(parent), newWindows_(newWindows), services_(services)
{
    setAccessibleName(QStringLiteral("Página"));
    // The profile can serve several pages and reports the downloads of all of them, hence the
    // comparison with our page. A request that is left without accept() does not go ahead.
    connect(page()->profile(), &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* d) {
        // Only the save of our own page; nothing else is downloaded unasked.
        if (!d->isSavePageDownload() || d->page() != page()) return;
        const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Guardar como"),
                                                          QDir(d->downloadDirectory()).filePath(d->downloadFileName()),
                                                          QStringLiteral("Página web (*.html *.htm)"), nullptr,
                                                          // The toolkit's own dialog, in the program's
                                                          // palette and in Spanish.
                                                          QFileDialog::DontUseNativeDialog);
        if (file.isEmpty()) {
            d->cancel();
            return;
        }
        // Folder and name must be set before accept(), which starts the download. A choice of
        // /tmp/a/pagina.html is split into /tmp/a and pagina.html.
        d->setDownloadDirectory(QFileInfo(file).absolutePath());
        d->setDownloadFileName(QFileInfo(file).fileName());
        d->accept();
    });
    // Frees the printer whether or not the print succeeded; with printer_ null again, printPage()
    // accepts a new job.
    connect(this, &QWebEngineView::printFinished, this, [this](bool) {
        delete printer_;
        printer_ = nullptr;
    });
}

QWebEngineView* WebView::createWindow(QWebEnginePage::WebWindowType)
{
    ++newWindowRequests_;
    // Mirrors the counter as a dynamic property, so that it can be read by name through a plain
    // QObject.
    setProperty("newWindowRequests", newWindowRequests_);
    if (newWindows_ == NewWindows::OpenInBrowser) {
        // The new window's first navigation goes to the user's browser instead.
        auto* catcher = new QWebEngineView(this);
        catcher->hide();
        catcher->setPage(new HandOverPage(services_, catcher));
        // The page removes itself after its first navigation request and takes the hidden view
        // with it; otherwise each handed-over window would leave a view behind until this one is
        // destroyed.
        connect(catcher->page(), &QObject::destroyed, catcher, &QObject::deleteLater);
        return catcher;
    }
    return nullptr;  // no page of ours opens a window of its own
}

void WebView::savePage() { page()->triggerAction(QWebEnginePage::SavePage); }

void WebView::printPage()
{
    if (printer_) return;  // a print is still under way
    // On the heap because print() returns before the job is done and the printer must outlive this
    // method. It goes into printer_ after the dialog is accepted, so cancelling does not block the
    // next print.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return;
    }
    printer_ = printer;
    print(printer_);
}

}  // namespace tolvex
