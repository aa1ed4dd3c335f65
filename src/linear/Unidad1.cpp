/*
 * Builds and runs the dialog that converts inches, written as a whole number with a fraction or as
 * a decimal number, to millimetres and back. The precision buttons set PrecisionStep and lock or
 * free the fraction fields, while the two conversion buttons read the fields of one side and write
 * those of the other. The step buttons work out the neighbouring measure in millimetres, put it in
 * Edit4 and then run the conversion to inches, so the field texts carry the data between handlers.
 * Members such as WholeInches and Millimetres keep the last values read or computed; the handlers
 * here set them before using them.
 */
#include "Unidad1.h"

#include "core/converter_core.h"
#include "core/number_rules.h"
#include "core/services.h"
#include "core/widgets.h"

#include <QStatusTipEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tolvex {

using namespace linear;

namespace {

// Runs parallel to kSteps and RadioButtons: one index picks the caption, the step and the button.
// A new precision has to go into both tables, the array size and the loops that stop at 7.
const char* const kPrecisionCaptions[] = {"decimales", "1/2 \"", "1/4 \"", "1/8 \"", "1/16 \"", "1/32 \"", "1/64 \""};
// Denominators by button index, so index 4 is 1/16. The 0 belongs to decimal mode, which has no
// step.
constexpr int kSteps[] = {0, 2, 4, 8, 16, 32, 64};

bool isDigit(char16_t key) { return key >= u'0' && key <= u'9'; }

// The condition of the ?: is the whole "digit or backspace" test; a key that fails it comes back
// as 0, meaning refused.
char16_t digitsOnly(char16_t key) { return isDigit(key) || key == kBackspace ? key : 0; }

// A separator key for a field that takes one separator at most (and none after a
// text holding "n", which is not a number to add decimals to).
char16_t separatorFor(const QLineEdit* field)
{
    // The callers come here for a point as well as a comma, and both turn into the configured
    // separator. With a comma configured, "2" and a typed point give "2,"; a second separator is
    // then refused.
    const QString text = field->text();
    if (text.contains(QLatin1Char(DecimalSeparator())) || text.contains(QLatin1Char('n'))) return 0;
    return static_cast<char16_t>(DecimalSeparator());
}

}  // namespace

