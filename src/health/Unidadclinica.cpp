/*
 * Shows a table of clinical components in Spanish and English and converts the selected one
 * between its common and SI units. Selecting a row looks the component up by its English name and
 * fills the units and both value fields; typing in one field rewrites the other with that
 * component's factor. Sorting rewrites the cells of the same rows and then finds the former
 * selection again, with sorting_ set so that the moving selection does not reset the values. The
 * busy flags and the focus test keep the two fields from converting back and forth. The tooltip
 * palette, shared by the whole application, is changed for the warning and put back when the
 * window closes.
 */
#include "Unidadclinica.h"

#include "clinic_widgets.h"

#include "core/number_rules.h"
#include "core/services.h"
#include "core/widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <stdexcept>

namespace tolvex {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr int kColumnWidths[2] = {224, 218};

const QString kWarning = QStringLiteral(
    "Como con cualquier otro software, verifique los datos\ny los resultados de los procesos antes de aplicarlos;\nen "
    "particular si se trata de cuestiones de salud.");

const QColor kWarningTipBackground{193, 193, 255};

}  // namespace

// Gives access to one header caption of the grid by column. It only borrows the grid pointer, so
// it must not be used after the grid is gone.
TCellObject::TCellObject(QTableWidget* g, int k, int c, int r) : grid(g), kind(k), column(c), row(r) {}

QString TCellObject::text() const
{
    const QTableWidgetItem* item = grid->horizontalHeaderItem(column);
    return item ? item->text() : QString();
}

