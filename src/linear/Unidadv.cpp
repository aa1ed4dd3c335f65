#include "Unidadv.h"

#include "length_units.h"

#include <QApplication>
#include <QTimer>

namespace tolvex {

namespace {

constexpr Display D6 = Rounded(6);
constexpr Display D7 = Rounded(7);

// Held in extended precision.
constexpr long double kTenth = 0.1L;
constexpr long double kHundredth = 0.01L;
constexpr long double kThousandth = 0.001L;
constexpr long double kHundredThousandth = 0.00001L;
constexpr long double kSixth = 1.0L / 6.0L;
constexpr long double kSeventySecond = 1.0L / 72.0L;
constexpr long double kEleventh = 1.0L / 11.0L;
constexpr long double kEightHundredEightieth = 1.0L / 880.0L;
constexpr long double kSixThousandEightieth = 1.0L / 6080.0L;
constexpr long double kFathomsPerCentimetre = 1.0L / 182.88L;

// The nautical mile of this window: 6080 feet, 1013 1/3 fathoms.
const QString kNauticalMileInFathoms = QStringLiteral("1013,33333");

}  // namespace

TForm3::TForm3(QWidget* owner) : LinkedConverter(owner)
{
    const std::vector<NumericEdit*> order = addUnits(LengthUnits());
    for (NumericEdit* f : order) f->setMaxLength(310);
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QStringLiteral("Unidades de longitud"));
    SetClientSize(this, {590, 396});

    busyFlags({&CentimetreBusy, &FathomBusy, &MillimetreBusy, &AstronomicalUnitBusy, &LightYearBusy, &ParsecBusy,
               &MilBusy, &MyriametreBusy, &HectometreBusy, &DecametreBusy, &DecimetreBusy});

    // Metric series.
    on(1, {
              To(3, {100000}, D6).whenSourceActive(),
              To(15, {kTenth}, D7).unless(MyriametreBusy),
              // The astronomical units come from the myriametre value.
              To(16, {6.684581e-8}, Plain).of(15).evenIntoActive().unless(AstronomicalUnitBusy),
              To(17, {1.057021e-12}, Plain).of(15).evenIntoActive().unless(LightYearBusy),
              To(19, {3.240735e-13}, Plain).of(15).evenIntoActive().unless(ParsecBusy),
          });
    on(2, {
              To(3, {100}, D6).whenSourceActive(),
              To(12, {kHundredth}, D6).unless(HectometreBusy),
              To(13, {kTenth}, D6).unless(DecametreBusy),
              To(14, {10}, D6).unless(DecimetreBusy),
          });
    on(3, {
              To(2, {kHundredth}, D6),
              To(1, {kHundredThousandth}, D7),
              To(7, {kFathomsPerCentimetre}, D6).evenIntoActive().unless(FathomBusy),
              To(11, {10}, D6).evenIntoActive().unless(MillimetreBusy),
          });
    on(11, {To(3, {kTenth}, D6).evenIntoActive().guarded([this] { CentimetresTooLarge(); })});
    on(12, {To(2, {100}, D6).handingOver()});
    on(13, {To(2, {10}, D6).handingOver()});
    on(14, {To(2, {kTenth}, D6).handingOver()});
    on(15, {To(1, {10}, D6).handingOver()});
    on(16, {To(15, {14959800.7713572472}, D6).handingOver()});
    on(17, {To(15, {946054997961.251439}, D6).handingOver()});
    on(19, {To(15, {3085719751846.41753}, D6).handingOver()});

    // Inch-pound units around the fathom.
    on(4, {
              To(7, {kSeventySecond}, D6).whenSourceActive(),
              To(18, {1000}, D6).evenIntoActive().unless(MilBusy),
          });
    on(5, {To(7, {kSixth}, D6)});
    on(6, {To(7, {0.5}, D6)});
    on(7, {
              To(8, {kEleventh}, D6),
              To(9, {kEightHundredEightieth}, D7),
              To(10, {6, kSixThousandEightieth}, D7).textWhen(7, kNauticalMileInFathoms, QStringLiteral("1")),
              To(6, {2}, D6),
              To(5, {6}, D6).textWhen(10, QStringLiteral("1"), QStringLiteral("6080")),
              To(4, {72}, D6).textWhen(10, QStringLiteral("1"), QStringLiteral("72960")),
              // Made once FathomBusy is set.
              To(3, {182.88}, D6).evenIntoActive().unless(CentimetreBusy),
          });
    on(8, {To(7, {11}, D6)});
    on(9, {To(7, {880}, D7)});
    on(10, {To(7, {6080, kSixth}, D7)});
    on(18, {To(4, {kThousandth}, D7).handingOver()});
}

