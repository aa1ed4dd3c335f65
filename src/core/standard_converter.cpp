#include "standard_converter.h"

#include <algorithm>

namespace tolvex {

StandardConverter::StandardConverter(QWidget* owner, StandardConverterSetup setup)
    : ConverterWindow(owner), setup_(std::move(setup))
{
    std::vector<std::pair<std::pair<int, int>, NumericEdit*>> byPosition;
    for (const StandardUnit& u : setup_.units) {
        NumericEdit* f = addUnitField(u.number, u.caption, u.colour, unitGrid(), u.row, u.column);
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

    if (!Checked(base)) return;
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
    if (!Checked(f)) return;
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
