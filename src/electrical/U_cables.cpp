/*
 * Shows two columns of wire sizes and highlights, for the row the user picks, that row and its
 * matches. The constructor builds the rows from the constant tables and files each under its
 * number in rows_, one numbering for both columns. A click or a key on a row, or a click on one of
 * its labels, arrives as a clicked signal carrying the object hit; Label5Click turns a label into
 * its row, and Panel5Click clears the old highlight before it sets the new one. The highlight is
 * kept nowhere but in the panels' background colour and accessible description.
 */
#include "U_cables.h"

#include "electrical/cable_table.h"
#include "core/widgets.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace tolvex {

using electrical::CableRow;

// Also serves as the mark of a highlighted row, as isHighlighted compares backgrounds with it, so
// it must differ from the normal row colour.
const QColor TFormCables::HighlightColour{219, 255, 255};

namespace {

QFrame* makePanel(const QString& name, QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    // Needed by setBackground, whose colour shows only on a panel that fills its own background.
    panel->setAutoFillBackground(true);
    return panel;
}

void setBackground(QWidget* panel, const QColor& colour)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

}  // namespace

// ---- CableRowPanel -------------------------------------------------------------

CableRowPanel::CableRowPanel(int number, const QString& name, QWidget* parent) : QFrame(parent), number_(number)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // Lets a row take the focus by Tab as well as by click, which the keys handled below depend
    // on.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CableRowPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Only a release inside the row counts, so a press can be called off by dragging the pointer
    // away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
}

// The labels cover most of the row and receive the mouse events first; each has this filter
// installed when the row is built.
bool CableRowPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A click on one of the row's labels.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QWidget*>(watched);
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            // Passes on the label and not the row, so that the receiver can tell which of the two
            // was clicked.
            emit clicked(watched);
            // Stops the event here. A label that ignored the release would let it go on to the
            // row, whose own handler would send clicked a second time.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CableRowPanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit clicked(this); return;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // The next or previous row of the same column.
        const bool down = event->key() == Qt::Key_Down;
        CableRowPanel* target = nullptr;
        // Rows are compared by position, not by number. Going down, the target is the row with the
        // smallest y below this one: from y = 105 with rows at 87, 123 and 141, it is the one at
        // 123. Headers are passed over, as they are not row panels.
        for (QObject* o : parentWidget()->children()) {
            auto* other = qobject_cast<CableRowPanel*>(o);
            if (!other || other == this) continue;
            const bool after = other->y() > y();
            if (after != down) continue;
            if (!target || (down ? other->y() < target->y() : other->y() > target->y())) target = other;
        }
        // At either end of the column there is no target, and the focus stays where it is. Moving
        // only shifts the focus; the highlight waits for Enter or Space.
        if (target) target->setFocus(Qt::OtherFocusReason);
        return;
    }
    default: QFrame::keyPressEvent(event);
    }
}

void CableRowPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Two pixels in, so that the focus frame does not cover the raised frame of the row.
    focus.rect = rect().adjusted(2, 2, -2, -2);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // An outline one pixel wide reaches one pixel past the rectangle's width and height, hence the
    // smaller size.
    painter.drawRect(focus.rect.adjusted(0, 0, -1, -1));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void CableRowPanel::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The focus frame exists only in paintEvent, so the row is repainted when it gains the focus,
    // and likewise when it loses it.
    update();
}

void CableRowPanel::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

// ---- TFormCables ---------------------------------------------------------------

