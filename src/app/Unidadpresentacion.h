// The main window: a welcome screen with the program's menu, from which every tool
// window is opened while the main window steps aside.
#pragma once

#include "core/tool_registry.h"
#include "menu_table.h"
#include "register_all.h"  // the registry the menu commands open their windows from
#include "core/widgets.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QSystemTrayIcon;

namespace tolvex {

class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget* parent = nullptr);

    // The absolute path of the desktop calculator found at start-up, or empty.
    QString calculatorPath() const { return calculatorPath_; }

    void RunToolWindow(const ToolFactory& factory, ToolVariant variant);
    // Opens the tool window of a menu command as the command does (same variant),
    // then runs `landing` on it just after it has shown.
    void OpenToolWindow(const QString& command, const std::function<void(QDialog*)>& landing);
    void LaunchCalculator();

    // Minimising hides the program to the notification area, after the notice of
    // the first minimise; the icon brings it back.
    void MinimiseToTray();
    void RestoreFromTray();
    // Whether the desktop has a notification area (tests set it).
    void setTrayAvailability(std::function<bool()> available) { trayAvailable_ = std::move(available); }

    // The documents: the customisation page, the donations page, the read-me text.
    void Cmopersonalizar1Click();
    void Donaciones1Click();
    void Lame1Click();

    QMenu* PopupMenu1 = nullptr;
    QSystemTrayIcon* TrayIcon1 = nullptr;
    QString DocumentPath;

signals:
    // The main window has been closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption);
    void buildMenus();
    void buildTrayMenu();
    void buildTrayIcon();
    void buildWelcome();
    void wireCommands();
    void setLabel7Colour(const QColor& colour);

    QString calculatorPath_;
    std::function<bool()> trayAvailable_;
    bool minimising_ = false;  // from the minimise until the window has gone
    ClickableLabel* label7_ = nullptr;
};

}  // namespace tolvex