TForm1::TForm1(QWidget* owner) : ToolDialog(owner)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(Title));

    // Precision.
    RadioGroup1 = new QGroupBox(QStringLiteral("Ajustar a:"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setAccessibleName(QStringLiteral("Ajustar a:"));
    auto* radios = new QHBoxLayout(RadioGroup1);
    // Object names count from 1 and the array from 0, so RadioButtons[6], the 1/64 step, is named
    // "RadioButton7".
    for (int i = 0; i < 7; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kPrecisionCaptions[i]), RadioGroup1);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        SetTextColour(r, colours::navy);
        radios->addWidget(r);
        RadioButtons[static_cast<size_t>(i)] = r;
    }
    // Checked before the toggled signals are connected, so no handler runs here. The start value
    // of PrecisionStep (64) and the text of PrecisionPanel must therefore agree with this button
    // by hand.
    RadioButtons[6]->setChecked(true);

    // Inches.
    Label1 = makePlainLabel(QStringLiteral("Label1"), QStringLiteral("Pulgadas"), this, true);
    Label2 = makePlainLabel(QStringLiteral("Label2"), QStringLiteral("Parte entera"), this);
    Label3 = makePlainLabel(QStringLiteral("Label3"), QStringLiteral("Fracción"), this);
    Edit1 = new MeasureEdit(QStringLiteral("Edit1"), this);
    Edit1->setTypingLimit(10);
    QFont large = Edit1->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    Edit1->setFont(large);
    Edit1->setMinimumWidth(140);
    Edit2 = new MeasureEdit(QStringLiteral("Edit2"), this);
    Edit3 = new MeasureEdit(QStringLiteral("Edit3"), this);
    for (MeasureEdit* e : {Edit2, Edit3}) e->setMaximumWidth(70);
    SetBuddyCaption(Label2, Edit1);
    Label3->setBuddy(Edit2);
    Edit2->setAccessibleName(QStringLiteral("Numerador"));
    Edit3->setAccessibleName(QStringLiteral("Denominador"));
    SpeedButton1 = MakeStepButton(QStringLiteral("SpeedButton1"), QStringLiteral("Ant"),
                                  QStringLiteral("Medida anterior"), this);
    SpeedButton2 = MakeStepButton(QStringLiteral("SpeedButton2"), QStringLiteral("Sig"),
                                  QStringLiteral("Medida siguiente"), this);

    // Conversion buttons.
    BitBtn1 = MakeHintedButton(QStringLiteral("BitBtn1"), QStringLiteral("\" a mm"), QStringLiteral("Convertir a mm"),
                               this);
    BitBtn2 = MakeHintedButton(QStringLiteral("BitBtn2"), QStringLiteral("mm a \""),
                               QStringLiteral("Convertir a pulgadas"), this);

    // Millimetres.
    Label4 = makePlainLabel(QStringLiteral("Label4"), QStringLiteral("Milímetros"), this, true);
    Edit4 = new MeasureEdit(QStringLiteral("Edit4"), this);
    SetBuddyCaption(Label4, Edit4);
    Label5 = makePlainLabel(QStringLiteral("Label5"), QStringLiteral("1 pulgada [inch, (\"), in] ="), this);
    // A fixed text: its comma does not follow DecimalSeparator().
    Label6 = makePlainLabel(QStringLiteral("Label6"), QStringLiteral("25,4 mm"), this);

    BitBtn3 = makeBackButton(QStringLiteral("BitBtn3"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    HintPanel = new QLabel(StatusBar1);
    showStatusTipsWith([this](const QString& tip) { HintPanel->setText(tip); });
    // The fixed width keeps PrecisionPanel in its place while hints of different lengths come and
    // go.
    HintPanel->setFixedWidth(176);
    HintPanel->setAlignment(Qt::AlignCenter);
    HintPanel->setAccessibleName(QStringLiteral("Ayuda"));
    keepLineHeight(HintPanel);
    PrecisionPanel = new QLabel(QStringLiteral("Precisión actual: 1/64"), StatusBar1);
    PrecisionPanel->setFixedWidth(300);
    StatusBar1->addWidget(HintPanel);
    StatusBar1->addWidget(PrecisionPanel);

    // The start state is 0 inches, 0/1 and 0 mm. The denominator starts at 1 because a denominator
    // of 0 would stop the conversion in BitBtn1Click.
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(QStringLiteral("1"));
    Edit4->setText(QStringLiteral("0"));

    // Layout: the inch group at the left, the millimetres at the right edge.
    auto* fraction = new QGridLayout;
    fraction->addWidget(Label2, 0, 0);
    fraction->addWidget(Label3, 0, 1);
    // Spans the three rows of numerator, bar and denominator, so the whole inches stand centred
    // beside the fraction.
    fraction->addWidget(Edit1, 1, 0, 3, 1, Qt::AlignVCenter);
    fraction->addWidget(Edit2, 1, 1);
    fraction->addWidget(MakeFractionBar(this), 2, 1);
    fraction->addWidget(Edit3, 3, 1);
    auto* steps = new QHBoxLayout;
    steps->addWidget(SpeedButton1);
    steps->addWidget(SpeedButton2);
    steps->addStretch();
    auto* inches = new QVBoxLayout;
    inches->addWidget(Label1);
    inches->addLayout(fraction);
    inches->addLayout(steps);
    inches->addStretch();

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();

    auto* millimetres = new QVBoxLayout;
    millimetres->addWidget(Label4);
    millimetres->addWidget(Edit4);
    millimetres->addSpacing(12);
    millimetres->addWidget(Label5);
    millimetres->addWidget(Label6);
    millimetres->addStretch();

    auto* middle = new QHBoxLayout;
    middle->addLayout(inches);
    middle->addSpacing(12);
    middle->addLayout(buttons);
    middle->addStretch();
    middle->addLayout(millimetres);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtn3);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 0);
    outer->addWidget(RadioGroup1);
    outer->addLayout(middle, 1);
    outer->addLayout(bottom);
    outer->addWidget(StatusBar1);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kMinimumWidth, kMinimumHeight);

    QWidget* order[] = {Edit1, Edit2, Edit3, SpeedButton1, SpeedButton2, BitBtn1, BitBtn2, Edit4, BitBtn3};
    // setTabOrder links two widgets at a time, so the order is built as a chain of neighbouring
    // pairs.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Edit1 and Edit4 need the dialog for their rules on separators; the numerator and denominator
    // take plain digits and need no state.
    Edit1->onKeyPress = [this](NumericEdit*, char16_t k) { return Edit1KeyPress(k); };
    Edit2->onKeyPress = [](NumericEdit*, char16_t k) { return digitsOnly(k); };
    Edit3->onKeyPress = [](NumericEdit*, char16_t k) { return digitsOnly(k); };
    Edit4->onKeyPress = [this](NumericEdit*, char16_t k) { return Edit4KeyPress(k); };

    // A change of precision toggles two buttons, the one released and the one pressed. The test on
    // "on" lets just the pressed one act.
    connect(RadioButtons[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButtons[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
    // Five buttons, 1/4 to 1/64, share one handler, which finds out for itself which of them is
    // checked.
    for (int i = 2; i < 7; ++i) {
        connect(RadioButtons[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton3Click();
        });
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { RunReported([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RunReported([this] { BitBtn2Click(); }); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { RunReported([this] { StepClick(-1); }); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { RunReported([this] { StepClick(+1); }); });

    Edit1->setFocus();
}

// The fields are child widgets, deleted by the base class destructor after this object's own part
// has gone. Clearing the handlers first keeps a late key from reaching a lambda that holds a
// dangling "this".
TForm1::~TForm1()
{
    for (MeasureEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->onKeyPress = nullptr;
}

// Callers must check the result: a number outside 1 to 4 gives nullptr.
MeasureEdit* TForm1::field(int n) const
{
    switch (n) {
    case 1: return Edit1;
    case 2: return Edit2;
    case 3: return Edit3;
    case 4: return Edit4;
    default: return nullptr;
    }
}

bool TForm1::decimalMode() const { return RadioButtons[0]->isChecked(); }

// Keeps the two fraction fields and the two step buttons in one common state, since a step has no
// meaning without a fraction precision.
void TForm1::setFractionUsable(bool usable)
{
    Edit2->setUsable(usable);
    Edit3->setUsable(usable);
    SpeedButton1->setEnabled(usable);
    SpeedButton2->setEnabled(usable);
}

// Puts the fraction back to 0/1 before locking it, so no old fraction stays on view beside decimal
// inches. PrecisionStep keeps its value, which is harmless to the conversion because BitBtn2Click
// returns in decimal mode before reading it.
void TForm1::RadioButton1Click()
{
    Edit2->writeText(QStringLiteral("0"));
    Edit3->writeText(QStringLiteral("1"));
    setFractionUsable(false);
    PrecisionPanel->setText(QStringLiteral("Precisión actual: decimal."));
}

// Sets the step for later conversions; the measure now in the fields is not snapped until a button
// is pressed.
void TForm1::RadioButton2Click()
{
    PrecisionStep = 2;
    setFractionUsable(true);
    PrecisionPanel->setText(QStringLiteral("Precisión actual: 1/2 "));
}

void TForm1::RadioButton3Click()
{
    // Index 2 (1/4) is the starting assumption and the loop looks at indices 3 to 6. With the 1/16
    // button checked, i = 4 gives kSteps[4] = 16 and the panel reads "1/16".
    PrecisionStep = 4;
    for (int i = 3; i < 7; ++i) {
        if (RadioButtons[static_cast<size_t>(i)]->isChecked()) PrecisionStep = kSteps[i];
    }
    setFractionUsable(true);
    PrecisionPanel->setText(QStringLiteral("Precisión actual: 1/%1").arg(PrecisionStep));
}

char16_t TForm1::Edit1KeyPress(char16_t key)
{
    // Separators are let in just in decimal mode; with a fraction precision the field is meant for
    // whole inches.
    if (key == u'.' || key == u',') return decimalMode() ? separatorFor(Edit1) : 0;
    // The control keys for copy, paste and cut have to be passed explicitly, as whatever is not
    // listed here is refused.
    if (isDigit(key) || key == kBackspace || key == kCtrlC || key == kCtrlV || key == kCtrlX) return key;
    return 0;
}

// Accepts digits, backspace and one separator whatever the precision, because millimetres may have
// decimals in both modes. A minus is refused.
char16_t TForm1::Edit4KeyPress(char16_t key)
{
    if (key == u'.' || key == u',') return separatorFor(Edit4);
    return digitsOnly(key);
}

// Just shows the message; what happens to the fields afterwards is up to the caller.
void TForm1::ShowTooLarge()
{
    ShowOwnedBox(this, QStringLiteral("mm"), QStringLiteral("¿Hasta dónde quieres llegar hoy?"), MessageIcon::Warning);
}

// Converts inches to millimetres by one of two routes. The fraction route needs a fraction
// precision and a numerator text other than "0"; the rest, including whole inches with numerator
// "0", goes through the decimal route. Thus 1 and 1/2 becomes 1.5 x 25.4 = 38.1 mm.
void TForm1::BitBtn1Click()
{
    if (Edit1->text().isEmpty()) Edit1->writeText(QStringLiteral("0"));

    if (!decimalMode() && Edit2->text() != QLatin1String("0")) {
        // An empty result means the whole inches are too large. The message is shown and the
        // fields stay as they are.
        const std::optional<std::int64_t> whole = ReadWholeNumber(Edit1->numericText(), 0);
        if (!whole) {
            ShowTooLarge();
            return;
        }
        const double value = NumberOf(Edit1);
        WholeInches = *whole;
        // Compares two readings of the same text: the whole-number reading gives 0 while the
        // general one does not.
        if (WholeInches == 0 && value != 0) {
            // The inches were written as a decimal number: the fraction does not count.
            Millimetres = DecimalInchesToMillimetres(value);
            Edit4->writeText(Shown(Millimetres));
            return;
        }
        Numerator = ReadSmallWholeNumber(Edit2->numericText(), 0);
        if (Numerator <= 0) Edit2->writeText(QStringLiteral("0"));
        Denominator = ReadSmallWholeNumber(Edit3->numericText(), 1);
        // A denominator of zero or less cannot divide. The field is set to 1 and the method stops,
        // leaving Edit4 with its earlier value; the next press converts with the 1.
        if (Denominator <= 0) {
            Edit3->writeText(QStringLiteral("1"));
            return;
        }
        // Rewrites the text so that the field shows the 1 used in the calculation, even if it was
        // the fallback value.
        if (Denominator == 1) Edit3->writeText(QStringLiteral("1"));
        Millimetres = FractionToMillimetres({WholeInches, Numerator, Denominator});
        Edit4->writeText(Shown(Millimetres));
        return;
    }

    // An empty result means too many inches: Edit1 is set to 1, but Edit4 is not recalculated
    // until the next press.
    const std::optional<double> millimetres = DecimalModeMillimetres(NumberOf(Edit1));
    if (!millimetres) {
        ShowTooLarge();
        Edit1->writeText(QStringLiteral("1"));
        return;
    }
    Millimetres = *millimetres;
    Edit4->writeText(Shown(Millimetres));
}

// Converts millimetres to inches. With a fraction precision Edit4 is rewritten as well, because
// the snapped fraction is seldom the exact length typed: 10 mm at 1/64 is 25.2 steps, becomes
// 25/64 and comes back as 9.921875 mm before formatting.
void TForm1::BitBtn2Click()
{
    // An empty field counts as zero and resets both sides to the start state.
    if (Edit4->text().isEmpty()) {
        Edit1->writeText(QStringLiteral("0"));
        Edit2->writeText(QStringLiteral("0"));
        Edit3->writeText(QStringLiteral("1"));
        Edit4->writeText(QStringLiteral("0"));
        return;
    }
    const std::optional<double> read = NumberIn(Edit4);
    if (!read) {
        ShowPlainMessage(QStringLiteral("\"") + Edit4->text() + QStringLiteral("\" no es un núnero válido."));
        // Runs the opposite conversion so that the inches still on view can replace the unreadable
        // text in Edit4.
        BitBtn1Click();
        Edit4->setFocus();
        return;
    }
    double millimetres = *read;
    // Past the limit the conversion does not stop: after the warning it goes on with the length of
    // one inch.
    if (millimetres > kMillimetreLimit) {
        ShowOwnedBox(this, QStringLiteral("mm"), QStringLiteral("  ¿Hasta dónde quieres llegar hoy?  \n\n"),
                     MessageIcon::Warning);
        millimetres = static_cast<double>(kMillimetresPerInch);
    }
    Millimetres = millimetres;

    // Decimal inches need no snapping, so Edit4 keeps the text typed.
    if (decimalMode()) {
        Edit1->writeText(Shown(MillimetresToDecimalInches(millimetres)));
        return;
    }
    // Snapping can fail although the limit above was passed. The inch fields are then left
    // untouched.
    const std::optional<InchFraction> snapped = SnapToInchFraction(millimetres, PrecisionStep);
    if (!snapped) {
        ShowTooLarge();
        return;
    }
    WholeInches = snapped->whole;
    Numerator = snapped->numerator;
    Denominator = snapped->denominator;
    Edit1->writeText(QString::number(WholeInches));
    Edit2->writeText(QString::number(Numerator));
    Edit3->writeText(QString::number(Denominator));
    // Computed from the snapped fraction, not from the length read, so both sides of the window
    // describe the same measure.
    Millimetres = FractionToMillimetres(*snapped);
    Edit4->writeText(Shown(Millimetres));
}

// Moves one step down (-1) or up (+1). From 1 inch at 1/16, a step up gives 1.0625 x 25.4 =
// 26.9875 mm. Fields that read as zero are first rewritten as "0".
void TForm1::StepClick(int direction)
{
    const std::optional<std::int64_t> whole = ReadWholeNumber(Edit1->numericText(), 0);
    if (!whole) {
        ShowTooLarge();
        return;
    }
    WholeInches = *whole;
    if (WholeInches == 0) Edit1->writeText(QStringLiteral("0"));
    Numerator = ReadSmallWholeNumber(Edit2->numericText(), 0);
    if (Numerator == 0) Edit2->writeText(QStringLiteral("0"));
    Denominator = ReadSmallWholeNumber(Edit3->numericText(), 1);
    // Without a usable denominator there is no starting measure, so the field is repaired and no
    // step is taken.
    if (Denominator <= 0) {
        Edit3->writeText(QStringLiteral("1"));
        return;
    }
    if (Denominator == 1) Edit3->writeText(QStringLiteral("1"));

    Millimetres = StepInchMillimetres({WholeInches, Numerator, Denominator}, PrecisionStep, direction);
    Edit4->writeText(Shown(Millimetres));
    // BitBtn2Click reads the text just written to Edit4, not the member, so this call must come
    // after writeText. It snaps that length and fills in the three inch fields.
    BitBtn2Click();
    BitBtn2->setFocus();
}

}  // namespace tolvex