TFormCables::TFormCables(QWidget* owner) : ToolDialog(owner, Placement::TopOfScreen)
{
    setObjectName(QStringLiteral("FormCables"));
    setWindowTitle(QString::fromUtf8(Title));
    setFont(pixelFont(12));

    constexpr int bannerHeight = 34;
    constexpr int headerHeight = 52;
    Panel20 = makePanel(QStringLiteral("Panel20"), this, QRect(0, 0, 368, bannerHeight));
    auto* banner = makeLabel(QStringLiteral("Panel20Caption"),
                             QStringLiteral("Equivalencias aproximadas entre Alambres AWG y Cables IEC 60228"),
                             Panel20, Panel20->rect(), Qt::AlignCenter);
    banner->setWordWrap(true);
    banner->setFont(pixelFont(12, true));
    Panel20->setAccessibleName(banner->text());

    Panel1 = makePanel(QStringLiteral("Panel1"), this, QRect(0, bannerHeight, 183, 705 - bannerHeight));
    Panel2 = makePanel(QStringLiteral("Panel2"), this, QRect(183, bannerHeight, 185, 705 - bannerHeight));
    Panel1->setAccessibleName(QStringLiteral("American Wire Gauge (AWG)"));
    Panel2->setAccessibleName(QStringLiteral("IEC 60228"));

    Panel3 = makePanel(QStringLiteral("Panel3"), Panel1, QRect(0, 0, 183, headerHeight));
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral(" American Wire Gauge (AWG)"), Panel3,
                       QRect(2, 1, 179, 17), Qt::AlignCenter);
    Label1->setFont(pixelFont(12, true));
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("(Brown && Sharpe)"), Panel3,
                       QRect(2, 17, 179, 16), Qt::AlignCenter);
    Label2->setTextFormat(Qt::PlainText);
    // A QLabel without a buddy shows each ampersand it is given, so the text is set again with a
    // single one.
    Label2->setText(QStringLiteral("(Brown & Sharpe)"));
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Calibre"), Panel3,
                       QRect(2, 34, 88, 16), Qt::AlignCenter);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Sección [mm²]"), Panel3,
                       QRect(92, 34, 89, 16), Qt::AlignCenter);
    // Fills the 35 pixels by which the first row of this column starts lower than that of the
    // other one, at 87 instead of 52.
    Panel25 = makePanel(QStringLiteral("Panel25"), Panel1, QRect(0, headerHeight, 183, 35));

    Panel4 = makePanel(QStringLiteral("Panel4"), Panel2, QRect(0, 0, 185, headerHeight));
    Label11 = makeLabel(QStringLiteral("Label11"), QStringLiteral("IEC 60228"), Panel4,
                        QRect(2, 2, 181, 30), Qt::AlignCenter);
    Label11->setFont(pixelFont(12, true));
    Label12 = makeLabel(QStringLiteral("Label12"), QStringLiteral("Sección [mm²]"), Panel4,
                        QRect(2, 34, 90, 16), Qt::AlignCenter);
    Label13 = makeLabel(QStringLiteral("Label13"), QStringLiteral("I Máx [amp]"), Panel4,
                        QRect(94, 34, 89, 16), Qt::AlignCenter);
    for (QFrame* header : {Panel3, Panel4, Panel25}) header->setAccessibleName(QStringLiteral("Encabezado"));

    // Indexed by row number, so one extra place is needed for the last number; place 0 stays null,
    // and so does any number without a row.
    rows_.assign(electrical::kLastIecRow + 1, nullptr);
    auto addRows = [this](QFrame* column, int top, const auto& table, const QString& firstCaption,
                          const QString& secondCaption) {
        // A row is at least as high as its text's line and its two grid lines; the
        // pixels a short row takes are given back by the next rows that have room to
        // spare, so that the column keeps its length and the rows further down
        // stay level with their matches.
        int owed = 0;
        for (const CableRow& r : table) {
            auto* panel = new CableRowPanel(r.number, QStringLiteral("Panel%1").arg(r.panel), column);
            // For example, if 18 pixels are needed, rows of 16 and 22 become 18 and 20: the first
            // borrows two pixels and the second gives them back, and the total is still 38.
            const int needed = QFontMetrics(font()).height() + 2 * panel->frameWidth();
            int height = r.height;
            if (height < needed) {
                owed += needed - height;
                height = needed;
            } else if (owed > 0) {
                // Limited by the row's spare height, so paying back never makes a row lower than
                // its text needs; what is left is carried to the next row.
                const int given = std::min(owed, height - needed);
                height -= given;
                owed -= given;
            }
            panel->setGeometry(0, top, column->width(), height);
            // In a column 183 wide the halves meet at 91, with labels 89 and 90 wide; the two
            // pixels left free at each side keep the text off the frame.
            const int half = column->width() / 2;
            panel->first = makeLabel(QStringLiteral("Label%1a").arg(r.number), QString::fromLatin1(r.first), panel,
                                     QRect(2, 0, half - 2, height), Qt::AlignCenter);
            panel->second = makeLabel(QStringLiteral("Label%1b").arg(r.number), QString::fromLatin1(r.second), panel,
                                      QRect(half, 0, column->width() - half - 2, height), Qt::AlignCenter);
            for (QLabel* label : {panel->first, panel->second}) label->installEventFilter(panel);
            panel->setAccessibleName(QStringLiteral("%1 %2, %3 %4")
                                         .arg(firstCaption, QString::fromLatin1(r.first), secondCaption,
                                              QString::fromLatin1(r.second)));
            connect(panel, &CableRowPanel::clicked, this, [this](QObject* sender) {
                if (qobject_cast<QLabel*>(sender)) Label5Click(sender);
                else Panel5Click(sender);
            });
            // Row numbers must differ across both tables and not exceed kLastIecRow, since a
            // repeated number would replace the earlier row here.
            rows_[static_cast<size_t>(r.number)] = panel;
            top += height;
        }
    };
    addRows(Panel1, headerHeight + 35, electrical::AwgRows, QStringLiteral("Calibre"),
            QStringLiteral("Sección [mm²]"));
    addRows(Panel2, headerHeight, electrical::IecRows, QStringLiteral("Sección [mm²]"),
            QStringLiteral("I Máx [amp]"));

    // Comes after the rows are built and gives them their normal background.
    ClearHighlights();
    setFixedSize(368, 705);
    // Relies on a row numbered 1. It takes the focus but is not highlighted.
    row(1)->setFocus();
}

