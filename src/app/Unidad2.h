// The about window: name, version, author, credits and the courtesy-copy line,
// with links to the program's page and two e-mail addresses.
#pragma once

#include "core/tool_dialog.h"
#include "core/widgets.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tolvex {

class TFormAbout : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Acerca de Tolvex - conversor de unidades";

    explicit TFormAbout(QWidget* owner = nullptr);

    ClickableLabel* Label6 = nullptr;   // author: the program's page
    ClickableLabel* Label5 = nullptr;   // author's e-mail
    ClickableLabel* Label11 = nullptr;  // designer's e-mail
    QPushButton* Button1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Label6MouseMove();
    void FormMouseMove();
    void setAuthorLook(const QColor& colour, bool bold, bool underline);
};

}  // namespace tolvex
