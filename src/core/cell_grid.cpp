#include "cell_grid.h"

#include "number_rules.h"
#include "numeric_edit.h"
#include "widgets.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>

#include <utility>

namespace tolvex {

// The in-place editor of a cell: its typed characters pass the grid's key filter.
class CellEditor : public QLineEdit {
public:
    CellEditor(CellGrid* grid, QWidget* parent) : QLineEdit(parent), grid_(grid)
    {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setContextMenuPolicy(Qt::NoContextMenu);
        SelectWholeTextOnFocus(this);
    }

protected:
    // While a key is delivered, a message box shown by a handler takes the focus and
    // the view closes this editor; its destruction waits until the delivery is over,
    // so that the line edit's own key handling never runs on a deleted editor.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QPointer<CellGrid> grid(grid_);
        ++grid_->delivering_;
        DeliverFilteredKey(
            *this, event,
            [grid](QKeyEvent* e) {
                if (grid && grid->onKeyDown) grid->onKeyDown(grid, e);
            },
            grid_->onKeyPress ? std::function<char16_t(char16_t)>([grid](char16_t key) -> char16_t {
                return grid && grid->onKeyPress ? grid->onKeyPress(grid, key) : 0;
            })
                              : std::function<char16_t(char16_t)>(),
            [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); },
            [this, grid] { return grid && grid->editor_ == this; });
        if (grid) grid->finishDelivery();
    }

private:
    CellGrid* grid_;
};

