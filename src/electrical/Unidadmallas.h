// Theoretical welded mesh: steel section per metre of each side and weight per
// square metre, from the spacings of both sides and the bar diameter.
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tolvex {

class TFormMallas : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Mallas";

    explicit TFormMallas(QWidget* owner = nullptr);

    QLabel* Panel1 = nullptr;
    QLabel* Panel3 = nullptr;
    QGroupBox* Label1 = nullptr;  // side A
    QGroupBox* Label8 = nullptr;  // diameters
    QGroupBox* Label4 = nullptr;  // side B
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QListWidget* ListBox1 = nullptr;  // spacing of side A
    QListWidget* ListBox2 = nullptr;  // spacing of side B
    QListWidget* ListBox3 = nullptr;  // diameter
    QLineEdit* Edit1 = nullptr;       // section of side A
    QLineEdit* Edit2 = nullptr;       // section of side B
    QLineEdit* Edit3 = nullptr;       // weight
    QPushButton* BitBtn1 = nullptr;

protected:
    // The lists start at their first rows once the window shows.
    void firstShown() override;

private:
    void FormShow();
    void ListBox1Click();
};

}  // namespace tolvex
