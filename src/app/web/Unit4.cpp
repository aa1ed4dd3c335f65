/*
 * Builds the window in two stages: the constructor lays out the tool bar and an empty page area,
 * and createView() puts the web view into that area and wires the buttons to it. The first page
 * load needs both a view and a shown window, so showEvent() and createView() both lead to
 * navigateFirstTime(), and whichever condition is met last starts the load. Back and forward set
 * followTitle_, which the next loadFinished uses up to put the arrived page's title in the list.
 */
#include "Unit4.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvex {

TFormBrowser::TFormBrowser(QWidget* owner, const Services& services, const WebAddresses& addresses,
                           ViewCreation creation)
    : ToolDialog(owner, Placement::ByToolkit, Frame::Resizable), services_(services), addresses_(addresses)
{
    setObjectName(QStringLiteral("TFormBrowser"));
    setWindowTitle(kCurrencyWindowTitle);

    auto* panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel2->setFixedHeight(46);
    SpeedButton1 = MakeToolButton(QStringLiteral("SpeedButton1"), QStringLiteral("Anterior"),
                                  QStringLiteral("go-previous"), true, panel2);
    SpeedButton5 = MakeToolButton(QStringLiteral("SpeedButton5"), QStringLiteral("Siguiente"),
                                  QStringLiteral("go-next"), true, panel2);
    SpeedButton2 = MakeToolButton(QStringLiteral("SpeedButton2"), QStringLiteral("Actualizar"),
                                  QStringLiteral("view-refresh"), true, panel2);
    SpeedButton3 = MakeToolButton(QStringLiteral("SpeedButton3"), QStringLiteral("Guardar"),
                                  QStringLiteral("document-save"), true, panel2);
    SpeedButton4 = MakeToolButton(QStringLiteral("SpeedButton4"), QStringLiteral("Imprimir"),
                                  QStringLiteral("document-print"), true, panel2);
    for (QToolButton* b : {SpeedButton1, SpeedButton5, SpeedButton2, SpeedButton3, SpeedButton4})
        b->setIconSize(QSize(16, 16));
    auto* separator = new QFrame(panel2);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);

    Label1 = new QLabel(QStringLiteral("Ir a:"), panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette navy = Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(navy);
    ComboBox1 = new QComboBox(panel2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Return in an editable combo box would otherwise add its text as a new entry.
    // ComboBox1Change() works by index, so the list has to keep its three entries.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // The order is tied to the case numbers in ComboBox1Change(): 0 is the converter, 1 the
    // notice, 2 the home page. A new entry in the middle would shift the ones after it.
    ComboBox1->addItems({kCurrencyWindowTitle, QStringLiteral("Su página Web"), QStringLiteral("Este programa")});
    // Clearing the index also clears the edit text, so the text is set after it. No entry is
    // chosen yet: Return pressed now reaches the default case and loads nothing.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(kCurrencyWindowTitle);
    ComboBox1->setMinimumContentsLength(24);
    // Nothing can be typed into the list's text: it only names the destination.
    ComboBox1->lineEdit()->setReadOnly(true);
    // The field and the combo box are separate objects, and eventFilter() tests for both, so the
    // filter is installed on each.
    ComboBox1->lineEdit()->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    Label1->setBuddy(ComboBox1);
    ComboBox1->setAccessibleName(QStringLiteral("Ir a:"));
    ComboBox1->lineEdit()->setAccessibleName(QStringLiteral("Ir a:"));

    auto* bar = new QHBoxLayout(panel2);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->setSpacing(2);
    for (QToolButton* b : {SpeedButton1, SpeedButton5, SpeedButton2}) bar->addWidget(b);
    bar->addWidget(separator);
    bar->addWidget(SpeedButton3);
    bar->addWidget(SpeedButton4);
    bar->addSpacing(12);
    bar->addWidget(Label1);
    bar->addWidget(ComboBox1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(0, 0, 0, 0);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(panel2);
    outer->addWidget(Panel1, 1);

    // This signal comes from the user's choice, even of the entry already current, so picking the
    // converter again returns to its page. The setEditText() calls elsewhere do not raise it and
    // therefore start no load.
    connect(ComboBox1, &QComboBox::activated, this, &TFormBrowser::ComboBox1Change);

    resize(662, 449);
    // The window is still hidden here, so createView() skips its own load and leaves it to
    // showEvent().
    if (creation == ViewCreation::Now) createView();
}

// The early return keeps a second call from adding another view to the layout and from connecting
// the buttons twice, which would make one click go back two pages.
void TFormBrowser::createView()
{
    if (WebBrowser1) return;
    WebBrowser1 = new WebView(WebView::NewWindows::Refuse, services_, Panel1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    Panel1->layout()->addWidget(WebBrowser1);

    // Connected here rather than in the constructor because the click handlers use WebBrowser1
    // without testing it. Until the view exists, clicks on the buttons do nothing.
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormBrowser::SpeedButton1Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TFormBrowser::SpeedButton5Click);
    connect(SpeedButton2, &QToolButton::clicked, WebBrowser1, &QWebEngineView::reload);
    connect(SpeedButton3, &QToolButton::clicked, WebBrowser1, &WebView::savePage);
    connect(SpeedButton4, &QToolButton::clicked, WebBrowser1, &WebView::printPage);
    // Works once for each press of back or forward: the flag is cleared before the title is
    // written, so a later load from a link in the page leaves the list's text alone. The load's
    // result is not looked at, so a failed load also ends the wait.
    connect(WebBrowser1, &QWebEngineView::loadFinished, this, [this] {
        if (!followTitle_) return;
        followTitle_ = false;
        ComboBox1->setEditText(WebBrowser1->title());
    });
    // With a late view the window's show event has already passed, without a load. A widget
    // created inside a visible window starts hidden, so it is shown explicitly and the first load
    // is started from here.
    if (isVisible()) {
        WebBrowser1->show();
        navigateFirstTime();
    }
}

void TFormBrowser::showEvent(QShowEvent* event)
{
    ToolDialog::showEvent(event);
    // Without a view there is nothing to load into yet; createView() then does it, as the window
    // is visible by that time.
    if (WebBrowser1) navigateFirstTime();
}

// The converter page once, when the window first shows with its view: coming
// back from a dialog over the window keeps the page the user had moved to.
void TFormBrowser::navigateFirstTime()
{
    if (navigated_) return;
    // Set before the load, so that neither a later show event nor createView() can send the user
    // back to the converter.
    navigated_ = true;
    WebBrowser1->load(QUrl(addresses_.currencyConverter));
}

// The list then names the page shown; the page comes a moment later, and its
// title with it.
void TFormBrowser::SpeedButton1Click()
{
    followTitle_ = true;
    WebBrowser1->back();
    ComboBox1->setEditText(WebBrowser1->title());
}

void TFormBrowser::SpeedButton5Click()
{
    // The flag goes up before the navigation so that the loadFinished it causes finds it set. The
    // text written below can still be the title of the page being left; that signal corrects it.
    followTitle_ = true;
    WebBrowser1->forward();
    ComboBox1->setEditText(WebBrowser1->title());
}

// Reached from a choice in the list and from Return or Enter in eventFilter(). It goes by the
// current index, not by the text, which may be a page title after back or forward.
void TFormBrowser::ComboBox1Change()
{
    if (!WebBrowser1) return;  // the page area is still empty
    switch (ComboBox1->currentIndex()) {
    case 0:
        WebBrowser1->load(QUrl(addresses_.currencyConverter));
        break;
    case 1:
        if (services_.messages)
            services_.messages->show({MessageKind::Owned, this, QStringLiteral("¿Su página aquí?"),
                                      QStringLiteral("Eligiendo esta opción, el mini-browser se dirigirá a su "
                                                     "página Web (por un mínimo desembolso previo, naturalmente =)."),
                                      MessageIcon::Warning, MessageButtons::Ok});
        break;
    case 2:
        WebBrowser1->load(QUrl(addresses_.homePage));
        break;
    default:
        break;
    }
}

bool TFormBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == ComboBox1 || watched == ComboBox1->lineEdit())) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return repeats the current choice: with index 0 the converter is loaded again. The key
        // is consumed so that it does not go on to the dialog, where Return can press a default
        // button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ComboBox1Change();
            return true;
        }
        // Typed characters are dropped; arrows and the list's own keys still work.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tolvex
