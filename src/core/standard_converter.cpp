/*
 * Builds a converter window from a unit table and moves values between its base field and the
 * others. change() picks the handler by field number: a unit field's value is converted and
 * written to the base, and the base handler then fills the fields other than the active one from
 * the stored values. The base handler sets the propagating flag first, which keeps the fields it
 * writes from carrying their values back. Subclasses adjust single steps through the hooks called
 * along this path.
 */
#include "standard_converter.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace tolvex {

namespace {

int BaseNumberOf(const StandardConverterSetup& setup)
{
    return setup.units.empty() ? 1 : setup.units.front().place.number;
}

}  // namespace

StandardConverter::StandardConverter(QWidget* owner, StandardConverterSetup setup)
    : ConverterWindow(owner),
      setup_(std::move(setup)),
      baseNumber_(BaseNumberOf(setup_)),
      stored_(baseNumber_, [this](int number) { return value(number); })
{
    const std::vector<NumericEdit*> fields = addUnits(Placements(setup_));
    std::vector<std::pair<std::pair<int, int>, NumericEdit*>> byPosition;
    for (size_t i = 0; i < fields.size(); ++i) {
        const StandardUnit& u = setup_.units[i];
        NumericEdit* f = fields[i];
        if (setup_.captionsRightAligned) caption(u.place.number)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!u.hint.isEmpty()) {
            caption(u.place.number)->setToolTip(u.hint);
            f->setAccessibleDescription(u.hint);
        }
        byPosition.push_back({{u.place.column, u.place.row}, f});
    }
    setActiveEdit(field(baseNumber_));
    QPushButton* back = addBackButton();
    if (setup_.tabOrder.empty()) {
        // Pairs compare column first, then row: column 0, row 1 comes before column 1, row 0.
        std::sort(byPosition.begin(), byPosition.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<NumericEdit*> order;
        for (const auto& p : byPosition) order.push_back(p.second);
        setTabOrderOf(order);
    } else {
        orderTabs(back);
    }
    finishLayout(setup_.caption);
    if (setup_.clientSize.isValid()) {
        // A constraint such as SetFixedSize would hold the window to its layout's size hint, so
        // the default is restored before the fixed size is set.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setFixedSize(setup_.clientSize);
    }
}

void StandardConverter::orderTabs(QWidget* back)
{
    QWidget* previous = nullptr;
    // With {1, 3, 0} the focus starts in field 1 and Tab goes on to field 3 and then the button;
    // numbers without a field are skipped.
    for (int n : setup_.tabOrder) {
        QWidget* w = n == 0 ? back : field(n);
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        else w->setFocus();  // the window opens with the focus at the start of its order
        previous = w;
    }
}

void StandardConverter::change(NumericEdit* f)
{
    if (f->number() == baseNumber_) {
        baseChange(f);
        return;
    }
    for (const StandardUnit& u : setup_.units) {
        if (u.place.number == f->number()) {
            unitChange(f, u);
            return;
        }
    }
}

void StandardConverter::keyDown(NumericEdit* f, QKeyEvent* event)
{
    if (setup_.keyDownOnlyForDelete && event->key() != Qt::Key_Delete) return;
    ConverterWindow::keyDown(f, event);
}

char16_t StandardConverter::keyPress(NumericEdit* f, char16_t key)
{
    if (setup_.keyPressActivates) {
        setPropagating(false);
        setActiveEdit(f);
    }
    return ConverterWindow::keyPress(f, key);
}

void StandardConverter::ClearUnitFields() { ConverterWindow::ClearUnitFields(!setup_.clearKeepsParseFailed); }

bool StandardConverter::readBase(NumericEdit* base)
{
    ReadWithMessage(base);
    return true;
}

void StandardConverter::baseGuard(NumericEdit* base)
{
    // The reset does not stop the base handler, which goes on to write the other fields from the
    // base value stored by then.
    if (setup_.overflowGuard && b() > OverflowLimit) ResetToHundred(base);
}

void StandardConverter::baseChange(NumericEdit* base)
{
    if (propagating()) return;
    setPropagating(true);  // until the next key-down in any field

    if (!Checked(base)) return;
    // Without the focus, the base text was not typed by the user and may be rounded, so the stored
    // value is used as it stands.
    if (hasKeyboardFocus(base) && !readBase(base)) return;
    if (parseFailed()) {
        ClearUnitFields();
        setParseFailed(false);
        return;
    }
    baseGuard(base);

    for (const StandardUnit& u : setup_.units) {
        NumericEdit* f = field(u.place.number);
        if (u.place.number == baseNumber_ || f == activeEdit()) continue;
        if (u.place.number == setup_.guard.number) {
            if (!writeGuarded(base, f, u)) return;
        } else {
            writeFromBase(f, u);
        }
        valueShown(f);
    }
}

void StandardConverter::writeFromBase(NumericEdit* f, const StandardUnit& unit)
{
    writeValue(f, unit.fromBase(stored_), unit.display);
}

bool StandardConverter::writeGuarded(NumericEdit* base, NumericEdit* f, const StandardUnit& unit)
{
    const FieldGuard& guard = setup_.guard;
    try {
        const long double v = unit.fromBase(stored_);
        // The negated form sends NaN down the normal path, since a comparison with it is false; a
        // value equal to the limit passes too.
        if (!(v > guard.limit)) {
            writeFromBase(f, unit);
            return true;
        }
    } catch (const std::exception&) {
        if (!failureTripsGuard()) throw;
    }
    if (guard.message) guard.message(*this);
    setPropagating(false);
    setActiveEdit(base);
    writeText(base, QString());  // the base handler runs again and empties every field
    // False makes the outer base handler return, so it does not refill the fields just emptied.
    return false;
}

void StandardConverter::unitChange(NumericEdit* f, const StandardUnit& unit)
{
    if (emptyClears(f)) {
        if (!Checked(f)) return;
    } else if (Check(f) != tsComplete) {
        return;
    }
    if (hasKeyboardFocus(f)) ReadWithMessage(f);
    if (parseFailed()) {
        ClearUnitFields();
        setParseFailed(false);
        return;
    }
    fieldRead(f);
    // A field written by the base handler gets this far while the flag is set; returning here
    // breaks the loop from base to field and back.
    if (activeEdit() == field(baseNumber_) || propagating()) return;

    writeValue(field(baseNumber_), unit.toBase(value(f)), unit.baseDisplay);
    // The base handler passes over the active edit, so the hook has to be called here for the
    // field being typed in.
    valueShown(f);
}

void StandardConverter::paintEvent(QPaintEvent* event)
{
    ConverterWindow::paintEvent(event);
    if (setup_.frames.empty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    for (const FieldFrame& frame : setup_.frames) {
        // Fields and captions that do not exist add nothing to the area, and a frame whose area
        // stays null is not drawn.
        QRect area;
        for (int n : frame.fields) {
            if (NumericEdit* f = field(n)) area |= f->geometry();
            if (QLabel* c = caption(n)) area |= c->geometry();
        }
        if (area.isNull()) continue;
        area.adjust(-5, -4, 4, 3);
        if (frame.kind == FieldFrame::Box) {
            painter.drawRect(area);
        } else {
            painter.drawLine(area.topLeft(), area.bottomLeft());
            painter.drawLine(area.bottomLeft(), area.bottomRight());
            painter.drawLine(area.bottomRight(), area.topRight());
        }
    }
}

}  // namespace tolvex
