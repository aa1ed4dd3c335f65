// Number bases: a whole number rewritten from one base (2 to 36) into another.
#pragma once

#include "core/tool_dialog.h"
#include "core/widgets.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tolvex {

class TypedEdit;

class TFormBase : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "  Tolvex - Base de numeración";

    explicit TFormBase(QWidget* owner = nullptr);

    // The bases of the first and the second field.
    int Base1 = 10;
    int Base2 = 10;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TypedEdit* Edit1 = nullptr;
    TypedEdit* Edit2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    // Which field is the source is decided by the keyboard focus alone: a field
    // written by the window itself does not answer while the other field, or its
    // own base box, holds the focus.
    void Edit1Change();
    void Edit2Change();
    void ComboBox1Change();
    void ComboBox2Change();
};

}  // namespace tolvex
