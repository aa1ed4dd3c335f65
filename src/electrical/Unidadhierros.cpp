/*
 * Shows a fixed table of steel bars as a grid of focusable cells, one of which can be selected and
 * copied. SteelBarCell paints itself and turns mouse, key, focus and context-menu events into
 * signals, but decides nothing about selection. TFormHierros creates the cells from SteelBarTable,
 * keeps them in cells_ and answers their signals: Panel6Click toggles the selection, moveFrom
 * carries the focus with the arrow keys and Panel6ContextPopup opens the copy menu. CurrentCell is
 * the cell that copying uses, while SelectedCell is the last one toggled, so that its highlight
 * can be removed when another is chosen.
 */
#include "Unidadhierros.h"

#include "core/services.h"
#include "core/widgets.h"
#include "electrical/steel_bar_table.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

namespace tolvex {

using electrical::kMaxBars;
using electrical::kSteelBarRows;
using electrical::SteelBarTable;

namespace {

// A fixed caption panel of the table's headings.
QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent, const QRect& geometry)
{
    QLabel* label = ToolDialog::makeLabel(name, text, parent, geometry, Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Raised);
    label->setFont(ToolDialog::pixelFont(13));
    return label;
}

}  // namespace

// ---- SteelBarCell --------------------------------------------------------------

SteelBarCell::SteelBarCell(const QString& name, const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption)
{
    setObjectName(name);
    // The mouse alone does not give the cell the focus; Panel6Click does that, with a focus reason
    // that focusInEvent ignores.
    setFocusPolicy(Qt::TabFocus);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setFont(ToolDialog::pixelFont(13));
    // The flag is already false; the call is made to set the colours, frame and font of an
    // unselected cell.
    setSelected(false);
}

void SteelBarCell::setSelected(bool selected)
{
    selected_ = selected;
    setFrameShadow(selected ? QFrame::Raised : QFrame::Sunken);
    QPalette p = palette();
    // Only Window and WindowText are overwritten, and the colours are taken from other roles
    // (Highlight, Base, Text). These stay intact in the cell's palette, so selecting and
    // unselecting can be repeated any number of times.
    p.setColor(QPalette::Window, selected ? p.color(QPalette::Active, QPalette::Highlight) : p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, selected ? QColor(Qt::white) : p.color(QPalette::Active, QPalette::Text));
    setPalette(p);
    QFont f = font();
    f.setBold(selected);
    setFont(f);
    setAccessibleDescription(selected ? QStringLiteral("seleccionada") : QString());
    update();
}

void SteelBarCell::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = palette().color(QPalette::Window);
        painter.setPen(QPen(selected_ ? QColor(Qt::white) : palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // A one-pixel outline drawn with drawRect reaches one pixel beyond the rectangle's width
        // and height, hence the reduction. In a cell of 54 by 20 the focus area is 50 by 16, and
        // drawing 49 by 15 fills exactly that.
        painter.drawRect(focus.rect.adjusted(0, 0, -1, -1));
    }
}

void SteelBarCell::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // The widget that was pressed also gets the release, even outside its bounds, so dragging off
    // the cell before letting go cancels the click. Other buttons are left out because a right
    // click belongs to the context menu.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
}

void SteelBarCell::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space: emit clicked(this); return;
    case Qt::Key_Left: emit moveRequested(this, 0, -1); return;
    case Qt::Key_Right: emit moveRequested(this, 0, 1); return;
    case Qt::Key_Up: emit moveRequested(this, -1, 0); return;
    case Qt::Key_Down: emit moveRequested(this, 1, 0); return;
    // Keys not used here go to the base class, which ignores them, so they travel on to the parent
    // widgets.
    default: QFrame::keyPressEvent(event);
    }
}

void SteelBarCell::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // Reached from the keyboard: the cell is entered.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) emit entered(this);
    update();
}

void SteelBarCell::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

void SteelBarCell::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu asked for from the keyboard has no useful mouse position, so it opens at the middle
    // of the cell.
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                   : mapToGlobal(rect().center());
    emit contextPopup(this, pos);
    event->accept();
}

// ---- TFormHierros --------------------------------------------------------------

