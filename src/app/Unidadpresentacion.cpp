#include "Unidadpresentacion.h"

#include "core/converter_core.h"
#include "core/services.h"
#include "documents.h"
#include "tray.h"
#include "unit_finder.h"
#include "web_helper.h"
#include "tolvex_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QDir>
#include <QShortcut>
#include <QUrl>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tolvex {

namespace {

// The main window's menu from the top: each entry lies one level below the last entry with a
// smaller depth; a depth-0 entry is on the bar, an entry with children a submenu.
// Every command that is not one of the main window's own (kOwnCommands) opens the
// tool window declared under its name (tool_registry.h), which tells the rest.
struct MenuEntry {
    int depth;
    const char* name;
    const char* caption;  // "-" for a separator
};
constexpr MenuEntry kMenu[] = {
    {0, "Archivo1", "&Archivo"},
    {1, "Donaciones1", "Donaciones"},
    {1, "Cmopersonalizar2", "Cómo personalizar..."},
    {1, "Salir1", "&Salir"},
    {0, "Otros1", "Unidades de medida"},
    {1, "Buscarunidad1", "Buscar unidad..."},  // the unit finder (unit_finder.h)
    {1, "N7", "-"},
    {1, "Numeracin1", "&Numeración"},
    {2, "Prefijos1", "Prefijos"},
    {2, "N1", "-"},
    {2, "Basedenumeracin2", "Base de numeración"},
    {2, "Romanos1", "Romanos"},
    {2, "Aletras1", "A letras"},
    {1, "ngulo1", "Geometría"},
    {2, "ngulosplanos1", "Ángulos planos"},
    {2, "FuncionesTrigonomtricas1", "Funciones Trigonométricas"},
    {1, "N2", "-"},
    {1, "Ms1", "&Lineales"},
    {2, "Longitud1", "Longitud"},
    {2, "Fraccindepulgada1", "Pulgada y fracción"},
    {2, "Piesacm1", "Pies y pulgadas"},
    {2, "Grficas1", "Gráficas"},
    {2, "Zapatos2", "Zapatos"},
    {1, "Superficie1", "&Superficie"},
    {1, "Volumenycapacidad1", "&Volumen y capacidad"},
    {1, "Masa1", "&Masa"},
    {1, "Densidad1", "&Densidad"},
    {1, "Peso1", "&Peso"},
    {1, "P1", "Presión"},
    {1, "Temperatura1", "Temperatura"},
    {2, "Unidades1", "Unidades"},
    {2, "SensacinTrmica1", "Sensación Térmica"},
    {1, "Velocidad1", "Velocidad"},
    {1, "Fluidos1", "Fluidos"},
    {2, "Caudal1", "Caudal"},
    {2, "VelocidaddeFiltrado1", "Velocidad de Filtrado"},
    {1, "Tiempo1", "Tiempo"},
    {1, "Energa1", "Energía"},
    {1, "Potencia", "Potencia"},
    {1, "Electricidad1", "Electricidad"},
    {2, "CdigoResistencias1", "Resistencias eléctricas"},
    {2, "Cables1", "Equiv. AWG / IEC 60228"},
    {2, "ClculodeConductores1", "Cálculo de Conductores"},
    {1, "Iluminacin1", "Iluminación"},
    {1, "Datos1", "Datos"},
    {1, "N5", "-"},
    {1, "Biolgicas1", "Salud"},
    {2, "Cnicas1", "Datos Clínicos"},
    {2, "ndicedeMasaCorporal1", "Índice de Masa Corporal"},
    {1, "N4", "-"},
    {1, "MedidasAntiguas1", "Medidas Antiguas"},
    {2, "MedidasantiguasdeAndaluca1", "Medidas antiguas de Andalucía"},
    {2, "MedidasantiguasdeValencia1", "Medidas antiguas de Valencia"},
    {1, "N6", "-"},
    {1, "Hierros1", "Hierros"},
    {2, "Redondos1", "Redondos"},
    {2, "Mallas1", "Mallas"},
    {0, "Divisasonline1", "Divisas  "},
    {1, "Conversoronline1", "Conversor \"on-line\""},
    {0, "Calculadora1", "Calculadora"},
    {0, "Acercade1", "Ayuda"},
    {1, "Donaciones2", "Donaciones"},
    {1, "Cmopersonalizar1", "Cómo personalizar..."},
    {1, "Lame1", "Léame"},
    {1, "Acercade2", "Acerca de..."},
};

// The commands that the main window answers itself.
constexpr const char* kOwnCommands[] = {"Donaciones1", "Donaciones2", "Cmopersonalizar1", "Cmopersonalizar2",
                                        "Salir1",      "Lame1",       "Buscarunidad1",    "Calculadora1"};

bool IsOwnCommand(const char* name)
{
    return std::any_of(std::begin(kOwnCommands), std::end(kOwnCommands),
                       [name](const char* own) { return std::strcmp(own, name) == 0; });
}

// A menu caption as the user reads it: without the "&" that marks its access key.
QString withoutAccessKey(const char* caption)
{
    QString text = QString::fromUtf8(caption);
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('&')) text.remove(k, 1);  // "&&" leaves one "&"
    }
    return text;
}

