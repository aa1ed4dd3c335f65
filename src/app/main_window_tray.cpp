// The main window in the notification area: the tray icon and its menu, the
// minimise that hides the program there after the notice of the first time, and
// the way back.
#include "Unidadpresentacion.h"

#include "core/services.h"
#include "tray.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <stdexcept>

namespace tolvex {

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

}  // namespace tolvex
