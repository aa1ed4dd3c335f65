/*
 * Reads, filters and writes the numbers in the fields of converter windows. A window keeps its
 * fields, captions and values in lists indexed by the same unit number, counted from 1. Keys and
 * text changes enter through the dispatch methods, which run the matching handler; a handler that
 * writes another field sets off that field's handler in turn. A failure on the way waits in
 * pendingFailure_, is rethrown after the nested write and is reported when handlerDepth_ is back
 * at zero.
 */
#include "converter_core.h"

#include "widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex {

ConvertResult ReadField(const QLineEdit* field) { return ReadText(field->text()); }

QString OutOfRangeDescription(const QString& text)
{
    return QStringLiteral("\"") + text + QStringLiteral("\" está fuera del intervalo de los números de coma flotante.");
}

// Text that is no number gives 0.0 with parseFailed set; a number out of range gives no value at
// all but throws. Success leaves parseFailed as it was, so an earlier failure stays marked until a
// caller clears it.
double ParseNumber(const QString& text, bool& parseFailed)
{
    const ConvertResult r = ReadText(text);
    switch (r.status) {
    case ConvertStatus::Ok:
        return r.value;
    case ConvertStatus::NotANumber:
        ShowOwnerlessBox(QStringLiteral("Error de conversión"),
                         QStringLiteral("\"") + text + QStringLiteral("\"\nNo es un número válido.\n"),
                         MessageIcon::Information);
        parseFailed = true;
        return 0.0;
    case ConvertStatus::OutOfRange:
        break;
    }
    const QString description = OutOfRangeDescription(text);
    ShowOwnerlessBox(QStringLiteral("Error de conversión"), description, MessageIcon::Information);
    throw ConversionFailure(description.toStdString());
}

char16_t FilterKeyOrReport(const QLineEdit* field, char16_t key)
{
    try {
        return FilterKeyOf(field, key);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
        return 0;
    }
}

char16_t FilterKeyOf(const QLineEdit* field, char16_t key)
{
    const std::string text = ToNumericText(field->text());
    // The span the key would replace: with "34" selected in "12345", start 2 and length 2; with no
    // selection, the caret's position and length 0.
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int length = field->hasSelectedText() ? static_cast<int>(field->selectedText().size()) : 0;
    const FilterResult r = FilterNumericKey(key, KeyTarget{text, start, length}, DecimalSeparator());
    if (r.outOfRange) {
        ShowOwnerlessBox(QStringLiteral("mmh"),
                         QString::fromStdString(r.rejectedText) + QStringLiteral(" no es un número válido."),
                         MessageIcon::Warning);
    }
    return r.key;
}

void SetCaption(QLabel* label, QWidget* field, const QString& caption, const QColor& colour, bool bold)
{
    // A label that already has a text keeps it; the field's accessible name takes the caption
    // either way.
    if (label->text().isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
    }
    SetTextColour(label, colour);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    if (field) {
        label->setBuddy(field);
        field->setAccessibleName(caption);
    }
}

ConverterWindow::ConverterWindow(QWidget* owner) : ToolDialog(owner)
{
    auto* outer = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(8);
    outer->addLayout(grid_);
}

// The fields are child widgets, destroyed by the base class after this class's own members are
// gone, so the callbacks, which capture this, are cut here first. Numbers that were never added
// leave null entries in fields_.
ConverterWindow::~ConverterWindow()
{
    // Nothing may run on fields that are going away.
    for (NumericEdit* f : fields_) {
        if (!f) continue;
        f->onChange = nullptr;
        f->onKeyDown = nullptr;
        f->onKeyPress = nullptr;
    }
}

NumericEdit* ConverterWindow::field(int number) const
{
    if (number <= 0 || static_cast<size_t>(number) >= fields_.size()) return nullptr;
    return fields_[static_cast<size_t>(number)];
}

double ConverterWindow::value(int number) const
{
    return number > 0 && static_cast<size_t>(number) < values_.size() ? values_[static_cast<size_t>(number)] : 0.0;
}

QLabel* ConverterWindow::caption(int number) const
{
    return number > 0 && static_cast<size_t>(number) < captions_.size() ? captions_[static_cast<size_t>(number)]
                                                                         : nullptr;
}

// Grows the list on demand, so a number can hold a value without having a field. Numbers below 1
// are ignored, and value() reads them as 0.0.
void ConverterWindow::setValue(int number, double v)
{
    if (number <= 0) return;
    if (static_cast<size_t>(number) >= values_.size()) values_.resize(static_cast<size_t>(number) + 1, 0.0);
    values_[static_cast<size_t>(number)] = v;
}