// Desktop calculators looked for, by absolute path only.
QStringList calculatorCandidates()
{
#if defined(Q_OS_WIN)
    const QString root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:/Windows"));
    return {root + QStringLiteral("/calc.exe"), root + QStringLiteral("/System32/calc.exe")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("/System/Applications/Calculator.app/Contents/MacOS/Calculator"),
            QStringLiteral("/Applications/Calculator.app/Contents/MacOS/Calculator")};
#else
    return {QStringLiteral("/usr/bin/gnome-calculator"), QStringLiteral("/usr/bin/kcalc"),
            QStringLiteral("/usr/bin/galculator"),       QStringLiteral("/usr/bin/mate-calc"),
            QStringLiteral("/usr/bin/qalculate-gtk"),    QStringLiteral("/usr/bin/xcalc")};
#endif
}

// The welcome picture: a balance and a ruler, drawn rather than shipped, 180 by
// 300 in its own units. It is kept as drawing commands, so that the label and the
// button draw it at their own size, sharp, without a picture scaled at start-up.
QPicture welcomePicture()
{
    QPicture picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 180, 300), QColor(255, 255, 225));
    p.setPen(QPen(colours::navy, 4));
    p.drawLine(90, 60, 90, 230);
    p.drawLine(30, 90, 150, 90);
    p.drawLine(55, 250, 125, 250);
    p.drawLine(90, 230, 90, 250);
    p.setBrush(QColor(255, 215, 0));
    p.drawChord(10, 100, 50, 40, 180 * 16, 180 * 16);
    p.drawChord(120, 100, 50, 40, 180 * 16, 180 * 16);
    p.drawLine(30, 90, 15, 120);
    p.drawLine(30, 90, 55, 120);
    p.drawLine(150, 90, 125, 120);
    p.drawLine(150, 90, 165, 120);
    p.setPen(QPen(colours::teal, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(20, 270, 140, 20);
    for (int x = 25; x < 160; x += 9) p.drawLine(x, 270, x, (x / 9) % 2 ? 280 : 276);
    p.end();
    picture.setBoundingRect(QRect(0, 0, 180, 300));
    return picture;
}

// The picture at a given height, its proportions kept (the button's icon).
QPixmap welcomePictureAt(const QPicture& picture, int height, qreal devicePixelRatio)
{
    const QRect bounds = picture.boundingRect();
    const qreal scale = qreal(height) / bounds.height();
    QPixmap pixmap(QSize(qRound(bounds.width() * scale), height) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(scale, scale);
    p.drawPicture(0, 0, picture);
    return pixmap;
}

}  // namespace

std::vector<ToolCommandInfo> ToolCommands()
{
    std::vector<ToolCommandInfo> commands;
    QStringList path;  // the captions of the menus above the current entry
    constexpr size_t count = std::size(kMenu);
    for (size_t k = 0; k < count; ++k) {
        const MenuEntry& e = kMenu[k];
        path.resize(e.depth);
        const bool hasChildren = k + 1 < count && kMenu[k + 1].depth > e.depth;
        if (!hasChildren && std::strcmp(e.caption, "-") != 0 && !IsOwnCommand(e.name)) {
            const QString name = QLatin1String(e.name);
            const ToolDeclaration* tool = FindDeclaredTool(name);
            commands.push_back(
                {name, withoutAccessKey(e.caption), path, tool ? tool->variant : ToolVariant::Plain});
        }
        path.append(withoutAccessKey(e.caption));
    }
    return commands;
}

std::vector<QString> ToolCommandNames()
{
    std::vector<QString> names;
    for (const ToolCommandInfo& c : ToolCommands()) names.push_back(c.name);
    return names;
}

TFormPrincipal::TFormPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral(" - Tolvex - Unidades de pesas y medidas"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildMenus();
    buildTrayMenu();
    buildWelcome();
    buildTrayIcon();

    for (const QString& candidate : calculatorCandidates()) {
        if (services().files->isExecutableFile(candidate)) {
            calculatorPath_ = candidate;
            break;
        }
    }
    for (const char* name : {"Calculadora1", "Calculadora2"}) {
        if (auto* a = findChild<QAction*>(QLatin1String(name))) a->setVisible(!calculatorPath_.isEmpty());
    }
    wireCommands();
    WireUnitFinderCommand(this);
    setFixedSize(sizeHint().expandedTo(QSize(634, 394 + menuBar()->sizeHint().height())));
    CentreOnScreen(this);
}

QAction* TFormPrincipal::addCommand(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

void TFormPrincipal::buildMenus()
{
    QMenuBar* bar = menuBar();
    constexpr size_t count = std::size(kMenu);

    std::vector<QMenu*> open;  // the menu at each depth below the bar
    for (size_t k = 0; k < count; ++k) {
        const MenuEntry& e = kMenu[k];
        const QString name = QLatin1String(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        const bool hasChildren = k + 1 < count && kMenu[k + 1].depth > e.depth;
        open.resize(static_cast<size_t>(e.depth));
        if (hasChildren) {
            QMenu* m = e.depth == 0 ? bar->addMenu(caption) : open.back()->addMenu(caption);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            open.push_back(m);
        } else if (e.depth == 0) {
            bar->addAction(caption)->setObjectName(name);
        } else {
            addCommand(open.back(), name, caption);
        }
    }

    QAction* calculadora = findChild<QAction*>(QStringLiteral("Calculadora1"));
    calculadora->setToolTip(QStringLiteral("Calculadora de WIndows"));
    calculadora->setVisible(false);
}

void TFormPrincipal::buildTrayMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* open = addCommand(PopupMenu1, QStringLiteral("AbrirelConversor1"), QStringLiteral("Abrir el Conversor"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    PopupMenu1->setDefaultAction(open);
    addCommand(PopupMenu1, QStringLiteral("N3"), QStringLiteral("-"));
    addCommand(PopupMenu1, QStringLiteral("Calculadora2"), QStringLiteral("Calculadora"))->setVisible(false);
    addCommand(PopupMenu1, QStringLiteral("Salir2"), QStringLiteral("Salir"));
}

void TFormPrincipal::buildTrayIcon()
{
    trayAvailable_ = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    TrayIcon1 = new QSystemTrayIcon(ProgramIcon(), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(QStringLiteral("Tolvex - Conversor"));
    TrayIcon1->setContextMenu(PopupMenu1);
    connect(TrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) RestoreFromTray();
    });
    // Without a notification area the icon is not put up: Qt would wait for one
    // through a signal only its X11 platform has. On X11 it waits for a tray that
    // starts later.
    if (QSystemTrayIcon::isSystemTrayAvailable() ||
        QGuiApplication::platformName() == QLatin1String("xcb"))
        TrayIcon1->show();
}

void TFormPrincipal::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // After the window has gone to the task bar: the state change completes first.
    // One minimise may bring more than one state change: it is handled once.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !minimising_) {
        minimising_ = true;
        QTimer::singleShot(0, this, &TFormPrincipal::MinimiseToTray);
    }
}

void TFormPrincipal::MinimiseToTray()
{
    // Without a notification area a hidden window could never be brought back:
    // it stays minimised the ordinary way.
    minimising_ = true;
    if (!isVisible() || !isMinimized() || !trayAvailable_ || !trayAvailable_()) {
        minimising_ = false;
        return;
    }
    // A notification area that came after the start receives the icon now.
    if (!TrayIcon1->isVisible() && QSystemTrayIcon::isSystemTrayAvailable()) TrayIcon1->show();
    if (!TrayFlagExists()) {
        const MessageAnswer answer = ShowOwnerlessBox(
            QStringLiteral("Minimizando..."),
            QStringLiteral("El conversor se va a minimizar junto al reloj del sistema. \n\n¿Desea volver a ver este mensaje?"),
            MessageIcon::Information, MessageButtons::YesNo);
        if (answer == MessageAnswer::No) {
            try {
                WriteTrayFlag();
            } catch (const std::exception& e) {
                ReportError(QString::fromUtf8(e.what()));
                minimising_ = false;
                return;
            }
        }
    }
    // A short pause before the window goes, unless the user has brought it back.
    QTimer::singleShot(200, this, [this] {
        if (isMinimized()) hide();
        minimising_ = false;
    });
}

void TFormPrincipal::RestoreFromTray()
{
    showNormal();
    raise();
    activateWindow();
}

void TFormPrincipal::buildWelcome()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Welcome"));
    central->setMouseTracking(true);
    central->installEventFilter(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    auto* label1 = new QLabel(QStringLiteral("Programa \"de cortesía\" para obsequiar a sus clientes!"), central);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignCenter);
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
    const QPicture picture = welcomePicture();
    image1->setPicture(picture);
    image1->setScaledContents(true);
    image1->setAccessibleName(QStringLiteral("Balanza y regla"));
    body->addWidget(image1);

    auto* column = new QVBoxLayout;
    body->addLayout(column, 1);
    auto boldLabel = [central, column](const QString& name, const QString& text, const QColor& colour) {
        auto* l = new ClickableLabel(name, text, central);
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
    speedButton1->setIcon(QIcon(welcomePictureAt(picture, 60, devicePixelRatio())));
    speedButton1->setIconSize(QSize(40, 60));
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

    label7_ = new ClickableLabel(QStringLiteral("Label7"), QStringLiteral("Ejemplos de personalización"), central);
    label7_->setCursor(Qt::PointingHandCursor);
    QFont link = label7_->font();
    link.setBold(true);
    link.setUnderline(true);
    label7_->setFont(link);
    setLabel7Colour(colours::blue);
    connect(label7_, &ClickableLabel::hovered, this, [this] { setLabel7Colour(colours::red); });
    connect(label7_, &ClickableLabel::clicked, this,
            [] { services().shell->open(QStringLiteral(TOLVEX_EXAMPLES_URL)); });
    column->addWidget(label7_);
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

bool TFormPrincipal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == centralWidget()) setLabel7Colour(colours::blue);
    return QMainWindow::eventFilter(watched, event);
}

