#include "Unidadsup.h"

#include "area_units.h"

#include <QKeyEvent>
#include <QShortcut>

namespace tolvex {

namespace {

// Every value of this window is shown to 7 decimals, dividing by 10^7.
constexpr Display D7 = RoundedDividing(7);

// Held in extended precision.
constexpr long double kHundredth = 0.01L;
constexpr long double kTenThousandth = 0.0001L;
constexpr long double kThousandth = 0.001L;
constexpr long double kPerSquareMile = 1.0L / 2.589988110336L;
constexpr long double kPerAcre = 1.0L / 0.40468564224L;
constexpr long double kPerSquareInch = 1.0L / 6.4516L;
constexpr long double kPerSquareFoot = 1.0L / 929.0304L;
constexpr long double kPerSquareYard = 1.0L / 8361.2736L;
constexpr long double kPerMarjal = 1.0L / 528.0L;

}  // namespace

TFormSup::TFormSup(QWidget* owner) : LinkedConverter(owner)
{
    const std::vector<NumericEdit*> order = addUnits(AreaUnits());
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QStringLiteral("Unidades de superficie"));
    SetClientSize(this, {666, 274});

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { FormShortCut(); });

    busyFlags({&SquareKilometreBusy, &HectareBusy, &SquareMetreBusy, &SquareCentimetreBusy, &SquareInchBusy});

    // Hubs.
    on(1, {
              To(2, {100}, D7).unless(HectareBusy),
              To(9, {kPerSquareMile}, D7),
          });
    on(2, {
              To(1, {kHundredth}, D7).unless(SquareKilometreBusy),
              To(3, {10000}, D7).unless(SquareMetreBusy),
              To(8, {kPerAcre}, D7),
              To(12, {100}, D7),
          });
    on(3, {
              To(2, {kTenThousandth}, D7).unless(HectareBusy),
              To(4, {10000}, D7).unless(SquareCentimetreBusy).guarded([this] { SquareMetresTooLarge(); }),
              CopyTo(10),
              To(11, {kThousandth}, D7),
              To(13, {kPerMarjal}, D7),
          });
    on(4, {
              To(3, {kTenThousandth}, D7).unless(SquareMetreBusy),
              To(5, {kPerSquareInch}, D7).unless(SquareInchBusy),
          });
    // Square feet and yards come from the square-centimetre value: the one just
    // written, or the one typed when Edit4 is ActiveEdit.
    on(5, {
              To(4, {6.4516}, D7).unless(SquareCentimetreBusy),
              To(6, {kPerSquareFoot}, D7).of(4),
              To(7, {kPerSquareYard}, D7).of(4),
          });

    // Leaves, each into its hub.
    on(6, {To(5, {144}, D7).unless(SquareInchBusy)});
    on(7, {To(5, {1296}, D7).unless(SquareInchBusy)});
    on(8, {To(2, {0.40468564224}, D7).unless(HectareBusy)});
    on(9, {
              To(1, {2.589988110336}, D7).unless(SquareKilometreBusy),
              To(8, {640}, D7),
          });
    on(10, {CopyTo(3).unless(SquareMetreBusy)});
    on(11, {To(3, {1000}, D7)});
    on(12, {To(2, {kHundredth}, D7).unless(HectareBusy)});
    on(13, {To(3, {528}, D7)});
}

// A typed character, like the Delete key, opens a new update: no hub is busy and
// the field is the one being typed in.
void TFormSup::keyDown(NumericEdit* f, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) StartUpdate(f);
}

char16_t TFormSup::keyPress(NumericEdit* f, char16_t key)
{
    StartUpdate(f);
    return LinkedConverter::keyPress(f, key);
}

void TFormSup::change(NumericEdit* f)
{
    switch (f->number()) {
    case 1: HubChange(f, SquareKilometreBusy); break;
    case 2: HubChange(f, HectareBusy); break;
    case 3: HubChange(f, SquareMetreBusy); break;
    case 4: HubChange(f, SquareCentimetreBusy); break;
    case 5: HubChange(f, SquareInchBusy); break;
    default: LeafChange(f); break;
    }
}

// A hub runs once per update; it reads its text only when the user is typing in
// it, otherwise its stored value is the unrounded one its writer left.
void TFormSup::HubChange(NumericEdit* f, bool& busy)
{
    if (busy) return;
    busy = true;
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f) && !Read(f)) return;
    makeLinks(f);
    busy = true;
}

// A leaf converts only what is typed into it; written by a hub it does nothing.
void TFormSup::LeafChange(NumericEdit* f)
{
    if (!hasKeyboardFocus(f)) return;
    if (!Checked(f)) return;
    if (!Read(f)) return;
    makeLinks(f);
}

bool TFormSup::Read(NumericEdit* f)
{
    if (ReadSilently(f)) return true;
    AreaInvalidNumber();
    return false;
}

void TFormSup::AreaInvalidNumber()
{
    ShowOwnedBox(this, QStringLiteral("Error"),
                 (activeEdit() ? activeEdit()->text() : QString()) + QStringLiteral("\nno es un número válido."),
                 MessageIcon::Information);
    ClearUnitFields();
}

void TFormSup::FormShortCut() { close(); }

// Square centimetres beyond what can be shown: start again from 100 m², typed
// into the square-metre field once this update is over.
void TFormSup::SquareMetresTooLarge() { ResetToHundred(field(3), QStringLiteral("Esto así no funciona... ")); }

}  // namespace tolvex
