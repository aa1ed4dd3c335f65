#include "Unidadpresion.h"

#include "pressure_units.h"

#include <QGridLayout>

namespace tolvex {

namespace {

constexpr Display D5 = Rounded(5);
constexpr Display D6 = Rounded(6);

// Held in extended precision. The metre of water is 98.0665 hPa (at 4 °C), the
// technical atmosphere 980.665 hPa, and one atmosphere 14.695948775513449 psi.
constexpr long double kAtmPerBar = 1.0L / 1.01325L;
constexpr long double kAtmPerHectopascal = 1.0L / 1013.25L;
constexpr long double kAtmPerPascal = 1.0L / 101325.0L;
constexpr long double kAtmPerMillimetreHg = 1.0L / 760.0L;
constexpr long double kAtmPerInchHg = 25.4L / 760.0L;
constexpr long double kMetresOfWaterPerHectopascal = 1.0L / 98.0665L;
constexpr long double kTechnicalAtmPerHectopascal = 1.0L / 980.665L;
constexpr long double kInchesPerMillimetre = 1.0L / 25.4L;
constexpr long double kInchesPerCentimetre = 1.0L / 2540.0L;
constexpr long double kPsiPerAtm = 14.695948775513449L;
constexpr long double kAtmPerPsi = 1.0L / kPsiPerAtm;
constexpr long double kPerSquareInchPerSquareFoot = 1.0L / 144.0L;
constexpr long double kAtmPerMillimetreHg15 = 1.0L / 762.0L;
constexpr long double kAtmPerParisInchHg = 1.0L / 28.075L;

}  // namespace

TFormPresion::TFormPresion(QWidget* owner) : LinkedConverter(owner)
{
    const std::vector<NumericEdit*> order = addUnits(PressureUnits());
    for (NumericEdit* f : order) f->setFixedWidth(121);
    unitGrid()->setVerticalSpacing(6);
    unitGrid()->setHorizontalSpacing(6);
    setActiveEdit(field(1));
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QStringLiteral("Unidades de presión"));
    layout()->setContentsMargins(8, 8, 8, 8);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(ClientWidth, ClientHeight);

    busyFlags({&PaHubBusy});

    // The base field writes every other field but the hectopascal and kilopascal,
    // which only the pascal hub writes.
    on(1, {
              To(2, {1.01325L}, D5),
              To(3, {1000}, D5).of(2),
              To(4, {101325}, D6),
              To(6, {760}, D5),
              To(7, {1013.25L, kMetresOfWaterPerHectopascal}, D5),
              To(8, {kInchesPerMillimetre}, D5).of(6),
              To(9, {100000, kInchesPerCentimetre}, D5).of(7),
              To(10, {1013.25L, kTechnicalAtmPerHectopascal}, D5),
              To(11, {kPsiPerAtm}, D5),
              To(12, {144}, D5).of(11),
              To(13, {762}, D5),
              To(14, {28.075L}, D5),
          });

    // The pascal hub.
    on(4, {
              To(1, {kAtmPerPascal}, D5).unless(propagatingFlag()),
              To(5, {0.01L}, D5).unless(PaHubBusy),
              To(15, {0.001L}, D6).unless(PaHubBusy),
          });
    on(5, {To(4, {100}, D5).unless(PaHubBusy)});
    on(15, {To(4, {1000}, D6).unless(PaHubBusy)});

    // Every other field into the base field.
    on(2, {To(1, {kAtmPerBar}, D5).unless(propagatingFlag())});
    on(3, {To(1, {kAtmPerHectopascal}, D5).unless(propagatingFlag())});
    on(6, {To(1, {kAtmPerMillimetreHg}, D5).unless(propagatingFlag())});
    on(7, {To(1, {kAtmPerHectopascal, 98.0665L}, D5).unless(propagatingFlag())});
    on(8, {To(1, {kAtmPerInchHg}, D5).unless(propagatingFlag())});
    on(9, {To(1, {0.0254L, kAtmPerHectopascal, 98.0665L}, D5).unless(propagatingFlag())});
    on(10, {To(1, {kAtmPerHectopascal, 980.665L}, D5).unless(propagatingFlag())});
    on(11, {To(1, {kAtmPerPsi}, D5).unless(propagatingFlag())});
    on(12, {To(1, {kAtmPerPsi, kPerSquareInchPerSquareFoot}, D5).unless(propagatingFlag())});
    on(13, {To(1, {kAtmPerMillimetreHg15}, D5).unless(propagatingFlag())});
    on(14, {To(1, {kAtmPerParisInchHg}, D5).unless(propagatingFlag())});
}

// Every key, down or typed, starts a new update.
void TFormPresion::StartKey(NumericEdit* f)
{
    PaHubBusy = false;
    setPropagating(false);
    setActiveEdit(f);
}

void TFormPresion::keyDown(NumericEdit* f, QKeyEvent*) { StartKey(f); }

char16_t TFormPresion::keyPress(NumericEdit* f, char16_t key)
{
    StartKey(f);
    return LinkedConverter::keyPress(f, key);
}

void TFormPresion::change(NumericEdit* f)
{
    switch (f->number()) {
    case 1: Edit1Change(f); break;
    case 4: Edit4Change(f); break;
    default: FieldChange(f); break;
    }
}

// The base field. Its whole run, and every handler its writes set off, is one
// trap: whatever fails there is answered with the window's own "Error" box.
void TFormPresion::Edit1Change(NumericEdit* f)
{
    if (propagating()) return;
    setPropagating(true);  // until the next key
    Trapped(
        [&] {
            if (hasKeyboardFocus(f)) {
                if (!Checked(f)) return;
                ReadOrFail(f);
            }
            // The pascals left by the previous change, or typed into the pascal field.
            if (value(4) > PascalLimit) PascalGuard();
            makeLinks(f);
        },
        [this] { PressureInvalidNumber(); });
}

// The pascal hub is busy only once it has run to its end, so the hectopascal and
// kilopascal fields may write it again when their rounding shows other digits;
// it then runs again inside itself, never deeper than PascalHubDepth.
void TFormPresion::Edit4Change(NumericEdit* f)
{
    Bounded(f, PascalHubDepth, [&] {
        if (PaHubBusy) return;
        if (!Checked(f)) return;
        if (hasKeyboardFocus(f)) ReadWithMessage(f);
        if (parseFailed()) {
            ClearUnitFields();
            return;
        }
        makeLinks(f);
        PaHubBusy = true;
    });
}

// Every other field converts into the base field (hectopascals and kilopascals
// into the pascal hub). The bar field checks its text only while it is typed in.
void TFormPresion::FieldChange(NumericEdit* f)
{
    if ((f->number() != 2 || hasKeyboardFocus(f)) && !Checked(f)) return;
    if (hasKeyboardFocus(f)) ReadWithMessage(f);
    if (parseFailed()) {
        ClearUnitFields();
        return;
    }
    makeLinks(f);
}

// Too many pascals: everything is set to 0 and one atmosphere is typed into the
// base field once this update is over.
void TFormPresion::PascalGuard()
{
    ShowPlainMessage(QStringLiteral("Esto así no funciona...\n\n(Sacá el dedito de ahí... gracias)"));
    setValue(4, 0.0);
    setValue(1, 0.0);
    startAgainIn(field(1), QStringLiteral("1"), 300);
}

void TFormPresion::PressureInvalidNumber()
{
    ShowOwnedBox(this, QStringLiteral("Error"),
                 QStringLiteral("\"") + activeEdit()->text() + QStringLiteral("\" no es un número válido."),
                 MessageIcon::Error);
    ClearUnitFields();
}

}  // namespace tolvex
