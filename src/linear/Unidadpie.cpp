/*
 * Builds and runs the dialog that converts feet, inches and a fraction of an inch to metres,
 * centimetres or millimetres and back. InchPrecision decides the form of the feet side: 0 for
 * decimal feet, 1 for whole inches, and larger values for the denominator of the fraction.
 * Centimetres holds the length in centimetres whichever metric unit is shown, and MetricUnit tells
 * how the text of Edit1 is to be read. A step computes a new length, writes it to Edit1 and runs
 * the conversion to feet, which ends in showMeasure when a measure can be shown.
 */
#include "Unidadpie.h"

#include "core/converter_core.h"
#include "core/number_rules.h"
#include "core/services.h"
#include "core/widgets.h"
#include "linear/fraction_rules.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include <cmath>

namespace tolvex {

using namespace linear;

namespace {

// Shares its index with kPrecisions and PrecisionButtons, so the three have to change together.
const char* const kPrecisionCaptions[] = {"decimales", "pulgada", "1/2 \"", "1/4 \"",
                                          "1/8 \"",    "1/16 \"", "1/32 \"", "1/64 \""};
// The values 0 and 1 are modes (decimal feet and whole inches); from 2 on they are denominators.
constexpr int kPrecisions[] = {0, 1, 2, 4, 8, 16, 32, 64};

// The texts that change with the metric unit. The hint of BitBtn2 is missing here because it reads
// the same for the three units.
struct UnitCaptions {
    const char* heading;
    const char* toMetric;
    const char* toFeet;
    const char* toMetricHint;
};
// Ordered as the MetricUnit values, which start at 1: showUnitCaptions subtracts 1 to find the
// row. The "m", "cm" and "mm" buttons follow the same order.
const UnitCaptions kUnitCaptions[] = {
    {"metros", "' a m ", " m a '", "Convertir a metro"},
    {"centímetros", "' a cm", "cm a '", "Convertir a centímetro"},
    {"milímetros", "' a mm", "mm a '", "Convertir a milímetro"},
};

char16_t digitsOnly(char16_t key) { return (key >= u'0' && key <= u'9') || key == kBackspace ? key : 0; }

QFrame* makePanel(const QString& name, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

}  // namespace

TFormPie::TFormPie(QWidget* owner) : ToolDialog(owner)
{
    setObjectName(QStringLiteral("FormPie"));
    setWindowTitle(QString::fromUtf8(Title));

    RadioGroup1 = new QGroupBox(QStringLiteral("Ajustar a:"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setAccessibleName(QStringLiteral("Ajustar a:"));
    auto* radios = new QHBoxLayout(RadioGroup1);
    radios->setContentsMargins(6, 2, 6, 2);
    radios->setSpacing(4);
    for (int i = 0; i < 8; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kPrecisionCaptions[i]), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        SetTextColour(r, colours::navy);
        radios->addWidget(r);
        PrecisionButtons[static_cast<size_t>(i)] = r;
    }
    // No handler is connected yet, so PrecisionClick does not run. The start value of
    // InchPrecision has to match this button.
    PrecisionButtons[7]->setChecked(true);

    // Feet, inches and fraction.
    Panel1 = makePanel(QStringLiteral("Panel1"), this);
    Label1 = makePlainLabel(QStringLiteral("Label1"), QStringLiteral("Pies"), Panel1, true);
    Label3 = makePlainLabel(QStringLiteral("Label3"), QStringLiteral("Pulgadas"), Panel1, true);
    Edit2 = new MeasureEdit(QStringLiteral("Edit2"), Panel1);
    Edit3 = new MeasureEdit(QStringLiteral("Edit3"), Panel1);
    Edit4 = new MeasureEdit(QStringLiteral("Edit4"), Panel1);
    Edit5 = new MeasureEdit(QStringLiteral("Edit5"), Panel1);
    Edit2->setMinimumWidth(110);
    Edit3->setMaximumWidth(60);
    for (MeasureEdit* e : {Edit4, Edit5}) e->setMaximumWidth(50);
    SetBuddyCaption(Label1, Edit2);
    SetBuddyCaption(Label3, Edit3);
    Edit4->setAccessibleName(QStringLiteral("Numerador"));
    Edit5->setAccessibleName(QStringLiteral("Denominador"));
    SpeedButton1 = MakeStepButton(QStringLiteral("SpeedButton1"), QStringLiteral("Ant"),
                                  QStringLiteral("Medida anterior"), Panel1);
    SpeedButton2 = MakeStepButton(QStringLiteral("SpeedButton2"), QStringLiteral("Sig"),
                                  QStringLiteral("Medida siguiente"), Panel1);
    auto* feet = new QGridLayout(Panel1);
    feet->setVerticalSpacing(2);
    feet->addWidget(Label1, 0, 0);
    feet->addWidget(Label3, 0, 1, 1, 2);
    // Feet and inches each span the three rows of the fraction, which centres them beside its bar.
    feet->addWidget(Edit2, 1, 0, 3, 1, Qt::AlignVCenter);
    feet->addWidget(Edit3, 1, 1, 3, 1, Qt::AlignVCenter);
    feet->addWidget(Edit4, 1, 2);
    feet->addWidget(MakeFractionBar(Panel1), 2, 2);
    feet->addWidget(Edit5, 3, 2);
    auto* steps = new QHBoxLayout;
    steps->addWidget(SpeedButton1);
    steps->addWidget(SpeedButton2);
    steps->addStretch();
    feet->addLayout(steps, 4, 0, 1, 3);
    feet->setRowStretch(5, 1);

    // Created without caption and hint; showUnitCaptions fills them in further down, once Edit1
    // and Label2 exist.
    BitBtn1 = MakeHintedButton(QStringLiteral("BitBtn1"), QString(), QString(), this);
    BitBtn2 = MakeHintedButton(QStringLiteral("BitBtn2"), QString(), QStringLiteral("Convertir a pies"), this);

    // Metric value.
    Panel2 = makePanel(QStringLiteral("Panel2"), this);
    Label2 = makePlainLabel(QStringLiteral("Label2"), QStringLiteral("Centímetros"), Panel2, true);
    Edit1 = new MeasureEdit(QStringLiteral("Edit1"), Panel2);
    Edit1->setMinimumWidth(130);
    SetBuddyCaption(Label2, Edit1);
    RadioGroup2 = new QGroupBox(Panel2);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setAccessibleName(QStringLiteral("Unidad"));
    auto* units = new QHBoxLayout(RadioGroup2);
    units->setContentsMargins(6, 2, 6, 2);
    const char* const unitCaptions[] = {"m", "cm", "mm"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(unitCaptions[i]), RadioGroup2);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 9));
        units->addWidget(r);
        UnitButtons[static_cast<size_t>(i)] = r;
    }
    // Has to agree with the start value of MetricUnit, which supplies the captions below.
    UnitButtons[1]->setChecked(true);
    auto* metric = new QVBoxLayout(Panel2);
    metric->addWidget(Label2);
    metric->addWidget(Edit1);
    metric->addWidget(RadioGroup2);
    metric->addStretch();
    metric->setSpacing(4);