void TForm3::change(NumericEdit* f)
{
    switch (f->number()) {
    case 1:
    case 2:
    case 4: ReadAlwaysChange(f); break;
    case 3: Edit3Change(f); break;
    case 5: Edit5Change(f); break;
    case 6:
    case 9:
    case 10: TypedOnlyChange(f); break;
    case 7: Edit7Change(f); break;
    case 8: Edit8Change(f); break;
    case 11: Edit11Change(f); break;
    case 12: HandOverChange(f, HectometreBusy); break;
    case 13: HandOverChange(f, DecametreBusy); break;
    case 14: TypedHandOverChange(f, DecimetreBusy); break;
    case 15: HandOverChange(f, MyriametreBusy); break;
    case 16: TypedHandOverChange(f, AstronomicalUnitBusy); break;
    case 17: TypedHandOverChange(f, LightYearBusy); break;
    case 18: Edit18Change(f); break;
    case 19: TypedHandOverChange(f, ParsecBusy); break;
    default: break;
    }
}

bool TForm3::CheckedAndRead(NumericEdit* f) { return Checked(f) && ReadSilently(f); }

// Kilometres, metres and inches read their text always, also when a neighbour
// wrote it.
void TForm3::ReadAlwaysChange(NumericEdit* f)
{
    if (!CheckedAndRead(f)) return;
    makeLinks(f);
}

void TForm3::Edit3Change(NumericEdit* f)
{
    if (CentimetreBusy) return;
    CentimetreBusy = true;
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f) && !ReadSilently(f)) return;
    makeLinks(f);
}

void TForm3::Edit5Change(NumericEdit* f)
{
    if (!CheckedAndRead(f)) return;
    if (activeEdit() == field(7)) return;
    if (hasKeyboardFocus(f)) makeLinks(f);
}

// Yards, statute and nautical miles convert only what is typed into them.
void TForm3::TypedOnlyChange(NumericEdit* f)
{
    if (activeEdit() != f) return;
    if (!CheckedAndRead(f)) return;
    makeLinks(f);
}

void TForm3::Edit7Change(NumericEdit* f)
{
    if (FathomBusy) return;
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f) && !ReadSilently(f)) return;
    for (size_t i = 0; i < 6; ++i) makeLink(f, i);
    FathomBusy = true;
    makeLink(f, 6);
}

void TForm3::Edit8Change(NumericEdit* f)
{
    if (activeEdit() != f) return;
    if (!CheckedAndRead(f)) return;
    if (hasKeyboardFocus(field(7)) || !hasKeyboardFocus(f)) return;
    makeLinks(f);
}

void TForm3::Edit11Change(NumericEdit* f)
{
    if (MillimetreBusy) return;
    MillimetreBusy = true;
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f) && !ReadSilently(f)) return;
    if (value(f) > BigNumberLimit) BigNumberReset();
    if (CentimetreBusy) return;
    makeLinks(f);
}

// Hectometre, decametre and myriametre: the flag is set whoever wrote the field;
// only a field the update started in goes on, and hands it to its neighbour.
void TForm3::HandOverChange(NumericEdit* f, bool& busy)
{
    if (busy) return;
    busy = true;
    if (activeEdit() != f) return;
    if (!CheckedAndRead(f)) return;
    makeLinks(f);
}

// Decimetre and the astronomical units: the same, but the flag is set only by a
// field the update started in.
void TForm3::TypedHandOverChange(NumericEdit* f, bool& busy)
{
    if (activeEdit() != f || busy) return;
    busy = true;
    if (!CheckedAndRead(f)) return;
    makeLinks(f);
}

void TForm3::Edit18Change(NumericEdit* f)
{
    if (activeEdit() != f || MilBusy) return;
    MilBusy = true;
    if (!CheckedAndRead(f)) return;
    if (value(f) > BigNumberLimit) {
        BigNumberReset();
        return;
    }
    makeLinks(f);
}

// Start again from one metre: the "1" is typed into the metre field half a
// second later, with a beep.
void TForm3::BigNumberReset()
{
    ShowOwnedBox(this, QStringLiteral("Vaya!"), QStringLiteral("¡Qué número más grande tienes...!"),
                 MessageIcon::Warning);
    setValue(2, 1.0);
    startAgainIn(field(2), QStringLiteral("1"), 500);
    QTimer::singleShot(500, this, [] { QApplication::beep(); });
}

// Centimetres beyond what can be shown: start again from 100 cm, typed into the
// centimetre field once this update is over.
void TForm3::CentimetresTooLarge() { ResetToHundred(field(3), QStringLiteral("Esto así no funciona... ")); }

}  // namespace tolvex
