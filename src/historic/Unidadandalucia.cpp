/*
 * Builds a tabbed window of eleven conversion sets and keeps the base fields and grid of a set in
 * step. A key first marks the source of the edit: startEdit records the selected cell in
 * EditedCell, or none when a base field has the focus, and reopens the set for one update. A
 * changed cell is converted and written to the first base field, whose change handler fills the
 * other cells; typing in a base field enters at that same handler. Set 1 works with
 * MetreFieldTyped and base_[1], the other sets with SetPropagating.
 */
#include "Unidadandalucia.h"

#include "andalucia_pages.h"
#include "andalucia_rules.h"
#include "historic_widgets.h"

#include "core/cell_grid.h"
#include "core/widgets.h"
#include "core/extended.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvex {

using andalucia::Set;

namespace {

// A tab page that tells when it is shown.
class ShownPage : public QWidget {
public:
    explicit ShownPage(const QString& name) { setObjectName(name); }
    std::function<void()> onShown;

protected:
    // A spontaneous show comes from the window system, as when a minimised window is restored. It
    // must not call onShown, because the handlers reset their sets through FillPage and the user's
    // figures would be lost.
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (!event->spontaneous() && onShown) onShown();
    }
};

QString local(const std::string& s) { return QString::fromStdString(s); }

QString zeroWithSixDecimals() { return QStringLiteral("0") + QLatin1Char(DecimalSeparator()) + QStringLiteral("000000"); }

