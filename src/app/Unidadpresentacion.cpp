/*
 * Builds the main window and connects its commands. The constructor creates the menus, the welcome
 * page and the tray parts first, and wireCommands then finds actions and buttons by object name,
 * so the names given while building are the link between the two stages. Tool commands go to a
 * factory looked up by the same name, while documents, calculator and exit go to slots of the
 * window. The exit commands, the button and Esc all end in close(), and closeEvent announces an
 * accepted close with the closed() signal.
 */
#include "Unidadpresentacion.h"

#include "application.h"

#include "core/converter_core.h"
#include "core/services.h"
#include "calculator.h"
#include "unit_finder.h"
#include "welcome_picture.h"
#include "tolvex_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <vector>

namespace tolvex {

// The order matters: the calculator loop and wireCommands look up actions by name, so the menus
// must exist by then, and the size is taken only when the welcome page is complete.
TFormPrincipal::TFormPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral(" - Tolvex - Unidades de pesas y medidas"));
    // CustomizeWindowHint drops the default title bar set, so only the hints listed are asked for.
    // There is no maximize button among them, which suits a window of fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildTrayMenu();
    buildWelcome();
    buildTrayIcon();

    // Both calculator commands are shown only if a program was found. LaunchCalculator later uses
    // this same stored path.
    calculatorPath_ = FindDesktopCalculator();
    for (const char* name : {"Calculadora1", "Calculadora2"}) {
        if (auto* a = findChild<QAction*>(QLatin1String(name))) a->setVisible(!calculatorPath_.isEmpty());
    }
    wireCommands();
    WireUnitFinderCommand(this);
    // The first measurement of text: everything above needs no font.
    WaitForFontConfiguration();
    // expandedTo takes the larger value in each direction. With a hint of 600 by 450 and a menu
    // bar 22 high, the minimum is 634 by 416 and the window becomes 634 by 450.
    setFixedSize(sizeHint().expandedTo(QSize(634, 394 + menuBar()->sizeHint().height())));
    CentreOnScreen(this);
}

