/*
 * Paints the clinical list and its header by hand and routes clicks on the sort buttons to the
 * window. The cell delegate and the header draw with the painter they are handed, while each sort
 * button is a widget of its own, laid over its header cell. A click ends in the window's
 * SortButtonClick with the button's column; painting reads ButtonPressed and PressedColumn back
 * from the window, so a button can look pressed without being held down. The window must outlive
 * the header and the buttons, which keep plain pointers to it.
 */
#include "clinic_widgets.h"

#include "Unidadclinica.h"

#include "core/widgets.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace tolvex {

namespace {

const QColor kSelectedBackground{128, 128, 192};
const QColor kSelectedDark{98, 98, 162};
const QColor kSelectedLight{158, 158, 222};

void drawFocusFrame(QPainter* p, const QWidget* widget, const QRect& rect, const QColor& background)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
    focus.rect = rect;
    focus.backgroundColor = background;
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, widget);
}

}  // namespace

void ClinicCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->save();
    QFont font = option.font;
    QColor background;
    if (selected) {
        background = kSelectedBackground;
        p->fillRect(r, background);
        for (int i = 0; i < 3; ++i) {
            // Each frame lies one pixel inside the last. The extra -1 keeps the cell's last pixel
            // row and column clear: in a cell 100 wide starting at 0, the right edges fall at 98,
            // 97 and 96.
            const QRect f = r.adjusted(i, i, -i - 1, -i - 1);
            p->setPen(kSelectedDark);
            p->drawLine(f.topLeft(), f.topRight());
            p->drawLine(f.topLeft(), f.bottomLeft());
            p->setPen(kSelectedLight);
            p->drawLine(f.bottomLeft(), f.bottomRight());
            p->drawLine(f.topRight(), f.bottomRight());
        }
        // Bold and italic are set before FittedFont gets the font, because they change the width
        // of the text.
        font.setBold(true);
        font.setItalic(true);
        p->setPen(Qt::white);
    } else {
        background = option.palette.color(QPalette::ToolTipBase);
        p->fillRect(r, background);
        p->setPen(option.palette.color(QPalette::Text));
    }
    p->setFont(font);
    const QRect textRect = r.adjusted(2, 0, -1, 0);
    const QString text = index.data().toString();
    // A name wider than its cell is drawn smaller, never cut short.
    p->setFont(FittedFont(font, text, textRect.width(), option.widget));
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (option.state & QStyle::State_HasFocus) {
        // The inset puts the focus frame just inside the three frames of a selected cell.
        auto* view = qobject_cast<const QWidget*>(option.widget);
        if (view) drawFocusFrame(p, view, r.adjusted(3, 3, -4, -4), background);
    }
    p->restore();
}

SortButton::SortButton(TFormClinic* window, int column, QWidget* parent)
    : QAbstractButton(parent), window_(window), column_(column)
{
    setObjectName(QStringLiteral("SortButton%1").arg(column + 1));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { window_->SortButtonClick(column_); });
}

QSize SortButton::sizeHint() const { return {kClinicSortButtonTarget, kClinicRowHeight - 2}; }

void SortButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the right 18 pixels are painted; the strip to their left stays blank but still takes
    // clicks.
    const QRect button(width() - kClinicSortButtonWidth, 0, kClinicSortButtonWidth, height());
    const bool pressed = isDown() || (window_->ButtonPressed && window_->PressedColumn == column_);
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(button, face);
    qDrawShadePanel(&p, button, palette(), pressed, pressed ? 1 : 2);
    // A triangle pointing down, 8 wide and 4 high, one pixel lower when pressed.
    const int left = button.center().x() - 4;
    const int top = button.center().y() - 3 + (pressed ? 1 : 0);
    const QPoint triangle[3] = {{left, top}, {left + 8, top}, {left + 4, top + 4}};
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pressed ? Qt::red : Qt::black);
    p.setBrush(pressed ? Qt::red : Qt::black);
    p.drawPolygon(triangle, 3);
    if (hasFocus()) drawFocusFrame(&p, this, button.adjusted(2, 2, -2, -2), face);
}

ClinicHeader::ClinicHeader(TFormClinic* window) : QHeaderView(Qt::Horizontal), window_(window) {}

void ClinicHeader::placeButtons(const std::array<SortButton*, 2>& buttons)
{
    buttons_ = buttons;
    updateButtons();
}

void ClinicHeader::paintSection(QPainter* p, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid()) return;
    p->save();
    p->fillRect(rect, palette().color(QPalette::Button));
    qDrawShadePanel(p, rect, palette(), false, 1);
    QFont f = font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(palette().color(QPalette::ButtonText));
    const TCellObject* cell = window_->cellObject(logicalIndex);
    // A cell of kind 2 gives up its right 18 pixels, which keeps the caption out from under the
    // sort button.
    const int right = cell && cell->kind == 2 ? kClinicSortButtonWidth : 2;
    const QString text = cell ? cell->text() : model()->headerData(logicalIndex, Qt::Horizontal).toString();
    p->drawText(rect.adjusted(2, 0, -right, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    p->restore();
}

void ClinicHeader::updateGeometries()
{
    // The base class goes first, so that the buttons are placed from up-to-date section positions.
    QHeaderView::updateGeometries();
    updateButtons();
}

void ClinicHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    updateButtons();
}

void ClinicHeader::updateButtons()
{
    for (int c = 0; c < 2; ++c) {
        SortButton* b = buttons_[static_cast<size_t>(c)];
        // Both pointers are null until placeButtons is called, and the header may be laid out
        // while it has fewer than two sections.
        if (!b || c >= count()) continue;
        // For a section at 0 that is 200 wide, right is 199 and the button covers 178 to 198,
        // leaving the last pixel for the cell's edge.
        const int right = sectionViewportPosition(c) + sectionSize(c) - 1;
        b->setGeometry(right - kClinicSortButtonTarget + 1, 1, kClinicSortButtonTarget - 1, height() - 2);
    }
}

}  // namespace tolvex