    BitBtn3 = makeBackButton(QStringLiteral("BitBtn3"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    HintPanel = new QLabel(StatusBar1);
    showStatusTipsWith([this](const QString& tip) { HintPanel->setText(tip); });
    HintPanel->setAccessibleName(QStringLiteral("Ayuda"));
    keepLineHeight(HintPanel);
    StatusBar1->addWidget(HintPanel, 1);

    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(QStringLiteral("0"));
    Edit4->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("1"));
    showUnitCaptions(MetricUnit);
    // Replaces the lower-case heading just set by showUnitCaptions, so the accessible name has to
    // be set again too. After a click on a unit button the heading comes from the table.
    Label2->setText(QStringLiteral("Centímetros"));
    Edit1->setAccessibleName(Label2->text());

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(Panel1);
    middle->addLayout(buttons);
    middle->addWidget(Panel2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtn3);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 0);
    outer->addWidget(RadioGroup1);
    outer->addLayout(middle, 1);
    outer->addLayout(bottom);
    outer->addWidget(StatusBar1);
    outer->setSpacing(4);
    setFixedSize(576, 314);

    QWidget* order[] = {Edit2, Edit3, Edit4, Edit5, SpeedButton1, SpeedButton2, BitBtn1, BitBtn2, Edit1, BitBtn3};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // The metric value and the feet may have decimals and go through the general key filter;
    // inches, numerator and denominator take digits and backspace.
    Edit1->onKeyPress = [](NumericEdit* f, char16_t k) { return FilterKeyOf(f, k); };
    Edit2->onKeyPress = [](NumericEdit* f, char16_t k) { return FilterKeyOf(f, k); };
    for (MeasureEdit* e : {Edit3, Edit4, Edit5}) e->onKeyPress = [](NumericEdit*, char16_t k) { return digitsOnly(k); };

