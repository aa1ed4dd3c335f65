/*
 * Lays out a converter window from its table of units and keeps its fields in step as the user
 * types. A text change enters through change(), which sends the base field to its own handler and
 * other fields to the shared one. The shared path turns the typed value into a base value and
 * writes the base field, whose handler fills the remaining fields from the stored, unrounded
 * values. The base handler sets the propagating flag and does nothing while it stays set, which
 * ends the loop until a key clears it.
 */
#include "shared_handler_converter.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tolvex {

namespace {

// Grid row of a table row, leaving an empty row above each gap.
int gridRow(const std::vector<int>& gaps, int row)
{
    // With gaps {2, 5}, row 1 stays 1, row 2 becomes 3 and row 5 becomes 7, so grid rows 2 and 6
    // are left empty.
    return row + static_cast<int>(std::count_if(gaps.begin(), gaps.end(), [row](int g) { return g <= row; }));
}

void markGaps(QGridLayout* grid, const std::vector<int>& gaps)
{
    for (int g : gaps) grid->setRowMinimumHeight(gridRow(gaps, g) - 1, 10);
}

bool fitsDouble(long double v) { return std::isfinite(static_cast<double>(v)); }

}  // namespace

SharedHandlerConverter::SharedHandlerConverter(QWidget* owner, SharedHandlerSetup setup)
    : ConverterWindow(owner),
      setup_(std::move(setup)),
      stored_(setup_.base, [this](int number) { return value(number); })
{
    QGridLayout* grid = unitGrid();
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(8);

    std::map<int, QGridLayout*> frameGrids;
    for (const SharedFrame& fr : setup_.frames) {
        auto* box = new QGroupBox(fr.title, this);
        box->setToolTip(fr.toolTip);
        box->setAccessibleName(fr.toolTip.isEmpty() ? fr.title.trimmed()
                                                    : fr.title.trimmed() + QStringLiteral(", ") + fr.toolTip);
        auto* inner = new QGridLayout(box);
        inner->setVerticalSpacing(4);
        inner->setHorizontalSpacing(8);
        inner->setContentsMargins(4, 4, 4, 4);
        markGaps(inner, setup_.gapsBeforeRows);
        // Each table column takes two grid columns, so a frame for column 1 covers grid columns 2
        // and 3; the row span of -1 stretches it to the bottom edge.
        grid->addWidget(box, 0, 2 * fr.column, -1, 2);
        frameGrids[fr.column] = inner;
    }
    markGaps(grid, setup_.gapsBeforeRows);

    for (const SharedUnit& u : setup_.units) {
        // A field in a frame stands in the frame's own grid, in its first column.
        const auto frame = frameGrids.find(u.place.column);
        UnitPlacement place = u.place;
        place.row = gridRow(setup_.gapsBeforeRows, u.place.row);
        if (frame != frameGrids.end()) place.column = 0;
        NumericEdit* f = addUnits({place}, frame != frameGrids.end() ? frame->second : grid).front();
        caption(place.number)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setFixedWidth(121);
        if (!u.accessibleName.isEmpty()) f->setAccessibleName(u.accessibleName);
    }
    setActiveEdit(field(1) ? field(1) : baseField());

    addBackButton();
    std::vector<NumericEdit*> order;
    for (int n : setup_.tabOrder) order.push_back(field(n));
    setTabOrderOf(order);

    setWindowTitle(setup_.title);
    setFixedSize(setup_.clientSize);
    // A window whose fields start empty: emptied without running their handlers.
    if (setup_.startsEmpty) {
        for (NumericEdit* f : unitFields()) {
            const QSignalBlocker quiet(f);
            f->clear();
        }
    }
}

std::vector<NumericEdit*> SharedHandlerConverter::unitFields() const
{
    std::vector<NumericEdit*> fields;
    fields.reserve(setup_.units.size());
    for (const SharedUnit& u : setup_.units) fields.push_back(field(u.place.number));
    return fields;
}


int SharedHandlerConverter::tabPosition(const NumericEdit* f) const
{
    const auto it = std::find(setup_.tabOrder.begin(), setup_.tabOrder.end(), f ? f->number() : -1);
    return it == setup_.tabOrder.end() ? -1 : static_cast<int>(it - setup_.tabOrder.begin());
}

