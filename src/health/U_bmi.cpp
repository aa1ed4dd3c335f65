/*
 * Shows a form that takes a weight and a height and, when the button is pressed, writes the body
 * mass index and its class. Keys typed in the two input fields pass through a shared filter;
 * pressing the button leads to Calculate, which checks the weight, then the height, and writes
 * results only when both are usable. Exceptions from that path end in the button handler as an
 * error report. The arithmetic and the class limits are left to the health functions.
 */
#include "U_bmi.h"

#include "core/converter_core.h"
#include "core/numeric_edit.h"
#include "core/services.h"
#include "core/widgets.h"
#include "health/bmi_rules.h"
#include "tolvex_settings.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tolvex {

TForm_BMI::TForm_BMI(QWidget* owner)
    : ToolDialog(owner, Placement::CentredOnScreen, Frame::FixedMinimisable)
{
    setObjectName(QStringLiteral("Form_BMI"));
    setWindowTitle(QString::fromUtf8(Title));

    Label1 = makeLabel(QStringLiteral("Label1"), QString(), this);
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral(
        "Índice de Masa Corporal - IMC (en inglés \"Body Mass Index\" - BMI): es un índice estadístico antes que "
        "individual. Los valores que aquí se calculan corresponden a adultos de hábitos sedentarios, excluyendo "
        "etnias del sur de Asia."));
    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("Para una mejor interpretación consulte el sitio de la"),
                       this);
    auto* whoLink = new ClickableLabel(QStringLiteral("Label2"), QStringLiteral("Organización Mundial de la Salud"), this);
    Label2 = whoLink;
    SetTextColour(Label2, colours::navy);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setToolTip(QStringLiteral("BMI classification"));
    connect(whoLink, &ClickableLabel::clicked, this, &TForm_BMI::Label2Click);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);

    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Peso"), frame);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("kilogramos"), frame);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Altura"), frame);
    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("centímetros"), frame);
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("IMC"), frame);
    Label8 = makeLabel(QStringLiteral("Label8"), QStringLiteral("kg / m²"), frame);
    Label10 = makeLabel(QStringLiteral("Label10"), QStringLiteral("____________"), frame);

    Edit1 = new NumericEdit(QStringLiteral("Edit1"), frame);
    Edit2 = new NumericEdit(QStringLiteral("Edit2"), frame);
    // The callbacks capture this window, so they must not outlive it; the destructor clears them.
    for (NumericEdit* edit : {Edit1, Edit2})
        edit->onKeyPress = [this](NumericEdit* f, char16_t key) { return Edit1KeyPress(f, key); };
    Edit3 = new QLineEdit(frame);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    FitTextToField(Edit3);
    SetBuddyCaption(Label3, Edit1);
    SetBuddyCaption(Label5, Edit2);
    SetBuddyCaption(Label7, Edit3);

    Button1 = new QPushButton(QStringLiteral("Calcular"), frame);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Enter in a field presses the default button, so it calculates without leaving the keyboard.
    // BitBtn1 has autoDefault off so that it does not take over that role when it gets the focus.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm_BMI::Button1Click);

    BitBtn1 = new QPushButton(QStringLiteral("Volver"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(frame);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label4, 0, 2);
    grid->addWidget(Label5, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label6, 1, 2);
    grid->addWidget(Button1, 2, 1);
    grid->addWidget(Label7, 3, 0);
    grid->addWidget(Edit3, 3, 1);
    grid->addWidget(Label8, 3, 2);
    grid->addWidget(Label10, 4, 0, 1, 3, Qt::AlignHCenter);
    grid->setColumnStretch(3, 1);
    // The list type is spelled out because the pointers have different classes, from which no
    // common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Button1}) w->setFixedWidth(140);

    auto* link = new QVBoxLayout;
    link->setSpacing(2);
    link->addWidget(Label9);
    link->addWidget(Label2, 0, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addLayout(link);
    outer->addSpacing(12);
    outer->addWidget(frame);
    outer->addStretch();
    outer->addLayout(buttons);
    setFixedSize(506, 427);

    // Calcular comes before the result in the keyboard order, so Tab goes from the height to the
    // button and then to the computed index.
    setTabOrder(Label2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    setTabOrder(Button1, Edit3);
    setTabOrder(Edit3, BitBtn1);
    Edit1->setFocus();
}

// The edits are child widgets and are deleted by the base destructor, after this class's own part
// is gone. Without the callbacks, a late key event cannot call into a half-destroyed window.
TForm_BMI::~TForm_BMI()
{
    for (NumericEdit* edit : {Edit1, Edit2}) edit->onKeyPress = nullptr;
}

char16_t TForm_BMI::Edit1KeyPress(NumericEdit* field, char16_t key) { return FilterKeyOrReport(field, key); }

void TForm_BMI::Button1Click()
{
    // A number beyond the double range has already been shown by ParseNumber; the
    // general error report tells of it once more, and nothing changes.
    try {
        Calculate();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    }
}

// The fields are checked in order and the first unusable one ends the run. Edit3 and Label10 are
// written only after both pass, so until then they keep what they showed before.
void TForm_BMI::Calculate()
{
    // An empty field is taken as not filled in yet: the run stops without a message. A field that
    // fails to parse is cleared instead.
    if (Edit1->text().isEmpty()) return;
    bool failed = false;
    const double weight = ParseNumber(Edit1->text(), failed);
    if (failed) {
        Edit1->clear();
        return;
    }
    if (Edit2->text().isEmpty()) return;
    const double height = health::HeightInMetres(ParseNumber(Edit2->text(), failed));
    // The flag is still false when the height is parsed, because a failed weight has already
    // returned. A height of zero is treated like a failed one, which keeps it from reaching the
    // index formula as a divisor.
    if (failed || height == 0) {
        Edit2->clear();
        return;
    }
    const double bmi = health::ComputeBmi(weight, height);
    Edit3->setText(QString::fromStdString(FormatNumber(bmi, DecimalSeparator())));
    ShowStartOfText(Edit3);
    ClassifyBmi(bmi);
}

void TForm_BMI::ClassifyBmi(double bmi)
{
    // A string_view need not end in a null character, so its length is passed on explicitly to the
    // conversion.
    const std::string_view name = health::ClassifyBmi(bmi);
    Label10->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void TForm_BMI::Label2Click() { services().shell->open(QStringLiteral(TOLVEX_BMI_CLASSIFICATION_URL)); }

}  // namespace tolvex