QLabel* footnote(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TFormAndalucia::TFormAndalucia(QWidget* owner) : ConverterWindow(owner)
{
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);
    outer->insertWidget(0, MakeBanner(QStringLiteral("Panel1"),
                                      QStringLiteral("MEDIDAS ANTIGUAS DE ANDALUCÍA  (Procedentes del sistema de medidas "
                                                     "llamado de Castilla)"),
                                      this));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Páginas de medidas"));
    outer->insertWidget(1, PageControl1, 1);

    QStringList provinces;
    for (const char* p : andalucia::Provinces()) provinces << QString::fromUtf8(p);

    // One set: its base fields (caption above each) in a row, its grid below.
    std::vector<QVBoxLayout*> setColumns;
    auto addSet = [&](int number, QBoxLayout* into) {
        const Set& set = andalucia::SetNumber(number);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* fields = new QHBoxLayout;
        for (const auto& b : set.bases) {
            QLabel* label = nullptr;
            NumericEdit* edit = addUnitField(b.field, QString::fromUtf8(b.caption), colours::navy, nullptr, 0, 0, &label);
            edit->setFixedWidth(110);
            auto* box = new QVBoxLayout;
            box->setSpacing(1);
            box->addWidget(label);
            box->addWidget(edit);
            fields->addLayout(box);
        }
        fields->addStretch();
        column->addLayout(fields);

        QStringList names;
        QList<int> widths;
        for (const auto& c : set.columns) {
            names << QString::fromUtf8(c.name);
            widths << (number == 3 && names.size() == 2 ? 75 : 70);
        }
        // Sets 2, 3 and 5 have no name column. They stand to the right of set 1 or 4 on the same
        // page and rely on its row names, so the grids of a page must keep the same province order
        // and row height.
        auto* grid = new CellGrid(QStringLiteral("StringGrid%1").arg(number), names,
                                  set.nameColumn ? provinces : QStringList(), andalucia::kProvinceCount, this);
        QFont font = DesignFont();
        font.setPixelSize(12);
        grid->setFont(font);
        grid->setCellSizes(widths, 70, 20);
        grid->setAccessibleName(QString::fromUtf8(set.gridName));
        // The handlers keep a reference to the set after addSet returns. That holds because
        // SetNumber returns an element of a static vector that lives until the program ends.
        grid->onKeyPress = [this, &set](CellGrid*, char16_t key) { return GridKeyPress(set, key); };
        grid->onKeyDown = [this, &set](CellGrid*, QKeyEvent* e) {
            if (e->key() == Qt::Key_Delete) startEdit(set);
        };
        grid->onCellEdited = [this, &set](CellGrid*, int row, int col, const QString& text) {
            // readNumber throws on text that is not a number. Catching it here keeps the exception
            // from travelling out through the grid and Qt's event loop.
            try {
                CellEdited(set, row, col, text);
            } catch (const std::exception& e) {
                ReportError(QString::fromUtf8(e.what()));
            }
        };
        grids_[static_cast<size_t>(number)] = grid;
        column->addWidget(grid);
        into->addLayout(column);
        setColumns.push_back(column);
        return column;
    };
    auto setsPage = [&](const QString& name) {
        auto* page = new ShownPage(name);
        auto* row = new QHBoxLayout(page);
        row->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        return std::pair{page, row};
    };

    // "Principales", with its two inner pages.
    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setAccessibleName(QStringLiteral("Páginas principales"));
    {
        auto [page, row] = setsPage(QLatin1String(andalucia::kLengthWeightCapacityPage.sheet));
        addSet(1, row);
        addSet(2, row);
        QVBoxLayout* third = addSet(3, row);
        third->addWidget(footnote(QStringLiteral("Label6"), QStringLiteral("(1) También llamada Arroba"), page));
        row->addStretch();
        PageControl2->addTab(page, QString::fromUtf8(andalucia::kLengthWeightCapacityPage.title));
    }
    {
        auto [page, row] = setsPage(QLatin1String(andalucia::kSurfaceVolumePage.sheet));
        QVBoxLayout* fourth = addSet(4, row);
        fourth->addWidget(footnote(QStringLiteral("Label9"), QStringLiteral("(1) Unidad de regadío"), page));
        addSet(5, row);
        row->addStretch();
        // Both sets start again at one unit whenever this page is shown. The page of sets 1 to 3
        // has no such handler and keeps its figures.
        page->onShown = [this] {
            FillPage(andalucia::SetNumber(4));
            FillPage(andalucia::SetNumber(5));
        };
        PageControl2->addTab(page, QString::fromUtf8(andalucia::kSurfaceVolumePage.title));
    }
    auto* principal = new QWidget;
    principal->setObjectName(QLatin1String(andalucia::kPrincipalPage.sheet));
    auto* principalLayout = new QVBoxLayout(principal);
    principalLayout->setContentsMargins(2, 2, 2, 2);
    principalLayout->addWidget(PageControl2);
    PageControl1->addTab(principal, QString::fromUtf8(andalucia::kPrincipalPage.title));

    // One page a set for the other six.
    for (const andalucia::SetPage& s : andalucia::kSetPages) {
        auto [page, row] = setsPage(QLatin1String(s.tab.sheet));
        addSet(s.set, row);
        if (s.set == 11) {
            SpeedButton1 = MakePictureButton(QStringLiteral("SpeedButton1"), QStringLiteral("Aclaración"), page);
            connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
            row->addWidget(SpeedButton1, 0, Qt::AlignVCenter);
        }
        row->addStretch();
        const int number = s.set;
        page->onShown = [this, number] { FillPage(andalucia::SetNumber(number)); };
        PageControl1->addTab(page, QString::fromUtf8(s.tab.title));
    }

    // Added last, so that the footnotes under sets 3 and 4 come before the stretch and stay
    // against their grids.
    for (QVBoxLayout* column : setColumns) column->addStretch();

    // The source of the data and the way back.
    auto* panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* bottom = new QHBoxLayout(panel2);
    bottom->setContentsMargins(8, 2, 8, 2);
    bottom->addWidget(footnote(QStringLiteral("Label1"),
                               QStringLiteral("Datos publicados por la Dirección General del Instituto Geográfico y "
                                              "Estadístico. Año 1938"),
                               panel2));
    bottom->addStretch();
    auto* back = new QPushButton(QStringLiteral("Volver"), panel2);
    back->setObjectName(QStringLiteral("BitBtn1"));
    // Enter confirms a cell or a field; it does not close the window.
    back->setAutoDefault(false);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(back);
    outer->addWidget(panel2);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->setAccessibleName(QStringLiteral("Barra de estado"));
    outer->addWidget(status);

    // Sets 1 to 3 are filled once; the others again each time their page is shown.
    for (int s = 1; s <= 11; ++s) FillPage(andalucia::SetNumber(s));
    // FillPage leaves the flag of its set up. Lowering the flags lets a first change in set 2 or 3
    // propagate even if no key has gone through startEdit.
    SetPropagating.fill(false);
    MetreFieldTyped = false;
    EditedCell = {};

    setWindowTitle(QString::fromUtf8(Title));
    setFixedSize(714, 472);
    setActiveEdit(field(1));
    // The window opens ready for typing, with the focus in its first field.
    field(1)->setFocus();
}

CellGrid* TFormAndalucia::grid(int set) const
{
    return set >= 1 && set <= 11 ? grids_[static_cast<size_t>(set)] : nullptr;
}

bool TFormAndalucia::isEditedCell(int set, int row, int column) const
{
    return EditedCell.set == set && EditedCell.row == row && EditedCell.column == column;
}

// Text that does not parse ends the update with an exception. The callers read the number before
// they write any result, so nothing is left half converted.
double TFormAndalucia::readNumber(const QString& text) const
{
    const ConvertResult r = ReadText(text);
    if (!r.ok()) throw ConversionFailure(("\"" + text + "\" no es un número válido.").toStdString());
    return r.value;
}

