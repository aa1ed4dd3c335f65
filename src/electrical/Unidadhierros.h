// Corrugated steel bars: a fixed table of weights per metre and cross-sections of
// 1 to 10 bars per diameter, whose cells can be selected and copied.
#pragma once

#include "core/tool_dialog.h"

#include <QDialog>
#include <QFrame>

#include <vector>

class QAction;
class QMenu;
class QPushButton;

namespace tolvex {

// A table cell that takes the focus and shows whether it is selected.
class SteelBarCell : public QFrame {
    Q_OBJECT
public:
    SteelBarCell(const QString& name, const QString& caption, QWidget* parent);
    QString caption() const { return caption_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
signals:
    void clicked(SteelBarCell* cell);
    void entered(SteelBarCell* cell);
    void contextPopup(SteelBarCell* cell, const QPoint& globalPos);
    // An arrow key: move by rows and columns.
    void moveRequested(SteelBarCell* cell, int rows, int columns);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString caption_;
    bool selected_ = false;
};

class TFormHierros : public ToolDialog {
    Q_OBJECT
public:
    // The window's title.
    static constexpr char Title[] = "Barras de acero";

    explicit TFormHierros(QWidget* owner = nullptr);

    QFrame* Bevel1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiar1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    SteelBarCell* CurrentCell = nullptr;
    SteelBarCell* SelectedCell = nullptr;

    // The selectable cell at a table row (0 to 12, or -1 for the bar counts) and
    // column (0 diameter, 1 weight, 2 to 11 for 1 to 10 bars); nullptr elsewhere.
    SteelBarCell* cell(int row, int column) const;

private:
    void Panel6Click(SteelBarCell* cell);
    void Panel6ContextPopup(SteelBarCell* cell, const QPoint& globalPos);
    void Copiar1Click();
    void moveFrom(SteelBarCell* cell, int rows, int columns);
    std::vector<std::vector<SteelBarCell*>> cells_;  // [row + 1][column]
};

}  // namespace tolvex
