// The small browser window that shows the customisation and donations pages.
#pragma once

#include "core/tool_dialog.h"
#include "web_view.h"

#include <QDialog>

class QToolBar;
class QToolButton;

namespace tolvex {

class TFormPersonalizar : public ToolDialog {
    Q_OBJECT
public:
    // With `ViewCreation::Later` the window has its tool bar and an empty page area
    // until createView().
    TFormPersonalizar(QWidget* owner, const Services& services, const QString& caption,
                      ViewCreation creation = ViewCreation::Now);

    // Shows the file; without a view yet, once the view exists.
    void navigate(const QString& filePath);
    // The web view in the page area. Does nothing the second time.
    void createView();

    QToolBar* ToolBar1 = nullptr;
    QToolButton* boton_atras = nullptr;
    QToolButton* BotonAdelante = nullptr;
    QToolButton* BotonActualizar = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // save
    QToolButton* SpeedButton2 = nullptr;  // print
    WebView* WebBrowser1 = nullptr;

private:
    void boton_atrasClick();

    Services services_;
    QWidget* pageArea_ = nullptr;
    QString pendingFile_;
};

}  // namespace tolvex