const SharedUnit* SharedHandlerConverter::unitOf(const NumericEdit* f) const
{
    for (const SharedUnit& u : setup_.units)
        if (f && u.place.number == f->number() && field(u.place.number) == f) return &u;
    return nullptr;
}

const SharedUnit* SharedHandlerConverter::unitAtTabPosition(int position) const
{
    // The sign is tested before the cast, since -1 from tabPosition() would turn into a huge
    // index.
    if (position < 0 || static_cast<size_t>(position) >= setup_.tabOrder.size()) return nullptr;
    return unitOf(field(setup_.tabOrder[static_cast<size_t>(position)]));
}

void SharedHandlerConverter::keyDown(NumericEdit* f, QKeyEvent* event)
{
    // A key arrives at the field it is typed into, whether or not the window is
    // active by then (keys posted by a recovery may come first).
    typing_ = f;
    if (keyDownActivates(event)) {
        setPropagating(false);
        setActiveEdit(f);
    }
}

char16_t SharedHandlerConverter::keyPress(NumericEdit* f, char16_t key)
{
    // Both are set before the character is handled, because the change it causes depends on them:
    // baseChange() returns while the flag is set, and writeOthers() skips the active edit.
    setPropagating(false);
    setActiveEdit(f);
    return ConverterWindow::keyPress(f, key);
}

void SharedHandlerConverter::change(NumericEdit* f)
{
    // A change that is not set off by another handler comes from the user: with the
    // mouse, the field edited holds the focus.
    if (changeDepth_ == 0 && QApplication::focusWidget() == f) typing_ = f;
    ++changeDepth_;
    // Restores the depth on each way out, including an exception such as ArithmeticOverflow; a
    // count left above zero would stop later mouse edits from updating typing_.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{changeDepth_};

    if (f == baseField()) baseChange(f);
    else if (setup_.reading == SharedHandlerSetup::Reading::TypingField) sharedChangeTyping(f);
    else sharedChangeByPosition(f);
}

// Both failures use one exception type and differ in the description: empty for text that is no
// number, filled for a number out of range. sharedChangeByPosition() picks its message by that.
double SharedHandlerConverter::readText(const NumericEdit* f)
{
    const ConvertResult r = ReadField(f);
    switch (r.status) {
    case ConvertStatus::Ok: return r.value;
    case ConvertStatus::NotANumber: throw InvalidText{};
    case ConvertStatus::OutOfRange: break;
    }
    throw InvalidText{OutOfRangeDescription(f->text())};
}

SharedHandlerConverter::Guard SharedHandlerConverter::guardBase(long double) { return Guard::Pass; }

bool SharedHandlerConverter::keyDownActivates(const QKeyEvent* event) const { return event->key() == Qt::Key_Delete; }

void SharedHandlerConverter::invalidText()
{
    if (activeEdit()) ShowInvalidNumber(activeEdit());
}

void SharedHandlerConverter::giveFocus(NumericEdit* f)
{
    f->setFocus();
    // Set directly, so typing_ is right even if the focus change has to wait for the window to
    // become active.
    typing_ = f;
}

void SharedHandlerConverter::typeIntoBaseLater(const QString& digits, int delayMs)
{
    NumericEdit* base = baseField();
    giveFocus(base);
    services().keys->post(base, KeypadDigits(digits), delayMs);
}

SharedHandlerConverter::Guard SharedHandlerConverter::startAgainFromOne(const QString& message)
{
    // This runs inside a guard with the propagating flag set, so emptying the fields does not
    // start the base handler again. Stop then keeps spread() from refilling them, and the posted
    // key clears the flag.
    ShowPlainMessage(message);
    setValue(setup_.base, 0.0);
    setActiveEdit(baseField());
    ClearUnitFields();
    typeIntoBaseLater(QStringLiteral("1"), 200);
    return Guard::Stop;
}

void SharedHandlerConverter::baseChange(NumericEdit* base)
{
    if (propagating()) return;
    setPropagating(true);  // until the next key
    if (!Checked(base)) return;
    // While another field is being typed in, the base text is only a display of a value already
    // stored; reading it back could lose digits.
    if (isTyping(base)) {
        try {
            setValue(base->number(), readText(base));
        } catch (const InvalidText&) {
            invalidText();
            return;
        }
    }
    spread(b());
}