TFormHierros::TFormHierros(QWidget* owner) : ToolDialog(owner)
{
    setObjectName(QStringLiteral("FormHierros"));
    setWindowTitle(QString::fromUtf8(Title));
    setFont(pixelFont(13));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 652, 345);
    Bevel1->setAccessibleName(QStringLiteral("Barras de acero corrugado para hormigón armado."));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiar1 = PopupMenu1->addAction(QStringLiteral("Copiar"));
    Copiar1->setObjectName(QStringLiteral("Copiar1"));
    PopupMenu1->setDefaultAction(Copiar1);
    connect(Copiar1, &QAction::triggered, this, &TFormHierros::Copiar1Click);

    // Columns: diameter, weight, then 1 to 10 bars.
    constexpr int left = 16;
    constexpr int top = 14;
    constexpr int rowHeight = 20;
    constexpr int diameterWidth = 44;
    constexpr int weightWidth = 52;
    constexpr int barWidth = 54;
    // Left edge of a column: the first two have their own widths and the rest are equal. Column 3,
    // for two bars, starts at 16 + 44 + 52 + 1 * 54 = 166.
    auto columnLeft = [](int column) {
        if (column == 0) return left;
        if (column == 1) return left + diameterWidth;
        return left + diameterWidth + weightWidth + (column - 2) * barWidth;
    };
    auto columnWidth = [](int column) { return column == 0 ? diameterWidth : column == 1 ? weightWidth : barWidth; };
    constexpr int tableWidth = diameterWidth + weightWidth + kMaxBars * barWidth;

    QLabel* panel1 = makeHeading(QStringLiteral("Panel1"), QStringLiteral("Barras de acero corrugado para hormigón armado."),
                                 this, QRect(left, top, tableWidth, rowHeight));
    panel1->setFont(pixelFont(13, true));
    QLabel* panel2 = makeHeading(QStringLiteral("Panel2"), QStringLiteral("φ"), this,
                                 QRect(left, top + rowHeight, diameterWidth, 41));
    panel2->setAccessibleName(QStringLiteral("Diámetro (mm)"));
    // The white panel shows through between its two headings: they are 20 high and start at 0 and
    // 21, which leaves a one-pixel line and adds up to the height of 41.
    auto* panel3 = new QFrame(this);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setGeometry(columnLeft(1), top + rowHeight, weightWidth, 41);
    panel3->setAutoFillBackground(true);
    QPalette white = panel3->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel3->setPalette(white);
    panel3->setAccessibleName(QStringLiteral("Peso kg/m"));
    makeHeading(QStringLiteral("Panel45"), QStringLiteral("Peso"), panel3, QRect(0, 0, weightWidth, 20));
    makeHeading(QStringLiteral("Panel46"), QStringLiteral("kg/m"), panel3, QRect(0, 21, weightWidth, 20));
    makeHeading(QStringLiteral("Panel5"), QStringLiteral("Sección en cm² según número de barras"), this,
                QRect(columnLeft(2), top + rowHeight, kMaxBars * barWidth, 20));

    // Table row -1, the bar counts, is stored at index 0, hence the extra row. Its first two
    // entries stay null because the diameter and weight headings are not cells.
    cells_.assign(kSteelBarRows + 1, std::vector<SteelBarCell*>(kMaxBars + 2, nullptr));
    std::vector<SteelBarCell*> tabOrder;
    // Creates one cell, connects it and records it both by position and in creation order. Row -1
    // lies directly above row 0: its top is 14 + 20 + 21 = 55, and with a height of 20 it ends at
    // 75, where row 0 begins.
    auto addCell = [&](int row, int column, int panel, const QString& caption, const QString& accessible) {
        auto* c = new SteelBarCell(QStringLiteral("Panel%1").arg(panel), caption, this);
        const int y = row < 0 ? top + rowHeight + 21 : top + rowHeight + 41 + row * rowHeight;
        c->setGeometry(columnLeft(column), y, columnWidth(column), rowHeight);
        c->setAccessibleName(accessible);
        connect(c, &SteelBarCell::clicked, this, &TFormHierros::Panel6Click);
        connect(c, &SteelBarCell::entered, this, [this](SteelBarCell* cell) {
            // Panel6Click toggles, so entering a cell that is already selected must not call it,
            // or tabbing back to that cell would unselect it.
            if (!cell->isSelected()) Panel6Click(cell);
        });
        connect(c, &SteelBarCell::contextPopup, this, &TFormHierros::Panel6ContextPopup);
        connect(c, &SteelBarCell::moveRequested, this, &TFormHierros::moveFrom);
        cells_[static_cast<size_t>(row + 1)][static_cast<size_t>(column)] = c;
        tabOrder.push_back(c);
    };
    for (int n = 1; n <= kMaxBars; ++n) {
        const QString text = QString::number(n);
        addCell(-1, n + 1, n == 1 ? 4 : 45 + n, text,
                n == 1 ? QStringLiteral("1 barra") : QStringLiteral("%1 barras").arg(n));
    }
    for (int row = 0; row < kSteelBarRows; ++row) {
        const electrical::SteelBarRow& r = SteelBarTable[static_cast<size_t>(row)];
        const QString diameter = QString::fromLatin1(r.diameter);
        addCell(row, 0, 19 + row, diameter, QStringLiteral("Diámetro %1 mm").arg(diameter));
        addCell(row, 1, 32 + row, QString::fromLatin1(r.weight),
                QStringLiteral("φ %1: %2 kg/m").arg(diameter, QString::fromLatin1(r.weight)));
        for (int n = 1; n <= kMaxBars; ++n) {
            // The number only forms the object name. One bar uses 6 + row; the other counts follow
            // in blocks of one number per table row. With 13 rows, three bars at row 2 give 57 + 1
            // * 13 + 2 = 72.
            const int panel = n == 1 ? 6 + row : 57 + (n - 2) * kSteelBarRows + row;
            const QString section = QString::fromLatin1(r.sections[static_cast<size_t>(n - 1)]);
            addCell(row, n + 1, panel, section,
                    QStringLiteral("φ %1, %2 %3: %4 cm²")
                        .arg(diameter)
                        .arg(n)
                        .arg(n == 1 ? QStringLiteral("barra") : QStringLiteral("barras"), section));
        }
    }

    BitBtn1 = makeBackButton();
    BitBtn1->setGeometry(560, 368, 90, 30);

    // Tab follows the order of creation: first the bar counts, then each row from its diameter to
    // its last section, and finally the back button.
    for (size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    setTabOrder(tabOrder.back(), BitBtn1);
    setFixedSize(668, 410);
    // Starting on the button leaves the table without a selection when the window opens.
    BitBtn1->setFocus();
}

