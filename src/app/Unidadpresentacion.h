// The main window: a welcome screen with the program's menu, from which every tool
// window is opened while the main window steps aside.
#pragma once

#include "core/tool_registry.h"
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

// A menu command that opens a tool window: its name (the menu action's object
// name and the registry's key), its caption and the captions of the menus above it
// as the user reads them (without access-key marks), and how the window is run (as
// its declaration says; Plain for a command with no window declared).
struct ToolCommandInfo {
    QString name;
    QString caption;
    QStringList menuPath;  // from the menu bar down, e.g. {"Unidades de medida", "Lineales"}
    ToolVariant variant;
};

// Every menu command that opens a tool window, in menu order: every command of the
// menu but the main window's own.
std::vector<ToolCommandInfo> ToolCommands();
// Their names, in the same order.
std::vector<QString> ToolCommandNames();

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
