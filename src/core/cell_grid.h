// A grid of editable cells for converter windows: a row of column names on top, an
// optional column of row names at the left, and data cells that the user edits in
// place. Typing into a selected cell opens its editor; each typed character goes
// through the owner's key filter first, and every change the user makes to the text
// of the cell being edited is reported at once. Texts that the program writes are
// never reported. Tab and Shift+Tab move from cell to cell and leave the grid after
// its last (first) cell; the arrow keys move between cells.
#pragma once

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace tolvex {

class CellGrid : public QTableWidget {
    Q_OBJECT
public:
    // Data rows and columns are counted from 0, names excluded. An empty
    // `rowNames` list hides the name column; otherwise it gives one name a row.
    CellGrid(const QString& name, const QStringList& columnNames, const QStringList& rowNames, int rowCount,
             QWidget* parent = nullptr);

    // The text of a cell; the editor's text while the cell is being edited.
    QString cellText(int row, int column) const;
    // Writes a cell (and its open editor) without reporting a change.
    void setCellText(int row, int column, const QString& text);

    // Column widths in pixels and the height of every row, names included; the
    // grid takes exactly the size its cells need, with no scroll bars.
    void setCellSizes(const QList<int>& columnWidths, int nameColumnWidth, int rowHeight);

    // The open editor, or nullptr.
    QLineEdit* openEditor() const { return editor_; }
    // The selected cell, or row -1 when none.
    int selectedRow() const { return currentRow(); }
    int selectedColumn() const { return currentColumn(); }

    // A key went down in the editor of a cell (before the character it types).
    std::function<void(CellGrid*, QKeyEvent*)> onKeyDown;
    // A character typed into the selected cell: returns the character to insert, or
    // 0 to drop it. Backspace comes as 8; the clipboard keys as 3, 22 and 24.
    std::function<char16_t(CellGrid*, char16_t)> onKeyPress;
    // The user changed the text of the cell being edited.
    std::function<void(CellGrid*, int row, int column, const QString& text)> onCellEdited;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class CellEditor;
    friend class CellDelegate;
    void finishDelivery();

    QPointer<QLineEdit> editor_;
    int editorRow_ = -1;
    int editorColumn_ = -1;
    // Keys being delivered to a cell editor, and the editors closed meanwhile.
    int delivering_ = 0;
    QList<QPointer<QWidget>> closedDuringDelivery_;
    bool pressedOnCurrent_ = false;
};

}  // namespace tolvex
