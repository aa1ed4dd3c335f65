// The main window: a welcome screen with the program's menu, from which every tool
// window is opened while the main window steps aside.
#pragma once

#include "core/tool_registry.h"
#include "core/widgets.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace tolvex {

// How a tool window is run from the main window.
enum class ToolVariant {
    Plain,     // main window hidden while the tool runs
    Scoped,    // the same, the tool destroyed once the main window is back
    Guarded,   // the same, failures shown in an "Error" box owned by the main window
    OverMain,  // the main window stays visible beneath
};

// The names of the menu commands that open a tool window, in menu order.
std::vector<QString> ToolCommandNames();

class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget* parent = nullptr);

    // The absolute path of the desktop calculator found at start-up, or empty.
    QString calculatorPath() const { return calculatorPath_; }

    void RunToolWindow(const ToolFactory& factory, ToolVariant variant);
    void LaunchCalculator();

    QMenu* PopupMenu1 = nullptr;
    QString DocumentPath;

signals:
    // The main window has been closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption);
    void buildMenus();
    void buildTrayMenu();
    void buildWelcome();
    void wireCommands();
    void setLabel7Colour(const QColor& colour);

    QString calculatorPath_;
    ClickableLabel* label7_ = nullptr;
};

}  // namespace tolvex