// A key in a set's fields or grid starts a new edit of that set.
void TFormAndalucia::startEdit(const Set& set)
{
    // False means that the grid of set 1 is the source. The first metre field does not come
    // through here: keyDown and keyPress raise the flag for it themselves.
    if (set.number == 1) MetreFieldTyped = false;
    else SetPropagating[static_cast<size_t>(set.number)] = false;
    EditedCell = {};
    // With the focus in a base field no cell needs protecting, so EditedCell stays empty.
    // Otherwise the selected cell is recorded, and writeCells leaves it alone while the user types
    // in it.
    for (const auto& b : set.bases)
        if (hasKeyboardFocus(field(b.field))) return;
    CellGrid* g = grid(set.number);
    EditedCell = {set.number, g->selectedRow(), g->selectedColumn()};
}

// Serves the grids and also base fields 2 and up. The text to judge comes from the focused base
// field or from the cell that startEdit has just recorded, so startEdit must run first.
char16_t TFormAndalucia::GridKeyPress(const Set& set, char16_t key)
{
    startEdit(set);
    QString text;
    for (const auto& b : set.bases)
        if (hasKeyboardFocus(field(b.field))) text = field(b.field)->text();
    if (EditedCell.set != 0) text = grid(set.number)->cellText(EditedCell.row, EditedCell.column);
    return andalucia::GridKeyFilter(key, ToNumericText(text), DecimalSeparator());
}

// Keys that type a character mark their edit in keyPress; Delete is marked here. The mark must
// come before the text changes, or BaseChange finds SetPropagating still up from the last update
// and ignores the deletion.
void TFormAndalucia::keyDown(NumericEdit* f, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete) return;
    if (f->number() == 1) {
        EditedCell = {};
        MetreFieldTyped = true;
    } else if (const Set* set = andalucia::SetOfField(f->number())) {
        startEdit(*set);
    }
}

char16_t TFormAndalucia::keyPress(NumericEdit* f, char16_t key)
{
    if (f->number() == 1) {
        EditedCell = {};
        MetreFieldTyped = true;
        return FilterKeyOf(f, key);
    }
    const Set* set = andalucia::SetOfField(f->number());
    return set ? GridKeyPress(*set, key) : 0;
}

void TFormAndalucia::change(NumericEdit* f)
{
    if (f->number() == 1) {
        Edit1Change();
        return;
    }
    if (const Set* set = andalucia::SetOfField(f->number())) BaseChange(*set, f);
}

void TFormAndalucia::Edit1Change()
{
    NumericEdit* edit1 = field(1);
    const QString text = edit1->text();
    if (text.isEmpty() || text == QLatin1String("-")) return;
    if (MetreFieldTyped) base_[1] = readNumber(text);
    if (base_[1] > OverflowLimit) {
        writeText(edit1, zeroWithSixDecimals());
        return;
    }
    writeCells(andalucia::SetNumber(1), base_[1]);
}

// Runs once per edit. The flag goes up at the first change and stays up until startEdit lowers it,
// so the writes to base fields below, which come back here through change, return at once.
void TFormAndalucia::BaseChange(const Set& set, NumericEdit* changed)
{
    bool& propagating = SetPropagating[static_cast<size_t>(set.number)];
    if (propagating) return;
    propagating = true;
    const QString text = changed->text();
    if (text.isEmpty() || text == QLatin1String("-")) return;
    const double v = readNumber(text);
    if (v > OverflowLimit) {
        writeText(changed, QStringLiteral("0"));
        return;
    }
    const char sep = DecimalSeparator();
    double base = v;
    if (set.bases.size() > 1) {
        // Linked fields: the changed one gives the base, the others follow in order.
        for (const auto& b : set.bases)
            if (b.field == changed->number()) base = andalucia::BaseFromField(v, b);
        // The changed field is skipped so that the user's own text is left alone. In set 6, 250
        // typed as centimetres gives a base of 250 × 0.01 = 2.5 m; the metre field then gets 2.5
        // and the millimetre field 2500.
        for (const auto& b : set.bases) {
            if (b.field == changed->number()) continue;
            writeText(field(b.field), local(andalucia::LinkedText(andalucia::FieldFromBase(base, b), sep)));
        }
    } else if (set.number >= 8 && !hasKeyboardFocus(changed)) {
        // The change came from a cell: the base field shows six decimals at most.
        writeText(changed, local(andalucia::LinkedText(base, sep)));
    }
    base_[static_cast<size_t>(set.number)] = base;
    writeCells(set, base);
}