NumericEdit* ConverterWindow::addUnitField(int number, const QString& caption, const QColor& colour, QGridLayout* grid,
                                           int row, int column, QLabel** labelOut)
{
    auto* edit = new NumericEdit(QStringLiteral("Edit%1").arg(number), this);
    // Written before the callbacks are attached below, so this first text sets off no change
    // handler.
    edit->setText(QStringLiteral("0"));
    edit->setMinimumWidth(121);
    auto* label = new QLabel(this);
    SetCaption(label, edit, caption, colour);
    if (grid) {
        // Each unit column takes two grid columns, label then field: unit column 1 uses grid
        // columns 2 and 3.
        grid->addWidget(label, row, 2 * column);
        grid->addWidget(edit, row, 2 * column + 1);
    }
    if (labelOut) *labelOut = label;

    // The number is the index itself, so it must not be negative. Adding 3 first makes four
    // entries, with 0 to 2 null.
    if (static_cast<size_t>(number) >= fields_.size()) {
        fields_.resize(static_cast<size_t>(number) + 1, nullptr);
        captions_.resize(static_cast<size_t>(number) + 1, nullptr);
    }
    fields_[static_cast<size_t>(number)] = edit;
    captions_[static_cast<size_t>(number)] = label;
    setValue(number, 0.0);
    // The first field added is active until number 1 arrives and takes over, whatever the order of
    // adding.
    if (!activeEdit() || number == 1) setActiveEdit(edit);

    edit->onKeyDown = [this](NumericEdit* f, QKeyEvent* e) { dispatchKeyDown(f, e); };
    edit->onKeyPress = [this](NumericEdit* f, char16_t k) { return dispatchKeyPress(f, k); };
    edit->onChange = [this](NumericEdit* f) { dispatchChange(f); };
    return edit;
}

std::vector<NumericEdit*> ConverterWindow::addUnits(const std::vector<UnitPlacement>& units, QGridLayout* grid)
{
    std::vector<NumericEdit*> added;
    added.reserve(units.size());
    for (const UnitPlacement& u : units)
        added.push_back(addUnitField(u.number, u.caption, u.colour, grid ? grid : grid_, u.row, u.column));
    return added;
}

ConverterWindow::AddedFrame ConverterWindow::addUnitFrame(const UnitFrame& frame)
{
    auto* box = new QGroupBox(frame.heading, this);
    if (!frame.accessibleName.isEmpty()) box->setAccessibleName(frame.accessibleName);
    auto* grid = new QGridLayout(box);
    // The frame's column is a plain grid column, not doubled as for unit fields; the units inside
    // count in the box's own grid.
    grid_->addWidget(box, frame.row, frame.column, frame.rowSpan, 1);
    return {grid, addUnits(frame.units, grid)};
}

QPushButton* ConverterWindow::addBackButton()
{
    back_ = makeBackButton(QString());
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(back_);
    // The cast relies on the constructor having installed a QVBoxLayout as the window's layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    return back_;
}

void ConverterWindow::setTabOrderOf(const std::vector<NumericEdit*>& order)
{
    QWidget* previous = nullptr;
    for (NumericEdit* f : order) {
        if (previous) QWidget::setTabOrder(previous, f);
        previous = f;
    }
    // The back button comes last, and only if addBackButton has run before this call.
    if (previous && back_) QWidget::setTabOrder(previous, back_);
}

