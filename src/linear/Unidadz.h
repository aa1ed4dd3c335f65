// Shoe sizes: a fixed table relating European sizes to women's and men's sizes of
// the inch-based system and to the foot length in centimetres. It only shows.
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tolvex {

class TFZapatos : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Medida de zapatos";

    explicit TFZapatos(QWidget* owner = nullptr);

    // The cell "Panel<n>" of the table, or nullptr.
    QLabel* panel(int n) const;

    QPushButton* BitBtn1 = nullptr;  // "Volver"
};

}  // namespace tolvex