CableRowPanel* TFormCables::row(int number) const
{
    // The range is tested while the number is still signed, before the cast. Callers must expect
    // null, both for numbers outside the range and for places left empty.
    if (number < 1 || number >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(number)];
}

bool TFormCables::isHighlighted(const QFrame* panel) const
{
    return panel->palette().color(QPalette::Window) == HighlightColour;
}

void TFormCables::Panel5Click(QObject* sender)
{
    auto* panel = qobject_cast<CableRowPanel*>(sender);
    // Accepts row panels only; a null sender or some other object fails the cast, and the present
    // highlight then stays.
    if (!panel || panel->number() < electrical::kFirstAwgRow || panel->number() > electrical::kLastIecRow) return;
    ClearHighlights();
    HighlightRows(panel->number());
}

void TFormCables::Label5Click(QObject* sender)
{
    // The parent of a row's label is the row itself, so both kinds of click end in the same
    // method.
    if (auto* label = qobject_cast<QLabel*>(sender)) Panel5Click(label->parentWidget());
}

void TFormCables::ClearHighlights()
{
    const QColor normal = palette().color(QPalette::Button);
    // Goes by object name, not by rows_, so the header panels 3, 4 and 25 are given the same
    // background as the rows. A panel whose name falls outside 3 to 45 would keep its highlight.
    for (int n = 3; n <= 45; ++n) {
        const QString name = QStringLiteral("Panel%1").arg(n);
        for (QFrame* column : {Panel1, Panel2}) {
            // Only direct children are searched, and a name found in the first column is not
            // looked for in the second.
            if (auto* panel = column->findChild<QFrame*>(name, Qt::FindDirectChildrenOnly)) {
                setBackground(panel, normal);
                panel->setAccessibleDescription(QString());
                break;
            }
        }
    }
}

void TFormCables::HighlightRows(int number)
{
    std::vector<int> group = electrical::CableMatches(number);
    // The picked row is added by hand, so it is highlighted even when it has no matches; a number
    // that appeared twice would just be painted twice.
    group.push_back(number);
    for (int n : group) {
        // A match without a panel is skipped.
        if (CableRowPanel* panel = row(n)) {
            setBackground(panel, HighlightColour);
            panel->setAccessibleDescription(QStringLiteral("resaltada"));
        }
    }
}

}  // namespace tolvex
