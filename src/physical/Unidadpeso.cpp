#include "Unidadpeso.h"

#include "weight_units.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tolvex {

namespace {

constexpr Display D6 = Rounded(6);
constexpr Display D7 = Rounded(7);

// A kilogram weighs 9.80665 newtons. The troy ounce and pound are kept as in the
// program's tables: 31.103 g and 373.236 g (twelve ounces).
constexpr long double kStandardGravity = 9.80665L;
constexpr long double kGramsPerPound = 453.59237L;
constexpr long double kGramsPerTroyOunce = 31.103L;
constexpr long double kGramsPerTroyPound = 373.236L;

// Beyond these a typed value is refused: above kTooHeavy in a metric, force or troy
// field; above kTooManyGrains in the grain field, which starts again from one tonne.
constexpr double kTooHeavy = 1.5e287;
constexpr double kTooManyGrains = 1e300;

}  // namespace

TFormPeso::TFormPeso(QWidget* owner) : LinkedConverter(owner)
{
    std::vector<NumericEdit*> order;
    for (const UnitFrame& frame : WeightFrames()) {
        const AddedFrame added = addUnitFrame(frame);
        added.grid->setVerticalSpacing(4);
        added.grid->setHorizontalSpacing(6);
        added.grid->setContentsMargins(6, 6, 6, 6);
        for (NumericEdit* f : added.fields) {
            f->setFixedWidth(121);
            SetTag(f, f->number());
            order.push_back(f);
        }
    }
    unitGrid()->setRowStretch(2, 1);
    // The troy and avoirdupois captions are the longest: that frame takes the room.
    unitGrid()->setColumnStretch(1, 1);
    unitGrid()->setHorizontalSpacing(6);
    setActiveEdit(field(1));
    addBackButton();
    setTabOrderOf(order);
    finishLayout(QStringLiteral("Unidades de Peso"));
    layout()->setContentsMargins(6, 6, 6, 6);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(ClientWidth, ClientHeight);

    busyFlags({&GramBusy, &PoundBusy});

    // Typed into a metric, force or troy field: grams by the field's Tag, written
    // into the gram hub whatever the hub's state.
    onEach({14, 17, 18, 1, 2, 13, 6, 7}, {To(3, {}, D6)
                                              .byTag({
                                                  {14, 10000.0L / kStandardGravity},
                                                  {17, 1000.0L / kStandardGravity},
                                                  {18, 0.01L / kStandardGravity},
                                                  {1, 1000000},
                                                  {2, 1000},
                                                  {13, 0.001L},
                                                  {6, kGramsPerTroyOunce},
                                                  {7, kGramsPerTroyPound},
                                              })
                                              .evenIntoActive()});

    // The gram hub. The force units come from the kilograms and newtons stored
    // just before them (or typed, when that field is the one being typed in).
    on(3, {
              To(1, {0.000001L}, D7),
              To(2, {0.001L}, D6),
              To(13, {1000}, D6),
              To(6, {1.0L / kGramsPerTroyOunce}, D6),
              To(7, {1.0L / kGramsPerTroyPound}, D6),
              To(8, {1.0L / kGramsPerPound}, D6).unless(PoundBusy),
              To(14, {0.980665L}, D6).of(2),
              To(17, {kStandardGravity}, D6).of(2),
              To(18, {100000}, D6).of(17),
          });

    // The pound hub. The arroba is 28 lb and the quintal 116 lb.
    on(8, {
              To(4, {7000}, D6),
              To(5, {16}, D6),
              To(9, {1.0L / 28}, D6),
              To(10, {1.0L / 116}, D6),
              To(11, {0.0005L}, D7),
              To(12, {1.0L / 2240}, D7),
              To(3, {kGramsPerPound}, D6).unless(GramBusy),
          });

    // The other avoirdupois fields, each into the pound hub.
    on(4, {To(8, {1.0L / 7000}, D6).unless(PoundBusy)});
    on(5, {To(8, {0.0625L}, D6).unless(PoundBusy)});
    on(9, {To(8, {28}, D6).unless(PoundBusy)});
    on(10, {To(8, {116}, D6).unless(PoundBusy)});
    on(11, {To(8, {2000}, D6).unless(PoundBusy)});
    on(12, {To(8, {2240}, D6).unless(PoundBusy)});
}