void ConverterWindow::finishLayout(const QString& caption)
{
    setWindowTitle(caption);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ConverterWindow::keyDown(NumericEdit* f, QKeyEvent*)
{
    setPropagating(false);
    setActiveEdit(f);
}

// After a failure the key is still returned, whereas FilterKeyOrReport returns 0.
char16_t ConverterWindow::keyPress(NumericEdit* f, char16_t key)
{
    try {
        return FilterKeyOf(f, key);
    } catch (const std::exception&) {
        ShowPlainMessage((activeEdit() ? activeEdit()->text() : QString()) + QStringLiteral(" no es un número válido."));
        return key;
    }
}

NumericTextState ConverterWindow::Check(const NumericEdit* f) const
{
    return CheckNumericText(f->numericText(), DecimalSeparator());
}

// True only for a complete number. An empty field empties the other unit fields too; an incomplete
// one leaves them as they are.
bool ConverterWindow::Checked(NumericEdit* f)
{
    switch (Check(f)) {
    case tsEmpty: ClearUnitFields(); return false;
    case tsIncomplete: return false;
    case tsComplete: break;
    }
    return true;
}

// A text that is no number stores 0.0; one out of range throws before setValue, so the old value
// stays.
void ConverterWindow::ReadWithMessage(NumericEdit* f) { setValue(f->number(), ParseNumber(f->text(), ParseFailed)); }

void ConverterWindow::ShowInvalidNumber(NumericEdit* f)
{
    ShowOwnerlessBox(QStringLiteral("Error"), QStringLiteral("\"") + f->text() + QStringLiteral("\"\nNo es un número válido."),
                     MessageIcon::Information);
    f->selectAll();
}

void ConverterWindow::ClearUnitFields() { ClearUnitFields(true); }

void ConverterWindow::ClearUnitFields(bool resetParseFailed)
{
    if (resetParseFailed) setParseFailed(false);
    // The window's unit fields by number; a number that names no field is passed
    // over. Each emptied field's handler runs, and may clear again: the nested runs
    // change only the fields not yet empty.
    for (size_t number = 1; number < fields_.size(); ++number) {
        // If a field's handler fails, writeText throws and the fields after it are not cleared.
        if (NumericEdit* f = fields_[number]) writeText(f, QString());
    }
}

void ConverterWindow::ResetToHundred(NumericEdit* base, const QString& message)
{
    ShowPlainMessage(message);
    setValue(base->number(), 0.0);
    startAgainIn(base, QStringLiteral("100"), 100);
}

// The field is emptied before the digits are posted, so they do not join the old text. They go
// through the key service instead of writeText, as key input to the field.
void ConverterWindow::startAgainIn(NumericEdit* f, const QString& digits, int delayMs)
{
    setActiveEdit(f);
    f->setFocus();
    writeText(f, QString());
    services().keys->post(f, KeypadDigits(digits), delayMs);
}

void ConverterWindow::writeValue(NumericEdit* target, long double v, Display display)
{
    // Narrowing comes first: if it throws, value and text both stay unchanged. The value is stored
    // before the text is written because the write runs the target's change handler, which may
    // read it; the text is made from the stored double, so the two agree.
    const double stored = NarrowChecked(v);
    setValue(target->number(), stored);
    writeText(target, DisplayText(stored, display));
}

void ConverterWindow::writeText(NumericEdit* target, const QString& text)
{
    target->setText(text);
    ShowStartOfText(target);
    // Takes up a failure that the target's own handler left behind during setText, so that the
    // calling handler stops here as well. The exchange empties the slot, leaving it to the next
    // guard outwards to catch and store the failure again.
    if (pendingFailure_) std::rethrow_exception(std::exchange(pendingFailure_, nullptr));
}

bool HasKeyboardFocus(const QWidget* w)
{
    // Asks the window for its focus widget, so the answer can be true while another window is the
    // active one.
    return w && w->isVisible() && w->isEnabled() && w->window()->focusWidget() == w;
}

bool ConverterWindow::hasKeyboardFocus(const QWidget* w) const { return HasKeyboardFocus(w); }

// Every handler runs inside this guard: a failure stops the handler that raised it
// and every handler that set it off, and is reported once when the outermost one
// has stopped. Failures never travel through the toolkit's own code.
void ConverterWindow::dispatchChange(NumericEdit* f)
{
    ++handlerDepth_;
    try {
        change(f);
    } catch (...) {
        // Example: field 1's handler writes field 2, whose handler throws at depth 2. The failure
        // is kept, depth falls to 1 and nothing is reported; writeText rethrows it, the guard of
        // field 1 stores it again, and at depth 0 it is reported once.
        pendingFailure_ = std::current_exception();
    }
    --handlerDepth_;
    finishDispatch();
}

void ConverterWindow::dispatchKeyDown(NumericEdit* f, QKeyEvent* event)
{
    ++handlerDepth_;
    try {
        keyDown(f, event);
    } catch (...) {
        pendingFailure_ = std::current_exception();
    }
    --handlerDepth_;
    finishDispatch();
}

char16_t ConverterWindow::dispatchKeyPress(NumericEdit* f, char16_t key)
{
    // Stays 0 when keyPress throws, so no character is passed on.
    char16_t result = 0;
    ++handlerDepth_;
    try {
        result = keyPress(f, key);
    } catch (...) {
        pendingFailure_ = std::current_exception();
    }
    --handlerDepth_;
    finishDispatch();
    return result;
}

void ConverterWindow::finishDispatch()
{
    if (handlerDepth_ != 0 || !pendingFailure_) return;
    // Taken out of the slot before reporting, so that a handler run while the report is shown does
    // not find this failure and rethrow it.
    const std::exception_ptr failure = std::exchange(pendingFailure_, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Error inesperado."));
    }
}

}  // namespace tolvex
