// The small browser window that shows the customisation and donations pages.
#pragma once

#include "web_view.h"

#include <QDialog>

class QToolBar;
class QToolButton;

namespace tolvex {

class TFormPersonalizar : public QDialog {
    Q_OBJECT
public:
    TFormPersonalizar(QWidget* owner, const Services& services, const QString& caption);

    void navigate(const QString& filePath);

    QToolBar* ToolBar1 = nullptr;
    QToolButton* boton_atras = nullptr;
    QToolButton* BotonAdelante = nullptr;
    QToolButton* BotonActualizar = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // save
    QToolButton* SpeedButton2 = nullptr;  // print
    WebView* WebBrowser1 = nullptr;

private:
    void boton_atrasClick();
};

}  // namespace tolvex