void SharedHandlerConverter::spread(long double value)
{
    // Recovered goes on like Pass because writeOthers() works from the stored values, not from
    // `value`, and so picks up what the guard has reset.
    switch (guardBase(value)) {
    case Guard::Stop: return;
    case Guard::Pass:
    case Guard::Recovered: break;
    }
    writeOthers();
}

void SharedHandlerConverter::writeOthers()
{
    // Every stored value first, so that a value beyond the double range stops the
    // handler before any field has changed; then the texts.
    std::vector<const SharedUnit*> written;
    for (const SharedUnit& u : setup_.units) {
        NumericEdit* f = field(u.place.number);
        // The active edit keeps the text the user is entering. With base 1, fields 2 and 3, and
        // field 2 active, only field 3 is written.
        if (f == baseField() || f == activeEdit()) continue;
        if (!u.copiesBaseText) setValue(u.place.number, NarrowChecked(u.fromBase(stored_)));
        written.push_back(&u);
    }
    for (const SharedUnit* u : written) {
        NumericEdit* f = field(u->place.number);
        writeText(f, u->copiesBaseText ? baseField()->text() : DisplayText(value(u->place.number), Plain));
    }
}

void SharedHandlerConverter::sharedChangeTyping(NumericEdit* x)
{
    // Only x's text is checked here, while the value comes from the typed field: when the base
    // handler writes field 3 during typing in field 2, this runs for 3 but converts 2 again.
    if (!Checked(x)) return;

    NumericEdit* typed = typing_;
    // Null when the base is being typed in or nothing has been typed yet; the stored base value
    // then stands.
    const SharedUnit* unit = typed && typed != baseField() ? unitOf(typed) : nullptr;
    bool carried = false;
    long double base = b();
    if (unit) {
        try {
            const double u = readText(typed);
            setValue(unit->place.number, u);
            base = unit->toBase(u);
            carried = true;
        } catch (const InvalidText&) {
            invalidText();
            return;
        }
    }

    if (!writesBase()) {
        if (carried) setValue(setup_.base, NarrowChecked(base));
        return;
    }
    if (carried) carryToBase(base);
    else writeText(baseField(), DisplayText(b(), Plain));
}

void SharedHandlerConverter::carryToBase(long double value)
{
    if (fitsDouble(value)) {
        setValue(setup_.base, static_cast<double>(value));
        writeText(baseField(), DisplayText(b(), Plain));
        return;
    }
    // No double holds it, so no text can show it: it is beyond every guard of the
    // base field, which answers it as the base handler would.
    if (propagating()) throw ArithmeticOverflow();
    // The base text is not written on this path, so the steps baseChange() would take, flag first
    // and then guard, are done here directly.
    setPropagating(true);
    switch (guardBase(value)) {
    case Guard::Pass: throw ArithmeticOverflow();
    case Guard::Stop: return;
    case Guard::Recovered: writeOthers(); return;
    }
}

void SharedHandlerConverter::sharedChangeByPosition(NumericEdit* x)
{
    if (!isTyping(x)) return;  // the base handler's writes never come back
    if (!Checked(x)) return;

    double v = 0.0;
    try {
        v = readText(x);
    } catch (const InvalidText& e) {
        if (e.description.isEmpty()) invalidText();
        else tooLarge(x, 0.0, e.description);
        return;
    }
    // The limit itself is accepted: with the default of 1.5e300, 1.5e300 converts and 2e300 is
    // refused.
    if (v > setup_.largestTyped) {
        tooLarge(x, v, QStringLiteral("Número muy grande."));
        return;
    }
    // A field missing from the tab order finds no unit; the stored base value then stays and its
    // text is simply rewritten.
    if (const SharedUnit* unit = unitAtTabPosition(tabPosition(x)))
        setValue(setup_.base, NarrowChecked(unit->toBase(v)));
    writeText(baseField(), DisplayText(b(), Plain));
}

void SharedHandlerConverter::tooLarge(NumericEdit* x, double shown, const QString& caption)
{
    ShowOwnedBox(this, caption,
                 QStringLiteral("\"") + DisplayText(shown, Plain) +
                     QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno menor.\n") +
                     setup_.tooLargeThanks,
                 MessageIcon::Warning);
    // Selecting the whole text lets the next typed character replace the refused number.
    x->selectAll();
}

}  // namespace tolvex
