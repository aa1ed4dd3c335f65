/*
 * Builds a window with a tool bar over a page area that shows local HTML files in a web view. The
 * view may be created with the window or later through createView(); a file requested in between
 * is held and loaded once the view exists. The caption also selects how the window behaves, since
 * the back and forward buttons depend on it.
 */
#include "Unidadpersonalizar.h"

#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace tolvex {

namespace {
// Compared with the window title as well as displayed, so a caller must pass exactly this text to
// get page history on the back button.
const QString kCustomisationCaption = QStringLiteral("Cómo personalizar...");
}

TFormPersonalizar::TFormPersonalizar(QWidget* owner, const Services& services, const QString& caption,
                                     ViewCreation creation)
    : ToolDialog(owner, Placement::ByToolkit, Frame::Resizable), services_(services)
{
    setObjectName(QStringLiteral("TFormPersonalizar"));
    setWindowTitle(caption);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    boton_atras = MakeToolButton(QStringLiteral("boton_atras"), QStringLiteral("Atrás"), QStringLiteral("go-previous"),
                                 false, ToolBar1);
    BotonAdelante = MakeToolButton(QStringLiteral("BotonAdelante"), QStringLiteral("Adelante"),
                                   QStringLiteral("go-next"), false, ToolBar1);
    BotonActualizar = MakeToolButton(QStringLiteral("BotonActualizar"), QStringLiteral("Actualizar"),
                                     QStringLiteral("view-refresh"), false, ToolBar1);
    SpeedButton1 = MakeToolButton(QStringLiteral("SpeedButton1"), QStringLiteral("Guardar"),
                                  QStringLiteral("document-save"), false, ToolBar1);
    SpeedButton2 = MakeToolButton(QStringLiteral("SpeedButton2"), QStringLiteral("Imprimir"),
                                  QStringLiteral("document-print"), false, ToolBar1);
    ToolBar1->addWidget(boton_atras);
    ToolBar1->addWidget(BotonAdelante);
    ToolBar1->addWidget(BotonActualizar);
    ToolBar1->addSeparator();
    ToolBar1->addWidget(SpeedButton1);
    ToolBar1->addSeparator();
    ToolBar1->addWidget(SpeedButton2);

    // The page area exists from the start, so a view created later fills it without changing the
    // outer layout.
    pageArea_ = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(pageArea_);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(pageArea_, 1);

    // Connected here and not in createView(), because closing the window must work without a view.
    connect(boton_atras, &QToolButton::clicked, this, &TFormPersonalizar::boton_atrasClick);
    if (caption != kCustomisationCaption) BotonAdelante->setEnabled(false);
    resize(702, 532);
    if (creation == ViewCreation::Now) createView();
}

void TFormPersonalizar::createView()
{
    // A second pass would add another view and connect each button twice.
    if (WebBrowser1) return;
    // The donations page opens its "Donar" page in the user's browser.
    WebBrowser1 = new WebView(WebView::NewWindows::OpenInBrowser, services_, pageArea_);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    pageArea_->layout()->addWidget(WebBrowser1);
    // If the window is already on screen the view is shown here; otherwise it appears with the
    // window.
    if (isVisible()) WebBrowser1->show();

    connect(BotonAdelante, &QToolButton::clicked, WebBrowser1, &QWebEngineView::forward);
    connect(BotonActualizar, &QToolButton::clicked, WebBrowser1, &QWebEngineView::reload);
    connect(SpeedButton1, &QToolButton::clicked, WebBrowser1, &WebView::savePage);
    connect(SpeedButton2, &QToolButton::clicked, WebBrowser1, &WebView::printPage);
    // Runs after WebBrowser1 is set, so navigate() loads the path instead of storing it again; the
    // exchange leaves pendingFile_ empty.
    if (!pendingFile_.isEmpty()) navigate(std::exchange(pendingFile_, QString()));
}

void TFormPersonalizar::navigate(const QString& filePath)
{
    // Without a view only the last path is kept: after navigate(a) and navigate(b), createView()
    // loads b alone.
    if (WebBrowser1) WebBrowser1->load(QUrl::fromLocalFile(filePath));
    else pendingFile_ = filePath;
}

// Back in the customisation page; in the donations window it closes the window.
void TFormPersonalizar::boton_atrasClick()
{
    // Reads the current title, so changing it after construction changes what this button does.
    if (windowTitle() == kCustomisationCaption) {
        if (WebBrowser1) WebBrowser1->back();
    }
    else close();
}

}  // namespace tolvex