SteelBarCell* TFormHierros::cell(int row, int column) const
{
    // The limits are tested before the casts, since a negative index converted to size_t would
    // become huge. The result can also be null inside the limits, over the diameter and weight
    // columns of row -1.
    if (row < -1 || row >= kSteelBarRows || column < 0 || column > kMaxBars + 1) return nullptr;
    return cells_[static_cast<size_t>(row + 1)][static_cast<size_t>(column)];
}

// Toggles a cell and keeps at most one selected. With A selected, a click on B selects B and then
// unselects A; a second click on B unselects it, but SelectedCell still points to B. SelectedCell
// therefore does not prove that a cell is selected: ask isSelected.
void TFormHierros::Panel6Click(SteelBarCell* p)
{
    CurrentCell = p;
    if (!p->isSelected()) {
        // With a Tab reason, focusInEvent would emit entered and call this method again before the
        // cell is marked as selected.
        p->setFocus(Qt::OtherFocusReason);
        p->setSelected(true);
        // The comparison matters on a third click on the same cell: SelectedCell is still that
        // cell, and without the test it would be unselected right after being selected.
        if (SelectedCell && SelectedCell != p) SelectedCell->setSelected(false);
    } else {
        // A second click on the selected cell unselects it.
        p->setSelected(false);
    }
    SelectedCell = p;
}

void TFormHierros::Panel6ContextPopup(SteelBarCell* p, const QPoint& globalPos)
{
    CurrentCell = p;
    // Only an unselected cell is passed on, because the toggle would otherwise remove the
    // selection just as its menu opens.
    if (!p->isSelected()) Panel6Click(p);
    // popup returns without waiting for a choice, so Copiar1Click runs later and finds its cell
    // through CurrentCell.
    PopupMenu1->popup(globalPos, Copiar1);
}

void TFormHierros::Copiar1Click()
{
    // CurrentCell is null until a cell has been clicked, entered or asked for its menu.
    // Unselecting does not reset it, so the cell last used can still be copied.
    if (!CurrentCell) return;
    const std::string text = electrical::SteelBarCopyText(CurrentCell->caption().toStdString(), DecimalSeparator());
    services().clipboard->setText(QString::fromStdString(text));
}

void TFormHierros::moveFrom(SteelBarCell* from, int rows, int columns)
{
    // A cell does not know its own position, so the grid is searched for it; null entries never
    // match.
    for (int row = -1; row < kSteelBarRows; ++row) {
        for (int column = 0; column <= kMaxBars + 1; ++column) {
            if (cell(row, column) != from) continue;
            // The next cell in that direction; the bar counts have no cell over
            // the diameter and weight columns.
            for (int r = row + rows, c = column + columns; r >= -1 && r < kSteelBarRows && c >= 0 &&
                                                           c <= kMaxBars + 1;
                 r += rows, c += columns) {
                // Null entries are stepped over, not treated as the end. Up from the diameter of
                // row 0 meets the null at row -1, then leaves the table, and the focus stays where
                // it was.
                if (SteelBarCell* target = cell(r, c)) {
                    // The Tab reason is deliberate: it makes focusInEvent emit entered, so a cell
                    // reached with an arrow key is also selected.
                    target->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
            return;
        }
    }
}

}  // namespace tolvex
