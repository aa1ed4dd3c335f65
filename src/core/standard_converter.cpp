#include "standard_converter.h"

#include <QLabel>

#include <algorithm>

namespace tolvex {

StandardConverter::StandardConverter(QWidget* owner, StandardConverterSetup setup)
    : ConverterWindow(owner), setup_(std::move(setup))
{
    std::vector<std::pair<std::pair<int, int>, NumericEdit*>> byPosition;
    for (const StandardUnit& u : setup_.units) {
        QLabel* label = nullptr;
        NumericEdit* f = addUnitField(u.number, u.caption, u.colour, unitGrid(), u.row, u.column, &label);
        if (static_cast<size_t>(u.number) >= captions_.size()) captions_.resize(static_cast<size_t>(u.number) + 1);
        captions_[static_cast<size_t>(u.number)] = label;
        byPosition.push_back({{u.column, u.row}, f});
    }
    ActiveEdit = field(1);
    addBackButton();
    std::sort(byPosition.begin(), byPosition.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NumericEdit*> order;
    for (const auto& p : byPosition) order.push_back(p.second);
    setTabOrderOf(order);
    finishLayout(setup_.caption);
}

QLabel* StandardConverter::caption(int number) const
{
    return number > 0 && static_cast<size_t>(number) < captions_.size() ? captions_[static_cast<size_t>(number)]
                                                                         : nullptr;
}

void StandardConverter::change(NumericEdit* f)
{
    if (f->number() == 1) {
        baseChange(f);
        return;
    }
    for (const StandardUnit& u : setup_.units) {
        if (u.number == f->number()) {
            unitChange(f, u);
            return;
        }
    }
}

void StandardConverter::baseChange(NumericEdit* base)
{
    if (Propagating) return;
    Propagating = true;  // until the next key-down in any field

    switch (Check(base)) {
    case tsEmpty: ClearUnitFields(); return;
    case tsIncomplete: return;
    case tsComplete: break;
    }
    if (hasKeyboardFocus(base)) ReadWithMessage(base);
    if (ParseFailed) {
        ClearUnitFields();
        return;
    }
    if (setup_.overflowGuard && b() > OverflowLimit) ResetToHundred(base);

    for (const StandardUnit& u : setup_.units) {
        NumericEdit* f = field(u.number);
        if (u.number == 1 || f == ActiveEdit) continue;
        writeValue(f, u.fromBase(*this), u.display);
        valueShown(f);
    }
}

void StandardConverter::unitChange(NumericEdit* f, const StandardUnit& unit)
{
    switch (Check(f)) {
    case tsEmpty: ClearUnitFields(); return;
    case tsIncomplete: return;
    case tsComplete: break;
    }
    if (hasKeyboardFocus(f)) ReadWithMessage(f);
    if (ParseFailed) {
        ClearUnitFields();
        return;
    }
    if (ActiveEdit == field(1) || Propagating) return;

    writeValue(field(1), unit.toBase(value(f)), unit.baseDisplay);
    valueShown(f);
}

}  // namespace tolvex