class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(CellGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new CellEditor(grid_, parent);
        editor->setFrame(false);
        FitTextToField(editor);
        const int row = index.row();
        const int column = index.column();
        QString name = grid_->horizontalHeaderItem(column) ? grid_->horizontalHeaderItem(column)->text() : QString();
        if (!grid_->verticalHeader()->isHidden() && grid_->verticalHeaderItem(row))
            name = grid_->verticalHeaderItem(row)->text() + QStringLiteral(", ") + name;
        editor->setAccessibleName(name);
        grid_->editor_ = editor;
        grid_->editorRow_ = row;
        grid_->editorColumn_ = column;
        QObject::connect(editor, &QLineEdit::textEdited, grid_, [grid = grid_, editor, row, column](const QString& text) {
            // A closed editor waiting for its destruction no longer speaks for the cell.
            if (grid->editor_ != editor) return;
            // The cell holds what is typed at once, so that leaving the editor
            // with Escape keeps the text that the rest of the window follows.
            if (QTableWidgetItem* it = grid->item(row, column)) it->setText(text);
            if (grid->onCellEdited) grid->onCellEdited(grid, row, column, text);
        });
        return editor;
    }

    // The editor already shows the cell's text while it is typed into: leave its
    // caret and selection alone.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        // Each typed character changes the item, and the view answers by calling this. Setting the
        // same text again would move the caret to the end in the middle of a number.
        if (line && line->text() == index.data(Qt::EditRole).toString()) return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // Texts start two pixels from the cell's left edge. A text wider than its cell
    // is drawn in a smaller size of the grid's font (down to the smallest fitted
    // size) and never shortened with an ellipsis; its tool tip shows it whole.
    // The selected cell is highlighted only while the grid has the focus, so that
    // the grid being typed into stands apart from the others.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        if (!grid_->hasFocus()) opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->save();
        painter->setClipRect(opt.rect);
        const QRect textRect = opt.rect.adjusted(2, 0, -1, 0);
        painter->setFont(FittedFont(opt.font, text, textRect.width(), grid_));
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                          selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (QFontMetricsF(option.font).horizontalAdvance(text) > option.rect.width() - 3) {
                QToolTip::showText(event->globalPos(), text, view, option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (grid_->editor_ == editor) {
            grid_->editor_ = nullptr;
            grid_->editorRow_ = grid_->editorColumn_ = -1;
        }
        if (grid_->delivering_ > 0) {
            // A key is still being delivered to it: destroyed once the delivery ends.
            editor->hide();
            grid_->closedDuringDelivery_.append(editor);
            return;
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    CellGrid* grid_;
};

CellGrid::CellGrid(const QString& name, const QStringList& columnNames, const QStringList& rowNames, int rowCount,
                   QWidget* parent)
    : QTableWidget(rowCount, static_cast<int>(columnNames.size()), parent)
{
    setObjectName(name);
    setHorizontalHeaderLabels(columnNames);
    if (rowNames.isEmpty()) verticalHeader()->hide();
    else setVerticalHeaderLabels(rowNames);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columnCount(); ++c) setItem(r, c, new QTableWidgetItem);
    setItemDelegate(new CellDelegate(this));
    // A click on the current cell opens its editor at once (see mouseReleaseEvent):
    // the view's own way waits for the double-click interval and drops the keys
    // typed meanwhile.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setProperty(kHighlightsOnlyWithFocus, true);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setHighlightSections(false);
    // Names stand on the pale colour of tool tips, as the fixed cells of a table.
    const QString headerStyle = QStringLiteral(
        "QHeaderView::section { background-color: #FFFFE1; color: black; border: 1px solid #A0A0A0; "
        "padding: 0px 0px 0px 2px; }");
    horizontalHeader()->setStyleSheet(headerStyle);
    verticalHeader()->setStyleSheet(headerStyle);
    setCurrentCell(0, 0);
}

void CellGrid::finishDelivery()
{
    if (--delivering_ > 0) return;
    for (const QPointer<QWidget>& editor : std::exchange(closedDuringDelivery_, {}))
        if (editor) editor->deleteLater();
}

QString CellGrid::cellText(int row, int column) const
{
    // While a cell is being edited its editor has the latest text, so that is what callers get.
    if (editor_ && row == editorRow_ && column == editorColumn_) return editor_->text();
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void CellGrid::setCellText(int row, int column, const QString& text)
{
    // The editor is changed before the item: the item's change makes the view call setEditorData,
    // which then finds equal texts and leaves the caret at the start. Equal text is skipped so
    // that a caret in use does not jump.
    if (editor_ && row == editorRow_ && column == editorColumn_ && editor_->text() != text) {
        editor_->setText(text);
        // Shows the beginning of a text too long for the cell.
        editor_->setCursorPosition(0);
    }
    if (QTableWidgetItem* it = item(row, column); it && it->text() != text) it->setText(text);
}

void CellGrid::setCellSizes(const QList<int>& columnWidths, int nameColumnWidth, int rowHeight)
{
    int width = 2 * frameWidth();
    // Stops at the shorter of the two counts; columns without a given width keep their own and are
    // not added to the total.
    for (int c = 0; c < columnCount() && c < columnWidths.size(); ++c) {
        setColumnWidth(c, columnWidths[c]);
        width += columnWidths[c];
    }
    horizontalHeader()->setFixedHeight(rowHeight);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    horizontalHeader()->setMinimumSectionSize(10);
    // The name column counts only when it is shown.
    if (!verticalHeader()->isHidden()) {
        verticalHeader()->setFixedWidth(nameColumnWidth);
        width += nameColumnWidth;
    }
    // The extra row is the header. With a frame of 1, widths 80 and 120, a name column of 50, a
    // row height of 20 and 3 rows, the size is 252 by 82.
    setFixedSize(width, 2 * frameWidth() + rowHeight * (rowCount() + 1));
}

// Tab past the last cell, or Shift+Tab before the first, leaves the grid.
QModelIndex CellGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    // The base class would wrap round to the first cell. In a grid of 3 rows and 2 columns this
    // applies at row 2, column 1.
    if (cursorAction == MoveNext && current.row() == rowCount() - 1 && current.column() == columnCount() - 1)
        return {};
    if (cursorAction == MovePrevious && current.row() == 0 && current.column() == 0) return {};
    return QTableWidget::moveCursor(cursorAction, modifiers);
}

}  // namespace tolvex

namespace tolvex {

// Backspace and Delete on a selected cell open it for editing, as typed characters do.
void CellGrid::keyPressEvent(QKeyEvent* event)
{
    // The base class does not start editing on these two, whose text is not a printable character.
    // The trigger AnyKeyPressed makes edit() pass the key on to the new editor, where it meets the
    // same filter as typed characters. If no editor opens, the key takes the usual way.
    const bool erase = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (erase && state() != EditingState && event->modifiers() == Qt::NoModifier && currentIndex().isValid() &&
        edit(currentIndex(), AnyKeyPressed, event))
        return;
    QTableWidget::keyPressEvent(event);
}

// A click on the cell that was already current opens its editor at once, so that
// every key typed after the click reaches that cell.
void CellGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    pressedOnCurrent_ =
        event->button() == Qt::LeftButton && at.isValid() && at == currentIndex() && state() != EditingState;
    QTableWidget::mousePressEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    QTableWidget::mouseReleaseEvent(event);
    if (std::exchange(pressedOnCurrent_, false) && event->button() == Qt::LeftButton && at.isValid() &&
        at == currentIndex() && state() != EditingState)
        edit(at);
}

}  // namespace tolvex