// Every cell but the undefined ones and the one being edited shows the base in its
// unit. The texts are all made before any is written, so a failure leaves the grid
// as it was.
void TFormAndalucia::writeCells(const Set& set, double base)
{
    const char sep = DecimalSeparator();
    CellGrid* g = grid(set.number);
    std::vector<std::tuple<int, int, QString>> texts;
    for (int c = 0; c < static_cast<int>(set.columns.size()); ++c) {
        const auto& column = set.columns[static_cast<size_t>(c)];
        for (int r = 0; r < andalucia::kProvinceCount; ++r) {
            // An undefined unit has size 0, so it must be skipped before SetCellText divides by
            // it. Its cell keeps the empty text that FillPage gave it.
            if (!andalucia::Defined(column, r) || isEditedCell(set.number, r, c)) continue;
            texts.emplace_back(r, c, local(andalucia::SetCellText(set, c, r, base, sep)));
        }
    }
    for (const auto& [r, c, t] : texts) g->setCellText(r, c, t);
}

void TFormAndalucia::CellEdited(const Set& set, int row, int column, const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("-")) return;
    CellGrid* g = grid(set.number);
    const auto& unit = set.columns[static_cast<size_t>(column)];
    if (!andalucia::Defined(unit, row)) {
        const QString text = QString::fromStdString(andalucia::UndefinedUnitText(set.number, row));
        // The column's own name is "Tahulla (1)", with its footnote mark, so set 4 gives the box a
        // title without it.
        if (set.number == 4) {
            ShowOwnedBox(this, QStringLiteral("Tahulla"), text, MessageIcon::Information);
        } else {
            ShowOwnedBox(this, QString::fromUtf8(unit.name), text, MessageIcon::None);
        }
        g->setCellText(row, column, QString());
        return;
    }
    // When the metre field is the source, or this edit has already been propagated, a cell must
    // not feed back into the base.
    if (set.number == 1 ? MetreFieldTyped : SetPropagating[static_cast<size_t>(set.number)]) return;

    const double base = andalucia::BaseFromCell(readNumber(text), unit, row);
    NumericEdit* baseField = field(set.bases.front().field);
    // Past the limit the base field goes to zero. Sets 9 to 11 also explain why in a box, zero the
    // cell and move the focus to the base field.
    if (base > OverflowLimit) {
        if (set.number <= 2) {
            writeText(baseField, zeroWithSixDecimals());
        } else if (set.number <= 8) {
            writeText(baseField, QStringLiteral("0"));
        } else {
            ShowOwnedBox(this, QStringLiteral("Oh!"), QString::fromUtf8(andalucia::kBeyondLimitText),
                         MessageIcon::None);
            g->setCellText(row, column, QStringLiteral("0"));
            baseField->setFocus();
            writeText(baseField, QStringLiteral("0"));
        }
        return;
    }
    // Stored before the write, because Edit1Change runs during writeText and takes base_[1], not
    // the text.
    if (set.number == 1) base_[1] = base;
    writeText(baseField, local(andalucia::BaseTextFromCell(set.number, base, DecimalSeparator())));
    // Cleared after the write, since writeCells runs inside it and needs EditedCell to spare the
    // cell in use. Set 1 keeps its mark until the next edit.
    if (set.number != 1) EditedCell = {};
}

// Showing a page resets its set to one base unit.
void TFormAndalucia::FillPage(const Set& set)
{
    const char sep = DecimalSeparator();
    // Keeps BaseChange quiet while the base fields get their initial texts. The flag is left up
    // for the next startEdit to lower.
    SetPropagating[static_cast<size_t>(set.number)] = true;
    // Set 1 does not look at that flag. With MetreFieldTyped lowered, Edit1Change uses the 1.0
    // stored in base_[1]; the former value is put back after the write.
    const bool typed = MetreFieldTyped;
    MetreFieldTyped = false;
    base_[static_cast<size_t>(set.number)] = 1.0;
    for (const auto& b : set.bases) writeText(field(b.field), QString::fromUtf8(b.initialText));
    MetreFieldTyped = typed;
    CellGrid* g = grid(set.number);
    // Written after the base fields, so that these texts, rounded to pageDecimals, replace what
    // Edit1Change puts in the grid of set 1.
    for (int c = 0; c < static_cast<int>(set.columns.size()); ++c)
        for (int r = 0; r < andalucia::kProvinceCount; ++r)
            g->setCellText(r, c, local(andalucia::PageCellText(set.columns[static_cast<size_t>(c)], r, sep)));
}

void TFormAndalucia::SpeedButton1Click()
{
    ShowOwnedBox(this, QStringLiteral("Aclaración"), QString::fromUtf8(andalucia::LandHelpText()),
                 MessageIcon::Information);
}

}  // namespace tolvex
