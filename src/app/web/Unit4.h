// The online currency converter window: a small browser with back, forward,
// reload, save, print and a list of destinations.
#pragma once

#include "core/tool_dialog.h"
#include "web_view.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QToolButton;

namespace tolvex {

class TFormBrowser : public ToolDialog {
    Q_OBJECT
public:
    // With `ViewCreation::Later` the window has its tool bar and an empty page area
    // until createView(): it can be painted before the web engine starts.
    TFormBrowser(QWidget* owner, const Services& services, const WebAddresses& addresses,
                 ViewCreation creation = ViewCreation::Now);

    // The web view in the page area; the converter page follows once the window
    // is shown. Does nothing the second time.
    void createView();

    QToolButton* SpeedButton1 = nullptr;  // Anterior
    QToolButton* SpeedButton5 = nullptr;  // Siguiente
    QToolButton* SpeedButton2 = nullptr;  // Actualizar
    QToolButton* SpeedButton3 = nullptr;  // Guardar
    QToolButton* SpeedButton4 = nullptr;  // Imprimir
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    WebView* WebBrowser1 = nullptr;

    void ComboBox1Change();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SpeedButton1Click();
    void SpeedButton5Click();
    void navigateFirstTime();

    Services services_;
    WebAddresses addresses_;
    QWidget* Panel1 = nullptr;
    bool navigated_ = false;
    bool followTitle_ = false;  // after Anterior / Siguiente, until the page has come
};

}  // namespace tolvex