// A typed character is a new update too: no hub is busy.
char16_t TFormPeso::keyPress(NumericEdit* f, char16_t key)
{
    setActiveEdit(f);
    const char16_t typed = LinkedConverter::keyPress(f, key);
    ClearBusyFlags();
    return typed;
}

void TFormPeso::change(NumericEdit* f)
{
    switch (f->number()) {
    case 3: Edit3Change(f); break;
    case 8: Edit8Change(f); break;
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
    case 12: PoundFieldChange(f); break;
    default: Edit1Change(f); break;
    }
}

// Metric, force and troy fields: what is typed goes to the gram hub.
void TFormPeso::Edit1Change(NumericEdit* f)
{
    if (!hasKeyboardFocus(f)) return;
    if (!Checked(f)) return;
    const ConvertResult r = ReadField(f);
    if (r.status == ConvertStatus::NotANumber) {
        WeightInvalidNumber();
        return;
    }
    if (r.status == ConvertStatus::OutOfRange) {
        TooHeavy(f, 0.0, OutOfRangeDescription(f->text()));
        return;
    }
    if (r.value > kTooHeavy) {
        TooHeavy(f, r.value, QStringLiteral("Muy pesado..."));
        return;
    }
    // Kilograms, newtons and dynes are what the force units are computed from.
    setValue(f->number(), r.value);
    makeLinks(f);
}

// The gram hub runs once per update. A text that does not convert (only a pasted
// one) goes on to the general error report and leaves the hub busy.
void TFormPeso::Edit3Change(NumericEdit* f)
{
    if (GramBusy) return;
    GramBusy = true;  // until the next key press
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f)) ReadOrFail(f);
    makeLinks(f);
}

void TFormPeso::Edit8Change(NumericEdit* f)
{
    if (PoundBusy) return;
    PoundBusy = true;  // until the next key press
    if (!Checked(f)) return;
    if (hasKeyboardFocus(f)) ReadOrFail(f);
    makeLinks(f);
}

// Grain, ounce, arroba, quintal and tons: what is typed goes to the pound hub.
void TFormPeso::PoundFieldChange(NumericEdit* f)
{
    if (!hasKeyboardFocus(f)) return;
    if (!Checked(f)) return;
    if (!ReadSilently(f)) {
        WeightInvalidNumber();
        return;
    }
    if (f->number() == 4 && value(4) > kTooManyGrains) GrainGuard();
    makeLinks(f);
}

void TFormPeso::TooHeavy(NumericEdit* f, double v, const QString& caption)
{
    ShowOwnedBox(this, caption,
                 QStringLiteral("\"") + DisplayText(v, Plain) +
                     QStringLiteral("\" Es un número demasiado grande para poner aquí.\nPrueba con uno menor.\nGracias."),
                 MessageIcon::Warning);
    f->selectAll();
}

// Too many grains: everything is emptied and one tonne is typed into the tonne
// field once this update is over.
void TFormPeso::GrainGuard()
{
    ShowOwnedBox(this, QStringLiteral("Es mucho..."), QStringLiteral("¿Dónde quieres llegar hoy...?"),
                 MessageIcon::Warning);
    startAgainIn(field(1), QStringLiteral("1"), 100);
}

void TFormPeso::WeightInvalidNumber()
{
    ShowOwnedBox(this, QStringLiteral("Oh oh!"),
                 QStringLiteral("\"") + activeEdit()->text() + QStringLiteral("\"\nno es un número válido."),
                 MessageIcon::Error);
    activeEdit()->selectAll();
}

}  // namespace tolvex