// A caption of exactly "-" makes a separator; other captions make a normal action. Either way the
// result belongs to the menu and carries the name, so findChild can reach it.
QAction* TFormPrincipal::addCommand(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

// Turns a flat list, where each entry has a depth and children follow their parent, into nested
// menus. For depths 0, 1, 2, 1 the first entry opens a menu on the bar, the second a submenu in
// it, the third becomes a command of that submenu, and the fourth goes back into the first menu.
// The list must start at depth 0 and go down at most one level from an entry to the next, or open
// would hold null menus.
void TFormPrincipal::buildMenus()
{
    QMenuBar* bar = menuBar();
    const std::vector<MenuEntry>& menu = MenuTree();
    const size_t count = menu.size();

    std::vector<QMenu*> open;  // the menu at each depth below the bar
    for (size_t k = 0; k < count; ++k) {
        const MenuEntry& e = menu[k];
        const QString name = QLatin1String(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        // An entry is a menu only if the next one lies deeper; the last entry is therefore a plain
        // command.
        const bool hasChildren = k + 1 < count && menu[k + 1].depth > e.depth;
        // Drops the menus that ended before this entry, which leaves its parent at the back.
        open.resize(static_cast<size_t>(e.depth));
        if (hasChildren) {
            QMenu* m = e.depth == 0 ? bar->addMenu(caption) : open.back()->addMenu(caption);
            m->setObjectName(name);
            // The action that stands for the menu gets the name too, because a search for a
            // QAction does not match the QMenu itself.
            m->menuAction()->setObjectName(name);
            open.push_back(m);
        } else if (e.depth == 0) {
            bar->addAction(caption)->setObjectName(name);
        } else {
            addCommand(open.back(), name, caption);
        }
    }

    // The result is used without a check, so the menu tree must contain this name. The command
    // stays hidden until the constructor knows whether there is a calculator.
    QAction* calculadora = findChild<QAction*>(QStringLiteral("Calculadora1"));
    calculadora->setToolTip(QStringLiteral("Calculadora de WIndows"));
    calculadora->setVisible(false);
}

// Lays out a banner across the top, with the picture on the left below it and a column of labels
// and buttons on the right.
void TFormPrincipal::buildWelcome()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Welcome"));
    // Tracking delivers moves with no button held; eventFilter needs them to turn label7_ blue
    // again.
    central->setMouseTracking(true);
    central->installEventFilter(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    auto* label1 = new QLabel(QStringLiteral("Programa \"de cortesía\" para obsequiar a sus clientes!"), central);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour set in its palette.
    label1->setAutoFillBackground(true);
    QPalette banner = label1->palette();
    banner.setColor(QPalette::WindowText, colours::blue);
    banner.setColor(QPalette::Window, QColor(255, 255, 225));
    label1->setPalette(banner);
    QFont large = label1->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    label1->setFont(large);
    outer->addWidget(label1);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    auto* image1 = new QLabel(central);
    image1->setObjectName(QStringLiteral("Image1"));
    const QPicture picture = WelcomePicture();
    image1->setPicture(picture);
    image1->setScaledContents(true);
    image1->setAccessibleName(QStringLiteral("Balanza y regla"));
    body->addWidget(image1);

    auto* column = new QVBoxLayout;
    body->addLayout(column, 1);
    // Each call also appends the label to the column, so the order of calls is the order on
    // screen. That holds for the braced list below too, whose elements are evaluated from left to
    // right.
    auto boldLabel = [central, column](const QString& name, const QString& text, const QColor& colour) {
        auto* l = new ClickableLabel(name, text, central);
        // Room round the text for the focus frame, which is drawn just inside the label.
        l->setContentsMargins(2, 2, 2, 2);
        SetTextColour(l, colour);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        column->addWidget(l);
        return l;
    };
    // The heading and the logo line do nothing when clicked: they stay out of the
    // tab chain.
    for (ClickableLabel* inert :
         {boldLabel(QStringLiteral("Label10"), QStringLiteral("Esta pantalla de bienvenida puede contener:"),
                    colours::black),
          boldLabel(QStringLiteral("Label5"), QStringLiteral("• Su logotipo..."), colours::blue)})
        inert->setFocusPolicy(Qt::NoFocus);
    auto* label4 = boldLabel(QStringLiteral("Label4"), QStringLiteral("• Dirección Web..."), colours::blue);
    label4->setToolTip(QStringLiteral(TOLVEX_CUSTOMER_WEB_HINT));
    auto* label3 = boldLabel(QStringLiteral("Label3"), QStringLiteral("• Dirección de e-mail..."), colours::blue);
    label3->setToolTip(QStringLiteral(TOLVEX_CUSTOMER_EMAIL_HINT));
    auto* label2 = boldLabel(QStringLiteral("Label2"), QStringLiteral("• Algún consejo comercial..."), colours::blue);
    // label2 gets no hand cursor: its box tells the user that a click there does nothing.
    for (ClickableLabel* l : {label4, label3}) l->setCursor(Qt::PointingHandCursor);
    label4->setFocus();  // the first control that reacts has the focus at start

    connect(label3, &ClickableLabel::clicked, this, [this] {
        ShowOwnedBox(this, QStringLiteral("e-mail"),
                     QStringLiteral("Un clic aquí, y vuestros clientes os escribirán para acordar un nuevo contrato, "
                                    "enviaros felicitaciones o simplemente para recordar vuestra dirección de e-mail."),
                     MessageIcon::None);
    });
    connect(label4, &ClickableLabel::clicked, this, [this] {
        ShowOwnedBox(this, QStringLiteral("Sitio Web"),
                     QStringLiteral("Con un clic aquí, miles de clientes visitarán vuestro sitio en Internet!"),
                     MessageIcon::None);
    });
    connect(label2, &ClickableLabel::clicked, this, [this] {
        ShowOwnedBox(this, QStringLiteral("Nada"), QStringLiteral("No, un clic aquí no hará nada."), MessageIcon::None);
    });

    auto* speedButton1 = new QPushButton(central);
    speedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton1->setFixedSize(201, 65);
    // Uses the same picture as the large image. The pixel ratio is read once, while the window is
    // being built.
    speedButton1->setIcon(QIcon(WelcomePictureAt(picture, 60, devicePixelRatio())));
    // A button draws its icon at iconSize, whose default comes from the style and not from the
    // icon.
    speedButton1->setIconSize(QSize(40, 60));
    // The button has no text, so this name is what a screen reader can announce.
    speedButton1->setAccessibleName(QStringLiteral("Cómo personalizar..."));
    speedButton1->setToolTip(QStringLiteral("Cómo personalizar..."));
    column->addWidget(speedButton1);

    auto* label6 = new QLabel(QStringLiteral("Si desea ver algunos de los trabajos ya realizados:"), central);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setTextFormat(Qt::PlainText);
    SetTextColour(label6, colours::blue);
    QFont small = label6->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label6->setFont(small);
    column->addWidget(label6);

    // Kept in a member because eventFilter recolours it long after this method has returned.
    label7_ = new ClickableLabel(QStringLiteral("Label7"), QStringLiteral("Ejemplos de personalización"), central);
    label7_->setCursor(Qt::PointingHandCursor);
    label7_->setContentsMargins(2, 2, 2, 2);
    QFont link = label7_->font();
    link.setBold(true);
    link.setUnderline(true);
    label7_->setFont(link);
    setLabel7Colour(colours::blue);
    // Only the change to red is made here; the change back comes from eventFilter, when the mouse
    // moves over the page around the label.
    connect(label7_, &ClickableLabel::hovered, this, [this] { setLabel7Colour(colours::red); });
    connect(label7_, &ClickableLabel::clicked, this,
            [] { services().shell->open(QStringLiteral(TOLVEX_EXAMPLES_URL)); });
    column->addWidget(label7_);
    // Pushes the exit button down to the bottom of the column.
    column->addStretch();

    auto* bitBtn1 = new QPushButton(QStringLiteral("&Salir"), central);
    bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(bitBtn1, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitBtn1);
    column->addLayout(buttons);

    // BitBtn1 is the window's cancel button: Esc closes the program.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, bitBtn1, &QPushButton::click);
}

void TFormPrincipal::setLabel7Colour(const QColor& colour) { SetTextColour(label7_, colour); }

// Moves over the bare page restore the link's blue. The event is passed on to the base class, so
// nothing is swallowed.
bool TFormPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == centralWidget()) setLabel7Colour(colours::blue);
    return QMainWindow::eventFilter(watched, event);
}

