// The list of the clinical data window drawn its own way: its cells, its header
// row, and the small buttons in the header that sort the list by a column.
#pragma once

#include <QAbstractButton>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <array>

namespace tolvex {

class TFormClinic;

constexpr int kClinicRowHeight = 24;
constexpr int kClinicSortButtonWidth = 18;   // drawn at the right of a header cell
constexpr int kClinicSortButtonTarget = 22;  // the part of the header cell that presses it

// Cells of the list: the selected row white on violet with a sunken frame, the
// others on the tooltip background.
class ClinicCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The small button at the right of a header cell that sorts the list by its column.
class SortButton : public QAbstractButton {
public:
    SortButton(TFormClinic* window, int column, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TFormClinic* window_;
    int column_;
};

// The header row of the list: bold captions on the menu colour, raised, with the
// sort buttons at the right of the cells that have one.
class ClinicHeader : public QHeaderView {
public:
    explicit ClinicHeader(TFormClinic* window);
    void placeButtons(const std::array<SortButton*, 2>& buttons);

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateButtons();

    TFormClinic* window_;
    std::array<SortButton*, 2> buttons_{};
};

}  // namespace tolvex