// A header section may have no item yet; then one is created, and the grid takes ownership of it.
void TCellObject::setText(const QString& text)
{
    if (QTableWidgetItem* item = grid->horizontalHeaderItem(column)) item->setText(text);
    else grid->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

TFormClinic::TFormClinic(QWidget* owner) : ConverterWindow(owner)
{
    setObjectName(QStringLiteral("FormClinic"));
    setWindowTitle(QString::fromUtf8(Title));
    // Saved before anything here can change the palette; restoreToolTips puts this copy back.
    savedToolTipPalette_ = QToolTip::palette();

    StringGrid1 = new QTableWidget(static_cast<int>(health::kAnalyteCount), 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Componentes"));
    header_ = new ClinicHeader(this);
    // The replacement header is installed first, so the captions and the resize settings that
    // follow apply to it.
    StringGrid1->setHorizontalHeader(header_);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Componente"), QStringLiteral("Component")});
    header_->setSectionResizeMode(QHeaderView::Fixed);
    header_->setSectionsClickable(false);
    header_->setSectionsMovable(false);
    header_->setHighlightSections(false);
    header_->setFixedHeight(kClinicRowHeight);
    header_->setStretchLastSection(false);
    for (int c = 0; c < 2; ++c) StringGrid1->setColumnWidth(c, kColumnWidths[c]);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kClinicRowHeight);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control in the tab order instead of moving from cell to
    // cell.
    StringGrid1->setTabKeyNavigation(false);
    StringGrid1->setWordWrap(false);
    StringGrid1->setShowGrid(true);
    StringGrid1->setItemDelegate(new ClinicCellDelegate(StringGrid1));
    // The width is the sum of its parts: 224 + 218 for the columns, the scroll bar, which is
    // always visible, both frame edges and one pixel more. A changed column width therefore
    // carries through to the table's size.
    StringGrid1->setFixedWidth(kColumnWidths[0] + kColumnWidths[1] + StringGrid1->verticalScrollBar()->sizeHint().width() +
                               2 * StringGrid1->frameWidth() + 1);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral("1-antitripsina"));
    SetCaption(Label1, nullptr, QString(), colours::navy);

    // The caption label comes back through the last argument, so Label2 and Label4 can be named
    // only after these calls.
    Edit1 = addUnitField(1, QStringLiteral("Unidad Común"), colours::black, nullptr, 0, 0, &Label2);
    Edit2 = addUnitField(2, QStringLiteral("Unidad SI"), colours::black, nullptr, 0, 0, &Label4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Edit1->setText(QStringLiteral("1"));
    Edit2->setText(DisplayText(0.184, Plain));
    for (NumericEdit* e : {Edit1, Edit2}) {
        e->setMinimumWidth(0);
        e->setFixedWidth(104);
    }
    Label3 = new QLabel(QStringLiteral("mg/dL"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label5 = new QLabel(QStringLiteral("µmol/L"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel* unit : {Label3, Label5}) {
        unit->setTextFormat(Qt::PlainText);
        unit->setWordWrap(true);
        unit->setMinimumWidth(60);
    }

    Label6 = new QLabel(QStringLiteral("Advertencia"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setTextFormat(Qt::PlainText);
    SetTextColour(Label6, colours::blue);
    QFont underlined = Label6->font();
    underlined.setUnderline(true);
    Label6->setFont(underlined);
    Label6->setCursor(Qt::WhatsThisCursor);
    // Without tracking, the label would receive mouse moves only while a button is held, and the
    // warning would not appear on a mere hover.
    Label6->setMouseTracking(true);
    Label6->setAccessibleDescription(kWarning);
    Label6->installEventFilter(this);

    BitBtn1 = makeBackButton();

    auto* values = new QVBoxLayout;
    values->setSpacing(4);
    values->addWidget(Label1);
    values->addSpacing(12);
    auto addValueRow = [values](QLabel* caption, NumericEdit* edit, QLabel* unit) {
        values->addWidget(caption);
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 0, Qt::AlignTop);
        row->addWidget(unit, 1);
        values->addLayout(row);
        values->addSpacing(10);
    };
    addValueRow(Label2, Edit1, Label3);
    addValueRow(Label4, Edit2, Label5);
    values->addStretch(1);
    values->addWidget(Label6, 0, Qt::AlignLeft);
    values->addSpacing(8);
    values->addWidget(BitBtn1, 0, Qt::AlignRight);

    auto* body = new QHBoxLayout;
    body->addWidget(StringGrid1);
    body->addSpacing(6);
    body->addLayout(values, 1);
    // The cast relies on the base window having already installed a vertical box layout.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addLayout(body, 1);
    setFixedSize(681, 386);

    // Names, the header cell objects and the dictionary, then the list sorted by
    // Spanish name with its first row selected.
    for (const health::Analyte& a : health::AnalyteTable) {
        SpanishNames << qs(a.spanish);
        EnglishNames << qs(a.english);
        SpanishToEnglish.insert(qs(a.spanish), qs(a.english));
    }
    for (int c = 0; c < 2; ++c) {
        cellObjects_[static_cast<size_t>(c)] = std::make_unique<TCellObject>(StringGrid1, 2, c, 0);
        sortButtons_[static_cast<size_t>(c)] = new SortButton(this, c, header_->viewport());
    }
    sortButtons_[0]->setAccessibleName(QStringLiteral("Ordenar por Componente"));
    sortButtons_[1]->setAccessibleName(QStringLiteral("Ordenar por Component"));
    header_->placeButtons(sortButtons_);

    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Rewriting the rows moves the selection although the component stays the same.
                // Skipping those signals keeps a value the user has typed from being replaced by
                // 1.
                if (!sorting_ && current.isValid()) StringGrid1SelectCell(current.row());
            });
    // Nothing is selected during this first sort, so the next call makes row 0 current and its
    // signal fills the fields.
    SortBySpanish();
    StringGrid1->setCurrentCell(0, 0);

    setTabOrder(StringGrid1, sortButtons_[0]);
    setTabOrder(sortButtons_[0], sortButtons_[1]);
    setTabOrder(sortButtons_[1], Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
    StringGrid1->setFocus();
}

// Child widgets outlive this destructor's body and can still send signals and events, so the
// connection and the filter are removed first. The palette is restored here too, in case the
// window is destroyed without passing through done.
TFormClinic::~TFormClinic()
{
    // Nothing of this window may run while its parts are taken down.
    disconnect(StringGrid1->selectionModel(), nullptr, this, nullptr);
    Label6->removeEventFilter(this);
    restoreToolTips();
}

// A column other than 0 or 1 gives a null pointer, which callers have to check for.
QAbstractButton* TFormClinic::sortButton(int column) const
{
    return column == 0 || column == 1 ? sortButtons_[static_cast<size_t>(column)] : nullptr;
}

TCellObject* TFormClinic::cellObject(int column) const
{
    return column == 0 || column == 1 ? cellObjects_[static_cast<size_t>(column)].get() : nullptr;
}

// Existing items are reused and only missing ones created, so repeated sorting does not replace
// the cells.
void TFormClinic::writeRow(int row, const QString& spanish, const QString& english)
{
    const QString texts[2] = {spanish, english};
    for (int c = 0; c < 2; ++c) {
        if (QTableWidgetItem* item = StringGrid1->item(row, c)) item->setText(texts[c]);
        else StringGrid1->setItem(row, c, new QTableWidgetItem(texts[c]));
    }
}

// Column 1 holds the English name under either sort order, which makes it the key for lookups and
// for finding the selection again. The result is empty when no row is current.
QString TFormClinic::selectedEnglishName() const
{
    const int row = StringGrid1->currentRow();
    const QTableWidgetItem* item = row >= 0 ? StringGrid1->item(row, 1) : nullptr;
    return item ? item->text() : QString();
}

// Takes the first row with exactly this name. If none matches, the selection stays where it is.
void TFormClinic::selectEnglishName(const QString& english)
{
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        const QTableWidgetItem* item = StringGrid1->item(r, 1);
        if (item && item->text() == english) {
            // Typing in the list looks names up in the column it is sorted by.
            StringGrid1->setCurrentCell(r, SortColumn);
            StringGrid1->scrollToItem(StringGrid1->item(r, SortColumn));
            return;
        }
    }
}

// The selected name is read before any cell is rewritten; afterwards the same row would hold
// another component. SortColumn is set before the selection is restored, because selectEnglishName
// places the current cell in that column.
void TFormClinic::SortBySpanish()
{
    const QString selected = selectedEnglishName();
    collation_.sort(SpanishNames, health::NameColumn::Spanish);
    sorting_ = true;
    for (int r = 0; r < SpanishNames.size(); ++r)
        writeRow(r, SpanishNames[r], SpanishToEnglish.value(SpanishNames[r]));
    SortColumn = 0;
    selectEnglishName(selected);
    sorting_ = false;
}

void TFormClinic::SortByEnglish()
{
    const QString selected = selectedEnglishName();
    collation_.sort(EnglishNames, health::NameColumn::English);
    sorting_ = true;
    for (int r = 0; r < EnglishNames.size(); ++r) {
        // The dictionary has no English key, so the Spanish name comes from the component table. A
        // name not found there leaves the Spanish cell empty.
        const std::optional<size_t> row = health::FindAnalyte(EnglishNames[r].toStdString());
        writeRow(r, row ? qs(health::AnalyteTable[*row].spanish) : QString(), EnglishNames[r]);
    }
    SortColumn = 1;
    selectEnglishName(selected);
    sorting_ = false;
}

void TFormClinic::SortButtonClick(int column)
{
    // A click on the column already sorted by changes nothing; it does not reverse the order.
    if (column == SortColumn) return;
    ButtonPressed = true;
    PressedColumn = column;
    if (column == 1) SortByEnglish();
    else SortBySpanish();
    for (SortButton* b : sortButtons_) b->update();
    StringGrid1->viewport()->update();
}

std::optional<size_t> TFormClinic::FindAnalyte() const
{
    // toStdString yields UTF-8, the encoding that qs reads from the table, so accented names
    // survive the round trip and still match.
    return health::FindAnalyte(selectedEnglishName().toStdString());
}

void TFormClinic::showValue(NumericEdit* target, const QString& text)
{
    writeText(target, text);
    target->setCursorPosition(0);
}

// One common unit equals the factor in SI units, so the fields start as 1 and the factor itself,
// with no conversion call. The first component built into the form, for example, starts as 1 mg/dL
// beside 0.184 µmol/L. Without a matching component the unit labels show dots and a warning
// appears.
void TFormClinic::StringGrid1SelectCell(int row)
{
    const std::optional<size_t> analyte = FindAnalyte();
    if (!analyte) {
        ClearUnitFields();
        Label3->setText(QStringLiteral("..."));
        Label5->setText(QStringLiteral("..."));
        ShowOwnedBox(this, QStringLiteral("Error"),
                     QStringLiteral("Error en la conversión.\nEste componente no tiene una conversión asociada."),
                     MessageIcon::Warning);
        return;
    }
    const health::Analyte& a = health::AnalyteTable[*analyte];
    const QTableWidgetItem* spanish = StringGrid1->item(row, 0);
    Label1->setText(spanish ? spanish->text() : qs(a.spanish));
    showValue(Edit1, QStringLiteral("1"));
    showValue(Edit2, DisplayText(a.factor, Plain));
    Label3->setText(qs(a.conventionalUnit));
    Label5->setText(qs(a.siUnit));
}

// Delete changes the text as well, so it also reopens its field for conversion; the other keys do
// so in keyPress.
void TFormClinic::keyDown(NumericEdit* f, QKeyEvent* event)
{
    ConverterWindow::keyDown(f, event);
    if (event->key() != Qt::Key_Delete) return;
    if (f == Edit1) Edit1Busy = false;
    else if (f == Edit2) Edit2Busy = false;
}

// The flag is cleared before the base class handles the key, so the text change that results finds
// the field ready to convert.
char16_t TFormClinic::keyPress(NumericEdit* f, char16_t key)
{
    if (f == Edit1) Edit1Busy = false;
    else if (f == Edit2) Edit2Busy = false;
    return ConverterWindow::keyPress(f, key);
}

void TFormClinic::change(NumericEdit* f)
{
    if (f == Edit1) Edit1Change();
    else if (f == Edit2) Edit2Change();
}

void TFormClinic::Edit1Change() { convert(Edit1, Edit1Busy, Edit2, true); }

void TFormClinic::Edit2Change() { convert(Edit2, Edit2Busy, Edit1, false); }

// The field's busy flag stays set until the next key in it, so that a value that
// the other field writes does not convert back.
void TFormClinic::convert(NumericEdit* from, bool& busy, NumericEdit* to, bool toSi)
{
    // One key allows one conversion. The flag is raised before the checks below, so a change that
    // they turn down uses it up too, and the field waits for its next key.
    if (busy) return;
    busy = true;
    if (!Checked(from)) return;
    // A value written by the program arrives in a field without the focus and stops here, even if
    // that field's flag was clear.
    if (!hasKeyboardFocus(from)) return;
    try {
        const std::optional<size_t> analyte = FindAnalyte();
        // Thrown to reach the handler below, which reports a missing component in the same way as
        // any other failure.
        if (!analyte) throw std::runtime_error("Este componente no tiene una conversión asociada.");
        const double factor = health::AnalyteTable[*analyte].factor;
        const ConvertResult r = ReadField(from);
        // The message quotes at most 100 characters, so a very long entry cannot swell the box.
        // The copy is taken before a failure clears the fields.
        const QString shown = from->text().left(100);
        switch (r.status) {
        case ConvertStatus::NotANumber:
            conversionFailure(QStringLiteral("Error de conversión"),
                              shown + (toSi ? QStringLiteral("No es un número válido.")
                                            : QStringLiteral(" no es un número válido.")));
            return;
        case ConvertStatus::OutOfRange:
            conversionFailure(QStringLiteral("Error de conversión"), shown + QStringLiteral("\nNo es un número válido."));
            return;
        case ConvertStatus::Ok:
            break;
        }
        // The direction depends on which field was typed in; both use the same factor of the
        // selected component.
        const double value = toSi ? health::ConventionalToSi(r.value, factor) : health::SiToConventional(r.value, factor);
        showValue(to, DisplayText(value, Plain));
    } catch (const std::exception& e) {
        conversionFailure(QStringLiteral("Mensaje de Windows:"), QString::fromUtf8(e.what()));
    }
}

void TFormClinic::conversionFailure(const QString& caption, const QString& text)
{
    ShowOwnedBox(this, caption, text, MessageIcon::Warning);
    ClearUnitFields();
}

bool TFormClinic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label6 && (event->type() == QEvent::MouseMove || event->type() == QEvent::ToolTip)) {
        Label6MouseMove();
        // A mouse move still goes on to the label, but the tooltip event is consumed, because the
        // tip has already been shown and Qt would otherwise handle it again.
        return event->type() == QEvent::ToolTip;
    }
    return ConverterWindow::eventFilter(watched, event);
}

void TFormClinic::Label6MouseMove()
{
    Label6->setToolTip(kWarning);
    // Mouse moves arrive in quick succession, so the palette is changed only on the first. The
    // flag also tells restoreToolTips that there is something to undo.
    if (!toolTipsChanged_) {
        QPalette p = QToolTip::palette();
        p.setColor(QPalette::ToolTipBase, kWarningTipBackground);
        p.setColor(QPalette::Window, kWarningTipBackground);
        QToolTip::setPalette(p);
        toolTipsChanged_ = true;
    }
    // At once, and for as long as the pointer stays on the label.
    constexpr int kOneDay = 24 * 60 * 60 * 1000;
    // The label's rectangle makes Qt hide the tip once the pointer leaves it, so the duration of
    // one day, 86,400,000 ms, is only an upper limit.
    QToolTip::showText(Label6->mapToGlobal(QPoint(0, Label6->height() + 2)), kWarning, Label6, Label6->rect(), kOneDay);
}

// Both done and the destructor call this; the flag makes the second call do nothing.
void TFormClinic::restoreToolTips()
{
    if (!toolTipsChanged_) return;
    QToolTip::hideText();
    QToolTip::setPalette(savedToolTipPalette_);
    toolTipsChanged_ = false;
}

// The shared palette is restored before the base class closes the window, so tips elsewhere in the
// application do not keep the warning's colour.
void TFormClinic::done(int result)
{
    restoreToolTips();
    ConverterWindow::done(result);
}

}  // namespace tolvex
