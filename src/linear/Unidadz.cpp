/*
 * Builds a fixed window that lists shoe sizes as a grid of small framed labels. The constructor
 * does all the work: it walks the two constant blocks of rows, has makeCell turn each entry into a
 * numbered label, and puts the back button below. Nothing is calculated or changed afterwards, and
 * panel() finds a cell again through the object name that makeCell gave it.
 */
#include "Unidadz.h"

#include "core/converter_core.h"
#include "core/widgets.h"
#include "shoe_table.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace tolvex {

namespace {

constexpr int kRowHeight = 25;
constexpr int kHeaderWidth = 177;
constexpr int kCellWidth = 57;

using shoes::Row;

QLabel* makeCell(int number, const QString& text, int width, bool bold, bool navy, Qt::Alignment alignment,
                 QWidget* parent)
{
    auto* cell = new QLabel(text, parent);
    cell->setObjectName(QStringLiteral("Panel%1").arg(number));
    // Keeps QLabel from guessing that a text is rich text and interpreting it as markup.
    cell->setTextFormat(Qt::PlainText);
    cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cell->setFixedSize(width, kRowHeight);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setAutoFillBackground(true);
    cell->setBackgroundRole(QPalette::Base);
    QFont f = cell->font();
    f.setPixelSize(13);
    f.setBold(bold);
    cell->setFont(f);
    // A text wider than its cell is drawn smaller rather than cut.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > width - 6) {
        // Goes down one pixel at a time from 13 to 8 at the least; a 57 pixel cell leaves 51 for
        // the text.
        f.setPixelSize(f.pixelSize() - 1);
        cell->setFont(f);
    }
    if (navy) SetTextColour(cell, colours::navy);
    // An empty cell has no text for a screen reader to speak, so it gets a name.
    if (text.isEmpty()) cell->setAccessibleName(QStringLiteral("vacío"));
    return cell;
}

}  // namespace

TFZapatos::TFZapatos(QWidget* owner) : ToolDialog(owner, Placement::ByToolkit)
{
    setObjectName(QStringLiteral("FZapatos"));
    setWindowTitle(QString::fromUtf8(Title));
    QPalette menuColour = palette();
    menuColour.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(menuColour);
    setAutoFillBackground(true);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* table = new QGridLayout(frame);
    table->setContentsMargins(4, 4, 4, 4);
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(0);

    int gridRow = 0;
    // gridRow is captured by reference, so the second block carries on below the first. The first
    // row of each block must hold the European sizes, as the descriptions read them from there.
    auto addBlock = [&](const Row* rows, int count) {
        for (int r = 0; r < count; ++r, ++gridRow) {
            const Row& row = rows[r];
            const QString header = QString::fromUtf8(row.header);
            table->addWidget(makeCell(row.headerPanel, header, kHeaderWidth, true, row.european, Qt::AlignLeft, frame),
                             gridRow, 0);
            for (int c = 0; c < 8; ++c) {
                QLabel* cell = makeCell(row.panels[c], QString::fromUtf8(row.values[c]), kCellWidth, row.european,
                                        row.european, Qt::AlignHCenter, frame);
                const QString european = QString::fromUtf8(rows[0].values[c]);
                if (!row.european && !european.isEmpty())
                    cell->setAccessibleDescription(header + QStringLiteral(", talla europea ") + european);
                // Column 0 holds the header, so the eight values go into columns 1 to 8.
                table->addWidget(cell, gridRow, c + 1);
            }
        }
    };
    addBlock(shoes::kFirstBlock, static_cast<int>(std::size(shoes::kFirstBlock)));
    // Leaves an empty strip between the blocks; the increment keeps the second block out of it.
    table->setRowMinimumHeight(gridRow++, 8);
    addBlock(shoes::kSecondBlock, static_cast<int>(std::size(shoes::kSecondBlock)));

    BitBtn1 = makeBackButton();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(frame, 0, Qt::AlignHCenter);
    outer->addStretch();
    outer->addLayout(bottom);
    // The cells take 177 + 8 * 57 = 633 pixels across; the margins of the frame and window add 8
    // and 16.
    setFixedSize(670, 263);
    BitBtn1->setFocus();
}

// The search is recursive, which it needs to be: the cells are children of the frame, not of the
// window.
QLabel* TFZapatos::panel(int n) const { return findChild<QLabel*>(QStringLiteral("Panel%1").arg(n)); }

}  // namespace tolvex
