#include "Unidadvol.h"

#include "volume_units.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace tolvex {

TFormVol::TFormVol(QWidget* owner) : LinkedConverter(owner)
{
    // Every frame of a column puts its fields at one left edge, 121 pixels wide.
    const std::map<int, QString> spokenGroups = VolumeSpokenGroups();
    std::vector<QGridLayout*> grids[2];
    int captionWidth[2] = {0, 0};
    std::vector<NumericEdit*> order;
    for (const UnitFrame& frame : VolumeFrames()) {
        const AddedFrame added = addUnitFrame(frame);
        added.grid->setVerticalSpacing(2);
        grids[frame.column].push_back(added.grid);
        for (NumericEdit* f : added.fields) {
            f->setFixedWidth(121);
            captionWidth[frame.column] = std::max(captionWidth[frame.column], caption(f->number())->sizeHint().width());
            if (const auto spoken = spokenGroups.find(f->number()); spoken != spokenGroups.end())
                f->setAccessibleName(QStringLiteral("%1, %2").arg(caption(f->number())->text(), spoken->second));
            order.push_back(f);
        }
    }
    for (int column = 0; column < 2; ++column)
        for (QGridLayout* grid : grids[column]) grid->setColumnMinimumWidth(0, captionWidth[column]);
    caption(3)->setToolTip(QStringLiteral("equival. anterior a 1964"));
    field(3)->setToolTip(QStringLiteral("litro de agua a 4 ºC"));
    caption(12)->setToolTip(QStringLiteral("register ton"));
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QString::fromUtf8(Title));
    SetClientSize(this, {665, 489});

    install(VolumeNetwork(),
            {&CubicCentimetreBusy, &WaterLitreBusy, &CubicInchBusy, &CubicFootBusy, &ImperialGallonBusy});
}

// Above CubicCentimetreLimit cubic centimetres nothing is spread.
bool TFormVol::guardField(NumericEdit* f)
{
    if (f->number() != 2 || value(2) <= CubicCentimetreLimit) return true;
    EraseUpToCaret();
    return false;
}

// Too many cubic centimetres: what was typed up to the caret goes, as Shift+Home
// and Backspace typed into the focused field once this update is over.
void TFormVol::EraseUpToCaret()
{
    auto* focused = qobject_cast<NumericEdit*>(QApplication::focusWidget());
    if (!focused || focused->window() != this) return;
    services().keys->post(focused,
                          {KeyStroke{.key = Qt::Key_Home, .modifiers = Qt::ShiftModifier, .text = QString()},
                           KeyStroke{.key = Qt::Key_Backspace, .modifiers = Qt::NoModifier, .text = QStringLiteral("\b")}},
                          0);
}

}  // namespace tolvex