    for (int i = 0; i < 8; ++i) {
        // The index is captured by value, since the loop variable is gone by the time a button is
        // toggled.
        connect(PrecisionButtons[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) PrecisionClick(i);
        });
    }
    const linear::MetricUnit unitOrder[] = {linear::MetricUnit::Metre, linear::MetricUnit::Centimetre,
                                           linear::MetricUnit::Millimetre};
    for (int i = 0; i < 3; ++i) {
        // Uses clicked and not toggled, so that MetricUnitClick can check the old button again
        // after a failure without calling itself. A click on the unit already in force also
        // arrives and is dealt with there.
        connect(UnitButtons[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, unit = unitOrder[i]] { RunReported([this, unit] { MetricUnitClick(unit); }); });
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { RunReported([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RunReported([this] { BitBtn2Click(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { RunReported([this] { StepClick(-1); }); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { RunReported([this] { StepClick(+1); }); });

    Edit2->setFocus();
}

// Takes the handlers away while the fields still exist; the base class destructor deletes the
// fields later, as children of the window.
TFormPie::~TFormPie()
{
    for (MeasureEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->onKeyPress = nullptr;
}

// Numbers outside 1 to 5 give nullptr.
MeasureEdit* TFormPie::field(int n) const
{
    switch (n) {
    case 1: return Edit1;
    case 2: return Edit2;
    case 3: return Edit3;
    case 4: return Edit4;
    case 5: return Edit5;
    default: return nullptr;
    }
}

// Switches the feet side to the chosen form. Index 1, for instance, gives InchPrecision 1: the
// inches and step buttons are usable, while the fraction goes to 0/1 and is locked. Lengths
// already entered are not converted again.
void TFormPie::PrecisionClick(int index)
{
    InchPrecision = kPrecisions[index];
    const bool feetOnly = InchPrecision == 0;
    // True for decimal feet as well, so that mode locks the inches and the fraction together.
    const bool wholeInches = InchPrecision <= 1;
    // Fields about to be locked are put back to neutral values because BitBtn1Click adds up the
    // inches and fraction in every mode; a leftover would count unseen.
    if (feetOnly) Edit3->writeText(QStringLiteral("0"));
    Edit3->setUsable(!feetOnly);
    if (wholeInches) {
        Edit4->writeText(QStringLiteral("0"));
        Edit5->writeText(QStringLiteral("1"));
    }
    Edit4->setUsable(!wholeInches);
    Edit5->setUsable(!wholeInches);
    SpeedButton1->setEnabled(!feetOnly);
    SpeedButton2->setEnabled(!feetOnly);
}

// Reads the unit from the buttons themselves, with centimetres as the answer when neither of the
// other two is checked.
linear::MetricUnit TFormPie::selectedUnit() const
{
    if (UnitButtons[0]->isChecked()) return linear::MetricUnit::Metre;
    if (UnitButtons[2]->isChecked()) return linear::MetricUnit::Millimetre;
    return linear::MetricUnit::Centimetre;
}

void TFormPie::showUnitCaptions(linear::MetricUnit unit)
{
    // Needs a unit value from 1 to 3, as there is no range check before the lookup.
    const UnitCaptions& c = kUnitCaptions[static_cast<int>(unit) - 1];
    Label2->setText(QString::fromUtf8(c.heading));
    Edit1->setAccessibleName(Label2->text());
    BitBtn1->setText(QString::fromUtf8(c.toMetric));
    BitBtn2->setText(QString::fromUtf8(c.toFeet));
    const QString hint = QString::fromUtf8(c.toMetricHint);
    // The hint is stored three times: for the tool tip, for the status bar panel and for assistive
    // tools.
    BitBtn1->setToolTip(hint);
    BitBtn1->setStatusTip(hint);
    BitBtn1->setAccessibleDescription(hint);
}

// Rewrites the metric value in the new unit so that the length stays the same: 2.5 in metres
// becomes 250 in centimetres. The feet side needs no change.
void TFormPie::MetricUnitClick(linear::MetricUnit unit)
{
    const linear::MetricUnit previous = MetricUnit;
    showUnitCaptions(unit);
    // On a click on the unit in force the captions are refreshed, but the value must not be
    // rescaled a second time.
    if (unit == previous) return;
    if (Edit1->text().isEmpty()) Edit1->writeText(QStringLiteral("0"));
    MetricUnit = unit;
    // A text that is not a number has no value to rescale; the unit changes anyway.
    const double value = NumberOf(Edit1);
    double rescaled = 0;
    try {
        rescaled = Rescale(value, previous, unit);
    } catch (const ArithmeticOverflow&) {
        // The value cannot be written in the new unit: the old one stays in force.
        MetricUnit = previous;
        // The conversion from unit to button index is the same subtraction of 1 as for the
        // captions. Button, captions and MetricUnit go back together; otherwise the number in
        // Edit1 would stand under the wrong unit.
        UnitButtons[static_cast<size_t>(static_cast<int>(previous) - 1)]->setChecked(true);
        showUnitCaptions(previous);
        // Passed on after the old state is restored, so that RunReported, which wraps this call,
        // receives the error. Edit1 has not been rewritten at this point.
        throw;
    }
    Edit1->writeText(Shown(rescaled));
}

// Adds up feet, inches and fraction as typed, without snapping to the precision. In centimetres, 5
// feet 6 1/2 inches is 66.5 x 2.54 = 168.91. Empty fields are filled with 0, or with 1 for the
// denominator.
void TFormPie::BitBtn1Click()
{
    if (Edit2->text().isEmpty()) Edit2->writeText(QStringLiteral("0"));
    const std::optional<double> feet = NumberIn(Edit2);
    // Feet that are not a number are set to 0 and the method stops, so Edit1 keeps its earlier
    // value until the next press.
    if (!feet) {
        Edit2->writeText(QStringLiteral("0"));
        return;
    }
    Feet = *feet;
    if (Edit3->text().isEmpty()) Edit3->writeText(QStringLiteral("0"));
    Inches = NumberOf(Edit3);
    if (Edit4->text().isEmpty()) Edit4->writeText(QStringLiteral("0"));
    Numerator = ReadSmallWholeNumber(Edit4->numericText(), 0);
    if (Edit5->text().isEmpty()) Edit5->writeText(QStringLiteral("1"));
    Denominator = ReadSmallWholeNumber(Edit5->numericText(), 1);
    // A zero denominator would mean dividing by zero. It is replaced by 1 and the conversion goes
    // on.
    if (Denominator == 0) {
        Denominator = 1;
        Edit5->writeText(QStringLiteral("1"));
    }
    const double value = FeetInchesToMetric(Feet, Inches, Numerator, Denominator, MetricUnit);
    // Brings the value back to centimetres: with metres chosen, 1.6891 x 100 gives 168.91.
    Centimetres = NarrowChecked(value * CentimetresPer(MetricUnit));
    Edit1->writeText(Shown(value));
}

// Converts the metric value to feet in the form set by InchPrecision. With a fraction precision of
// 1/2, 168.91 cm gives 5 feet, 6 inches and 1/2.
void TFormPie::BitBtn2Click()
{
    if (Edit1->text().isEmpty()) Edit1->writeText(QStringLiteral("0"));
    const std::optional<double> read = NumberIn(Edit1);
    // The user is sent back to the field and the feet side is left as it was.
    if (!read) {
        ShowOwnedBox(this, QStringLiteral("pie"), QStringLiteral("\"") + Edit1->text() +
                                                       QStringLiteral("\" no es un número válido."),
                     MessageIcon::Warning);
        Edit1->setFocus();
        return;
    }
    Centimetres = NarrowChecked(*read * CentimetresPer(MetricUnit));

    // Writes the feet field alone: the inches and fraction were set to neutral values by
    // PrecisionClick when this mode was chosen. Edit1 keeps its text, as nothing is snapped.
    if (InchPrecision == 0) {
        Edit2->writeText(Shown(CentimetresToDecimalFeet(Centimetres)));
        return;
    }
    if (InchPrecision == 1) {
        // The feet field shows the whole feet first; the inches come after, and a
        // length whose feet do not fit a whole number stops only then, so the feet
        // beside the message are those of this length.
        Feet = std::floor(FeetOf(Centimetres));
        Edit2->writeText(Shown(Feet));
        const std::optional<FeetAndInches> measure = WholeInchesOf(Centimetres);
        if (!measure) {
            ShowPlainMessage(Shown(Centimetres) + QStringLiteral(" es demasiado para mi..."));
            return;
        }
        showMeasure(*measure);
        return;
    }
    // No result means the feet are too many for a measure with a fraction. The fields are left
    // unchanged, and the message points to decimal feet, which need no such split.
    const std::optional<FeetAndInches> measure = SnapToFeetFraction(Centimetres, InchPrecision);
    if (!measure) {
        ShowPlainMessage(Shown(FeetOf(Centimetres)) +
                         QStringLiteral(" son demasiados pies para convertiren pies, pulgadas y fracción.\n"
                                        "Puede convertirlos a número decimal"));
        return;
    }
    showMeasure(*measure);
}

// Shows a snapped measure on both sides of the window. The metric value is worked out again from
// it, so Edit1 may change slightly: 100 cm in whole inches becomes 3 feet 3 inches, and Edit1 then
// holds 39 x 2.54 = 99.06.
void TFormPie::showMeasure(const linear::FeetAndInches& measure)
{
    Feet = measure.feet;
    Inches = static_cast<double>(measure.inches);
    Edit2->writeText(Shown(measure.feet));
    Edit3->writeText(Shown(static_cast<double>(measure.inches)));
    // With whole inches the fraction fields already stand at 0/1, so they and their members are
    // left alone.
    if (InchPrecision > 1) {
        Numerator = measure.numerator;
        Denominator = measure.denominator;
        Edit4->writeText(QString::number(Numerator));
        Edit5->writeText(QString::number(Denominator));
    }
    // The metric value of the measure as its fields now show it.
    const double value = FeetInchesToMetric(NumberOf(Edit2), NumberOf(Edit3), InchPrecision > 1 ? Numerator : 0,
                                            InchPrecision > 1 ? Denominator : 1, MetricUnit);
    Centimetres = NarrowChecked(value * CentimetresPer(MetricUnit));
    Edit1->writeText(Shown(value));
}

// Moves to the previous (-1) or next (+1) measure at the precision in force. From 5 feet 6 1/2
// inches at 1/2, a step up gives 67 inches, or 170.18 cm.
void TFormPie::StepClick(int direction)
{
    // PrecisionClick disables the step buttons in decimal mode; this check also covers a call made
    // in that mode by another way.
    if (InchPrecision == 0) {
        ShowOwnedBox(this, QStringLiteral("pie"),
                     QStringLiteral("La precisión actual es decimal.\nLos botones \"Ant\" y \"Sig\" dan la medida "
                                    "anterior y siguiente, sólo cuando se indica la precisión como fracción de "
                                    "pulgada: 1/2, 1/4, 1/8, 1/16, 1/32 ó 1/64"),
                     MessageIcon::Information);
        return;
    }
    if (Edit2->text().isEmpty()) Edit2->writeText(QStringLiteral("0"));
    Feet = NumberOf(Edit2);
    // Makes the field show the 0 used, also when its text merely reads as zero.
    if (Feet == 0) Edit2->writeText(QStringLiteral("0"));
    const std::optional<std::int64_t> inches = ReadWholeNumber(Edit3->numericText(), 0);
    // Too many inches to hold as a whole number: the message quotes the text and no step is taken.
    if (!inches) {
        ShowPlainMessage(Edit3->text() + QStringLiteral(" es demasiado para mi..."));
        return;
    }
    if (*inches == 0) Edit3->writeText(QStringLiteral("0"));
    Numerator = ReadSmallWholeNumber(Edit4->numericText(), 0);
    if (Numerator == 0) Edit4->writeText(QStringLiteral("0"));
    Denominator = ReadSmallWholeNumber(Edit5->numericText(), 1);
    // Here a zero denominator ends the step after the field is repaired, whereas BitBtn1Click
    // carries on with 1.
    if (Denominator == 0) {
        Edit5->writeText(QStringLiteral("1"));
        return;
    }
    if (Denominator == 1) Edit5->writeText(QStringLiteral("1"));

    Centimetres = StepCentimetres({Feet, *inches, Numerator, Denominator}, InchPrecision, direction);
    // Has to be set before Edit1 is written, because BitBtn2Click reads that text in MetricUnit.
    // With millimetres chosen, 170.18 cm is written as 1701.8 and multiplied back to 170.18.
    MetricUnit = selectedUnit();
    Edit1->writeText(Shown(NarrowChecked(Centimetres * PerCentimetre(MetricUnit))));
    // Starts from the text in Edit1, so it must follow the write above. It snaps the length again
    // and fills in the feet, inches and fraction.
    BitBtn2Click();
    BitBtn2->setFocus();
}

}  // namespace tolvex
