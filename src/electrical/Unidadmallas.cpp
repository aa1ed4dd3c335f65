/*
 * Builds a fixed-size dialog with one list of bar spacings per side and one list of diameters, and
 * shows three computed figures in read-only fields. The lists are filled straight from
 * MeshSpacings and MeshDiameters, so a row number is also a position in those arrays. Control runs
 * from a list signal to ListBox1Click, which reads all three rows, calls ComputeMesh and writes
 * the formatted results. The constructor leaves the lists without a chosen row; firstShown,
 * through FormShow, selects the first rows and so produces the first figures.
 */
#include "Unidadmallas.h"

#include "core/services.h"
#include "core/widgets.h"
#include "electrical/mesh_rules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace tolvex {

using electrical::MeshDiameters;
using electrical::MeshSpacings;

namespace {

// The list never scrolls, so its height has to hold every row: N rows of 16 pixels plus 4, which
// gives 84 for the five spacings and 116 for the seven diameters. Items keep the order of the
// array, because the click handler uses the row as an index into it.
template <size_t N>
QListWidget* makeList(const QString& name, const std::array<int, N>& items, const QString& accessibleName,
                      QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setFont(ToolDialog::pixelFont(13));
    list->setUniformItemSizes(true);
    for (int value : items) {
        // Passing the list to the item's constructor appends the item and gives the list its
        // ownership.
        auto* item = new QListWidgetItem(QString::number(value), list);
        item->setSizeHint(QSize(0, 16));
    }
    list->setFixedSize(48, static_cast<int>(N) * 16 + 4);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// The field borrows the tooltip colours for its background and text. They are read once, at
// creation, so a later change of the tooltip palette does not reach it.
QLineEdit* makeResult(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAccessibleName(accessibleName);
    edit->setFont(ToolDialog::pixelFont(13));
    edit->setFixedWidth(90);
    FitTextToField(edit);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    edit->setPalette(p);
    return edit;
}

}  // namespace

TFormMallas::TFormMallas(QWidget* owner) : ToolDialog(owner)
{
    setObjectName(QStringLiteral("FormMallas"));
    setWindowTitle(QString::fromUtf8(Title));

    Panel1 = makeLabel(QStringLiteral("Panel1"), QStringLiteral("MALLA TEÓRICA."), this);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setFont(pixelFont(14, true));
    Panel1->setMinimumHeight(24);
    Panel3 = makeLabel(QStringLiteral("Panel3"),
                       QStringLiteral("Peso por metro cuadrado y sección de acero por metro lineal de las diferentes "
                                      "mallas teóricas"),
                       this);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setWordWrap(true);

    // Side A, diameters, side B.
    Label1 = new QGroupBox(QStringLiteral("Lado A:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("d (cm)"), Label1);
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Sección (cm²/m)"), Label1);
    ListBox1 = makeList(QStringLiteral("ListBox1"), MeshSpacings, QStringLiteral("Lado A: d (cm)"), Label1);
    Edit1 = makeResult(QStringLiteral("Edit1"), QStringLiteral("Lado A: Sección (cm²/m)"), Label1);

    Label8 = new QGroupBox(QStringLiteral("Diámetros:"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("φ1 = φ2"), Label8);
    Label7->setFont(pixelFont(14));
    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("(mm)"), Label8);
    ListBox3 = makeList(QStringLiteral("ListBox3"), MeshDiameters, QStringLiteral("Diámetros: φ1 = φ2 (mm)"), Label8);

    Label4 = new QGroupBox(QStringLiteral("Lado B:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("d (cm)"), Label4);
    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Sección (cm²/m)"), Label4);
    ListBox2 = makeList(QStringLiteral("ListBox2"), MeshSpacings, QStringLiteral("Lado B: d (cm)"), Label4);
    Edit2 = makeResult(QStringLiteral("Edit2"), QStringLiteral("Lado B: Sección (cm²/m)"), Label4);

    // Sides A and B share this arrangement: captions in row 0, list and result below. The stretch
    // on the empty row 2 takes the spare height and keeps the controls at the top of the group.
    auto side = [](QGroupBox* group, QLabel* spacing, QLabel* section, QListWidget* list, QLineEdit* result) {
        spacing->setBuddy(list);
        section->setBuddy(result);
        auto* grid = new QGridLayout(group);
        grid->addWidget(spacing, 0, 0);
        grid->addWidget(section, 0, 1);
        grid->addWidget(list, 1, 0, Qt::AlignTop);
        grid->addWidget(result, 1, 1, Qt::AlignTop);
        grid->setRowStretch(2, 1);
    };
    side(Label1, Label2, Label3, ListBox1, Edit1);
    side(Label4, Label5, Label6, ListBox2, Edit2);
    auto* middle = new QGridLayout(Label8);
    Label9->setBuddy(ListBox3);
    middle->addWidget(Label7, 0, 0);
    middle->addWidget(Label9, 0, 1);
    middle->addWidget(ListBox3, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    middle->setRowStretch(2, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("WeightFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    Label10 = makeLabel(QStringLiteral("Label10"), QStringLiteral("Peso ( kg/m² )  = "), bottom);
    Edit3 = makeResult(QStringLiteral("Edit3"), QStringLiteral("Peso ( kg/m² )"), bottom);
    auto* weight = new QHBoxLayout(bottom);
    Label10->setBuddy(Edit3);
    bottom->setAccessibleName(Label10->text());
    weight->addStretch();
    weight->addWidget(Label10);
    weight->addWidget(Edit3);
    weight->addStretch();

    BitBtn1 = makeBackButton();

    auto* groups = new QHBoxLayout;
    groups->addWidget(Label1);
    groups->addWidget(Label8);
    groups->addWidget(Label4);
    auto* last = new QHBoxLayout;
    last->addWidget(bottom, 1);
    last->addSpacing(12);
    last->addWidget(BitBtn1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Panel1);
    outer->addWidget(Panel3);
    outer->addLayout(groups, 1);
    outer->addLayout(last);

    // A click, or a move of the selection by keyboard, computes at once.
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3}) {
        // All three lists lead to the same handler, since the weight depends on every selection.
        // The second connection also recomputes when the current row is clicked again, which
        // changes no row. A click on another row can run the handler twice, with the same result.
        connect(list, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
        connect(list, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    }

    // The keyboard order follows the window from left to right: side A with its section, the
    // diameter, side B with its section, then the weight and the back button.
    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, ListBox3);
    setTabOrder(ListBox3, ListBox2);
    setTabOrder(ListBox2, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, BitBtn1);
    setFixedSize(587, 315);
    ListBox1->setFocus();
}

void TFormMallas::firstShown() { FormShow(); }

// While the first two lists are being set, a list further on can still have no row, and the
// handler then returns without writing. The explicit call at the end fills the fields even if
// every row was already 0 and no signal came. The first figures are for 10 cm, 10 cm and 4 mm:
// sections of 1.257 and a weight of 2.000.
void TFormMallas::FormShow()
{
    for (QListWidget* list : {ListBox1, ListBox2, ListBox3}) list->setCurrentRow(0);
    ListBox1Click();
}

// The spacings go to ComputeMesh as values but the diameter goes as a row number, because that
// position selects both the diameter and the weight of its bar. The decimal separator is asked for
// on each run, so a changed setting shows at the next selection.
void TFormMallas::ListBox1Click()
{
    const int a = ListBox1->currentRow();
    const int b = ListBox2->currentRow();
    const int d = ListBox3->currentRow();
    // currentRow is -1 in a list without a selection; this return keeps that from becoming an
    // array index.
    if (a < 0 || b < 0 || d < 0) return;
    const electrical::MeshResult r = electrical::ComputeMesh(MeshSpacings[static_cast<size_t>(a)],
                                                             MeshSpacings[static_cast<size_t>(b)], d);
    const char separator = DecimalSeparator();
    const std::pair<QLineEdit*, double> results[] = {{Edit1, r.sectionA}, {Edit2, r.sectionB}, {Edit3, r.weight}};
    for (const auto& [edit, value] : results) {
        edit->setText(QString::fromStdString(electrical::FormatThreeDecimals(value, separator)));
        // Brings the start of the number into view if the text is wider than the field.
        edit->setCursorPosition(0);
    }
}

}  // namespace tolvex