void TFormPrincipal::wireCommands()
{
    for (const ToolCommandInfo& c : ToolCommands()) {
        QAction* a = findChild<QAction*>(c.name);
        if (!a) continue;
        const ToolFactory factory = FindTool(c.name);
        a->setEnabled(static_cast<bool>(factory));
        if (!factory) continue;
        const ToolVariant variant = c.variant;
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
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, &QWidget::close);
    }
    for (const char* name : {"Calculadora1", "Calculadora2"}) {
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, &TFormPrincipal::LaunchCalculator);
    }
    connect(findChild<QAction*>(QStringLiteral("AbrirelConversor1")), &QAction::triggered, this,
            &TFormPrincipal::RestoreFromTray);
}

void TFormPrincipal::RunToolWindow(const ToolFactory& factory, ToolVariant variant)
{
    std::unique_ptr<QDialog> tool;
    QString failure;
    try {
        tool.reset(factory(this));
        if (variant != ToolVariant::OverMain) hide();
        tool->exec();
        // A window run elsewhere (the web windows' helper) tells how it ended.
        const QVariant toolFailure = tool->property("toolFailure");
        if (toolFailure.isValid()) throw std::runtime_error(toolFailure.toString().toStdString());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Error inesperado.");
    }
    if (!failure.isNull()) {
        if (tool && tool->isVisible()) tool->close();
        if (variant == ToolVariant::Guarded) ShowOwnedBox(this, QStringLiteral("Error"), failure, MessageIcon::Warning);
    }
    if (variant == ToolVariant::Scoped || variant == ToolVariant::Guarded) {
        show();
        raise();
        activateWindow();
        tool.reset();
    } else {
        tool.reset();
        if (variant != ToolVariant::OverMain) {
            show();
            raise();
            activateWindow();
        }
    }
    if (!failure.isNull() && variant != ToolVariant::Guarded) ReportError(failure);
}

void TFormPrincipal::OpenToolWindow(const QString& command, const std::function<void(QDialog*)>& landing)
{
    std::optional<ToolVariant> variant;
    for (const ToolCommandInfo& c : ToolCommands())
        if (c.name == command) variant = c.variant;
    const ToolFactory factory = variant ? FindTool(command) : ToolFactory();
    if (!factory) return;
    RunToolWindow(
        [factory, landing](QWidget* owner) {
            QDialog* tool = factory(owner);
            if (landing) WhenFirstShown(tool, [tool, landing] { landing(tool); });
            return tool;
        },
        *variant);
}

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

void TFormPrincipal::LaunchCalculator()
{
    if (!calculatorPath_.isEmpty()) services().shell->startProgram(calculatorPath_);
}

void TFormPrincipal::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

}  // namespace tolvex