// Runs after the menus and the welcome page are built, since everything here is found by object
// name. Apart from the tool commands and SpeedButton1, lookups go straight into connect(), which
// makes no connection for a null sender, so a renamed entry would stop responding.
void TFormPrincipal::wireCommands()
{
    for (const ToolCommandInfo& c : ToolCommands()) {
        QAction* a = findChild<QAction*>(c.name);
        if (!a) continue;
        const ToolFactory factory = FindTool(c.name);
        // A command whose tool has no factory stays visible but greyed out, and is left
        // unconnected.
        a->setEnabled(static_cast<bool>(factory));
        if (!factory) continue;
        const ToolVariant variant = c.variant;
        // The lambda runs long after the loop, so it holds its own copies of the factory and the
        // variant.
        connect(a, &QAction::triggered, this, [this, factory, variant] { RunToolWindow(factory, variant); });
    }
    // The documents.
    for (const char* name : {"Cmopersonalizar1", "Cmopersonalizar2"})
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                &TFormPrincipal::Cmopersonalizar1Click);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("SpeedButton1")))
        connect(b, &QPushButton::clicked, this, &TFormPrincipal::Cmopersonalizar1Click);
    for (const char* name : {"Donaciones1", "Donaciones2"})
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, &TFormPrincipal::Donaciones1Click);
    connect(findChild<QAction*>(QStringLiteral("Lame1")), &QAction::triggered, this, &TFormPrincipal::Lame1Click);

    for (const char* name : {"Salir1", "Salir2"}) {
        // Goes through close() and not a direct quit, so closeEvent runs here as it does for the
        // title bar's button.
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, &QWidget::close);
    }
    for (const char* name : {"Calculadora1", "Calculadora2"}) {
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, &TFormPrincipal::LaunchCalculator);
    }
    connect(findChild<QAction*>(QStringLiteral("AbrirelConversor1")), &QAction::triggered, this,
            &TFormPrincipal::RestoreFromTray);
}

// An empty path means no calculator was found, and the call then does nothing.
void TFormPrincipal::LaunchCalculator()
{
    if (!calculatorPath_.isEmpty()) services().shell->startProgram(calculatorPath_);
}

// The base class handles the event first, and the signal follows only if the event is still
// accepted; a refused close emits nothing.
void TFormPrincipal::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

}  // namespace tolvex
