#include "Unidadz.h"

#include "core/converter_core.h"
#include "core/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex {

namespace {

constexpr int kRowHeight = 25;
constexpr int kHeaderWidth = 177;
constexpr int kCellWidth = 57;

struct Row {
    const char* header;
    int headerPanel;
    int panels[8];
    const char* values[8];
    bool european;
};

// First block, then the second; an empty text is an empty cell.
const Row kFirstBlock[] = {
    {"Sistema Métrico Europeo", 1, {2, 5, 6, 7, 8, 9, 10, 11}, {"36", "37", "38", "39", "40", "41", "42", "43"}, true},
    {"De Mujeres", 4, {3, 12, 13, 14, 15, 16, 17, 18},
     {"5 1/2", "6 - 6 1/2", "7 - 7 1/2", "8 - 8 1/2", "9", "9 1/2", "10 - 10 1/2", "11"}, false},
    {"De Hombres", 20, {32, 36, 40, 44, 48, 52, 56, 60}, {"", "", "", "6 - 6 1/2", "7", "7 1/2 - 8", "8 1/2", "9"},
     false},
    {"Aprox. en centímetros", 19, {33, 37, 41, 45, 49, 53, 57, 61},
     {"22 1/2", "22 3/4", "23 3/4", "24 1/2", "25 1/4", "25 3/4", "26 1/4", "27"}, false},
};
const Row kSecondBlock[] = {
    {"Sistema Métrico Europeo", 22, {24, 25, 26, 27, 28, 29, 30, 31}, {"44", "45", "46", "47", "48", "49", "50", ""},
     true},
    {"De Hombres", 21, {34, 38, 42, 46, 50, 54, 58, 62},
     {"9 1/2 - 10", "10 1/2 - 11", "11 1/2 - 12", "12 1/2", "13 - 13 1/2", "14 - 14 1/2", "15", ""}, false},
    {"Aprox. en centímetros", 23, {35, 39, 43, 47, 51, 55, 59, 63},
     {"27 1/2", "28", "28 3/4", "30", "30 1/2", "31 1/2", "32", ""}, false},
};

QLabel* makeCell(int number, const QString& text, int width, bool bold, bool navy, Qt::Alignment alignment,
                 QWidget* parent)
{
    auto* cell = new QLabel(text, parent);
    cell->setObjectName(QStringLiteral("Panel%1").arg(number));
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
        f.setPixelSize(f.pixelSize() - 1);
        cell->setFont(f);
    }
    if (navy) SetTextColour(cell, colours::navy);
    if (text.isEmpty()) cell->setAccessibleName(QStringLiteral("vacío"));
    return cell;
}

}  // namespace

TFZapatos::TFZapatos(QWidget* owner) : ToolDialog(owner, Placement::ByToolkit)
{
    setObjectName(QStringLiteral("FZapatos"));
    setWindowTitle(QStringLiteral("Medida de zapatos"));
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
                table->addWidget(cell, gridRow, c + 1);
            }
        }
    };
    addBlock(kFirstBlock, 4);
    table->setRowMinimumHeight(gridRow++, 8);
    addBlock(kSecondBlock, 3);

    BitBtn1 = makeBackButton();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(frame, 0, Qt::AlignHCenter);
    outer->addStretch();
    outer->addLayout(bottom);
    setFixedSize(670, 263);
    BitBtn1->setFocus();
}

QLabel* TFZapatos::panel(int n) const { return findChild<QLabel*>(QStringLiteral("Panel%1").arg(n)); }

}  // namespace tolvex
