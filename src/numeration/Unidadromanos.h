// Roman numerals: whole numbers in Arabic digits to Roman numerals and back,
// with ")" as the thousands mark for numbers from 4000 on.
#pragma once

#include "core/tool_dialog.h"
#include "core/widgets.h"

#include <QDialog>
#include <QPalette>

class QLabel;
class QPushButton;

namespace tolvex {

class TypedEdit;

// The convention for numbers from 4000 on, shown by the "Convención" label.
extern const char* const kRomanConventionText;

class TFormRomanos : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = " Tolvex - números romanos";

    explicit TFormRomanos(QWidget* owner = nullptr);
    ~TFormRomanos() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TypedEdit* Edit1 = nullptr;  // Arabic
    TypedEdit* Edit2 = nullptr;  // Roman
    QPushButton* BitBtn1 = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The direction is decided by the keyboard focus: a field written by the
    // window does not answer while the other field holds the focus.
    void Edit1Change();
    void Edit2Change();
    void Edit2MouseMove(const QPoint& globalPos);
    void Label3Click();
    void FormClose();

    QPalette savedToolTipPalette_;
    bool conventionShown_ = false;
};

}  // namespace tolvex
