// Numbers in words: a whole number of up to 18 digits written in Spanish words
// on the long scale, as on a cheque.
#pragma once

#include "core/tool_dialog.h"
#include "core/widgets.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace tolvex {

class NumericEdit;

class TFormLetras : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = " Tolvex - números y letras";

    explicit TFormLetras(QWidget* owner = nullptr);
    ~TFormLetras() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    NumericEdit* Edit1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

protected:
    // The window sees the keys of its controls before they do.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Edit1Change();
    char16_t Edit1KeyPress(char16_t key);
    void SpeedButton1Click();
    void Label3Click();
    // Returns whether the key was used up.
    bool FormKeyDown(QKeyEvent* event);
};

}  // namespace tolvex
