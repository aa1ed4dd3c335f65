#include "Unidadvol.h"

#include "volume_units.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace tolvex {

namespace {

constexpr Display D5 = Rounded(5);
constexpr Display D6 = Rounded(6);
constexpr Display D7 = Rounded(7);
constexpr Display D9 = Rounded(9);

// The litre of water at 4 °C is 1.000028 dm³; the US gallon 3.785411784 dm³; the US
// dry pint 33.6003125 cubic inches; the cubic inch 16.387064 cm³.
constexpr long double kWaterLitresPerCubicMetre = 1.0L / 0.001000028L;
constexpr long double kWaterLitresPerCubicCentimetre = 1.0L / 1000.028L;
constexpr long double kWaterLitresPerLitre = 1.0L / 1.000028L;
constexpr long double kCubicInchesPerCubicCentimetre = 1.0L / 16.387064L;
constexpr long double kSquareFootInchesPerCubicCentimetre = 1.0L / (144.0L * 16.387064L);
constexpr long double kAcreFeetPerCubicCentimetre = 1.0L / 1233481837.54752L;
constexpr long double kBarrelsPerCubicCentimetre = 1.0L / 158987.294928L;
constexpr long double kImperialGallonsPerWaterLitre = 1.0L / 4.54596L;
constexpr long double kUsGallonsPerLitre = 1.0L / 3.785411784L;
constexpr long double kCubicFeetPerCubicInch = 1.0L / 1728.0L;
constexpr long double kCubicYardsPerCubicInch = 1.0L / 46656.0L;
constexpr long double kDryPintsPerCubicInch = 1.0L / 33.6003125L;
constexpr long double kUsGallonsPerCubicInch = 1.0L / 231.0L;

}  // namespace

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
    finishLayout(QStringLiteral("Unidades de volumen y capacidad"));
    SetClientSize(this, {665, 489});

    busyFlags({&CubicCentimetreBusy, &WaterLitreBusy, &CubicInchBusy, &CubicFootBusy, &ImperialGallonBusy});

    // Hubs.
    on(1, {To(3, {kWaterLitresPerCubicMetre}, D5).unless(WaterLitreBusy)});
    on(2, {
              To(3, {kWaterLitresPerCubicCentimetre}, D6).unless(WaterLitreBusy),
              To(26, {0.00001}, D6),
              To(4, {kCubicInchesPerCubicCentimetre}, D6),
              To(25, {kSquareFootInchesPerCubicCentimetre}, D6),
              To(15, {0.001}, D6),
              To(16, {0.001}, D6),
              To(22, {kAcreFeetPerCubicCentimetre}, D9),
              To(14, {kBarrelsPerCubicCentimetre}, D6),
          });
    on(3, {
              To(1, {0.001000028}, D7),
              To(2, {1000.028}, D6).unless(CubicCentimetreBusy),
              To(7, {kImperialGallonsPerWaterLitre}, D6),
              To(17, {4, 1.000028, kUsGallonsPerLitre}, D6),
              To(18, {8, 1.000028, kUsGallonsPerLitre}, D6),
              To(19, {128, 1.000028, kUsGallonsPerLitre}, D6),
              To(20, {1024, 1.000028, kUsGallonsPerLitre}, D6),
          });
    on(4, {
              To(2, {16.387064}, D6),
              To(5, {kCubicFeetPerCubicInch}, D6).unless(CubicFootBusy),
              To(6, {kCubicYardsPerCubicInch}, D6),
              To(21, {kDryPintsPerCubicInch, 0.015625}, D6),
              To(10, {kDryPintsPerCubicInch, 0.125}, D6),
              To(11, {kUsGallonsPerCubicInch}, D6),
              To(23, {kDryPintsPerCubicInch}, D6),
              To(24, {kDryPintsPerCubicInch, 0.5}, D6),
          });
    on(5, {
              To(4, {1728}, D6).unless(CubicInchBusy),
              To(12, {0.01}, D7),
              To(13, {0.025}, D7),
          });
    on(7, {
              To(3, {4.54596}, D6),
              To(8, {4}, D6),
              To(9, {8}, D6),
          });

    // The other fields, each with its one link.
    on(6, {To(4, {46656}, D6)});
    on(8, {To(7, {0.25}, D6)});
    on(9, {To(7, {0.125}, D6)});
    on(10, {To(4, {33.6003125, 8}, D6)});
    on(11, {To(4, {231}, D6)});
    on(12, {To(5, {100}, D6).unless(CubicFootBusy)});
    on(13, {To(5, {40}, D6).unless(CubicFootBusy)});
    on(14, {To(2, {158987.294928}, D6).unless(CubicCentimetreBusy)});
    on(15, {To(2, {1000}, D6)});
    on(16, {To(2, {1000}, D6)});
    on(17, {To(3, {0.25, kWaterLitresPerLitre, 3.785411784}, D6)});
    on(18, {To(3, {0.125, kWaterLitresPerLitre, 3.785411784}, D6)});
    on(19, {To(3, {0.0078125, kWaterLitresPerLitre, 3.785411784}, D6)});
    on(20, {To(3, {0.0009765625, kWaterLitresPerLitre, 3.785411784}, D6)});
    on(21, {To(4, {33.6003125, 64}, D6)});
    on(22, {To(2, {1233481837.54752}, D6)});
    on(23, {To(4, {33.6003125}, D6)});
    on(24, {To(4, {33.6003125, 2}, D6)});
    on(25, {To(4, {144}, D6)});
    on(26, {To(2, {100000}, D6).unless(CubicCentimetreBusy)});
}

void TFormVol::change(NumericEdit* f)
{
    switch (f->number()) {
    case 1: Edit1Change(f); break;
    case 2: HubChange(f, CubicCentimetreBusy); break;
    case 3: HubChange(f, WaterLitreBusy); break;
    case 4: HubChange(f, CubicInchBusy); break;
    case 5: HubChange(f, CubicFootBusy); break;
    case 7: HubChange(f, ImperialGallonBusy); break;
    default: FieldChange(f); break;
    }
}

// The cubic metre converts only what is typed into it; written by the network,
// not even an empty text does anything.
void TFormVol::Edit1Change(NumericEdit* f)
{
    if (!hasKeyboardFocus(f)) return;
    if (!Checked(f)) return;
    if (!ReadSilently(f)) return;
    makeLinks(f);
}

// A hub runs at most once per update; its flag stays set until the next key-down.
void TFormVol::HubChange(NumericEdit* f, bool& busy)
{
    if (busy) return;
    busy = true;
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f) && !ReadSilently(f)) return;
    if (f->number() == 2 && value(2) > CubicCentimetreLimit) {
        EraseUpToCaret();
        return;
    }
    makeLinks(f);
}

void TFormVol::FieldChange(NumericEdit* f)
{
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f) && !ReadSilently(f)) return;
    makeLinks(f);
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
