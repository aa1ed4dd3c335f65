/*
 * Builds the dialog that works out the smallest conductor section from a voltage, a length and a
 * current. The constructor creates and lays out the widgets and passes the keys of the three
 * numeric fields through one filter. Pressing the button runs SpeedButton1Click, which wraps
 * Calculate in an exception handler; Calculate parses the fields, hands the numbers to
 * electrical::ChooseConductor and shows either the section in Edit4 or a message. The widgets hold
 * all the state, so each calculation starts from the text on screen.
 */
#include "U_secc_conductor.h"

#include "core/converter_core.h"
#include "core/numeric_edit.h"
#include "core/services.h"
#include "core/widgets.h"
#include "electrical/conductor_rules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex {

TFormSeeccCables::TFormSeeccCables(QWidget* owner)
    : ToolDialog(owner, Placement::OverVisibleOwner, Frame::FixedMinimisable)
{
    setObjectName(QStringLiteral("FormSeeccCables"));
    setWindowTitle(QString::fromUtf8(Title));

    Label11 = makeLabel(QStringLiteral("Label11"), QString(), this);
    QFont description = Label11->font();
    description.setPixelSize(13);
    Label11->setFont(description);
    Label11->setWordWrap(true);
    Label11->setText(QStringLiteral("Cálculo simplificado del área mínima de un conductor eléctrico de cobre para "
                                    "líneas en instalaciones domiciliarias."));

    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Nivel de Tensión:"), this);
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("(en voltios)"), this);
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Longitud:"), this);
    Label8 = makeLabel(QStringLiteral("Label8"), QStringLiteral("(en metros)"), this);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Intensidad de Corriente:"), this);
    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("(en amp.)"), this);
    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Área del Conductor (IEC 60228):"), this);
    Label10 = makeLabel(QStringLiteral("Label10"), QStringLiteral("(en mm2)"), this);

    Edit1 = new NumericEdit(QStringLiteral("Edit1"), this);
    Edit2 = new NumericEdit(QStringLiteral("Edit2"), this);
    Edit3 = new NumericEdit(QStringLiteral("Edit3"), this);
    // The three inputs share one handler; the field that received the key arrives as the argument
    // f, so the handler need not know which edit it serves.
    for (NumericEdit* edit : {Edit1, Edit2, Edit3})
        edit->onKeyPress = [this](NumericEdit* f, char16_t key) { return Edit1KeyPress(f, key); };
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    FitTextToField(Edit4);
    SetBuddyCaption(Label1, Edit1);
    SetBuddyCaption(Label4, Edit2);
    SetBuddyCaption(Label5, Edit3);
    SetBuddyCaption(Label6, Edit4);

    SpeedButton1 = new QPushButton(QStringLiteral("Calcular"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // Buttons in a QDialog are auto-default, so Enter in a field could press this one; switching
    // that off means a calculation starts only when the button itself is activated.
    SpeedButton1->setAutoDefault(false);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonPalette = SpeedButton1->palette();
    buttonPalette.setColor(QPalette::Button, QColor(0, 64, 128));
    buttonPalette.setColor(QPalette::ButtonText, Qt::white);
    SpeedButton1->setPalette(buttonPalette);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormSeeccCables::SpeedButton1Click);

    BitBtn1 = makeBackButton();

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label7, 0, 2);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label8, 1, 2);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(Label9, 2, 2);
    grid->addWidget(SpeedButton1, 3, 1);
    grid->addWidget(Label6, 4, 0);
    grid->addWidget(Edit4, 4, 1);
    grid->addWidget(Label10, 4, 2);
    grid->setRowMinimumHeight(3, 44);
    grid->setColumnStretch(3, 1);
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, SpeedButton1}) w->setFixedWidth(120);
    SpeedButton1->setFixedHeight(32);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 12, 16, 12);
    outer->addWidget(Label11);
    outer->addSpacing(12);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);
    setFixedSize(451, 355);

    // Each call places its second widget after its first, so the chain must be built from front to
    // back: voltage, length, current, button, result, back button.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, SpeedButton1);
    setTabOrder(SpeedButton1, Edit4);
    setTabOrder(Edit4, BitBtn1);
    Edit1->setFocus();
}

TFormSeeccCables::~TFormSeeccCables()
{
    // The handlers capture this, while the edits are child widgets that Qt deletes only later, in
    // the base destructor. Clearing them here keeps a late key event from calling into a form that
    // is already partly destroyed.
    for (NumericEdit* edit : {Edit1, Edit2, Edit3}) edit->onKeyPress = nullptr;
}

char16_t TFormSeeccCables::Edit1KeyPress(NumericEdit* field, char16_t key) { return FilterKeyOrReport(field, key); }

void TFormSeeccCables::SpeedButton1Click()
{
    // A number beyond the double range has already been shown by ParseNumber; the
    // general error report tells of it once more, and nothing changes.
    try {
        Calculate();
    } catch (const std::exception& e) {
        // Qt does not support exceptions leaving a slot, so the error ends here as a message.
        ReportError(QString::fromUtf8(e.what()));
    }
}

void TFormSeeccCables::Calculate()
{
    // An empty voltage puts the focus back in its field and an incomplete one ends without a
    // message; either way Edit4 keeps its text.
    switch (CheckNumericText(Edit1->numericText(), DecimalSeparator())) {
    case tsEmpty: Edit1->setFocus(); return;
    case tsIncomplete: return;
    case tsComplete: break;
    }
    // One flag serves all three parses: every failure returns at once, so it is still false when
    // the next field is read.
    bool failed = false;
    const double volts = ParseNumber(Edit1->text(), failed);
    // A field that fails to parse is emptied and the fields after it are not looked at, so at most
    // one input is cleared per click.
    if (failed) {
        Edit1->clear();
        return;
    }
    const double metres = ParseNumber(Edit2->text(), failed);
    if (failed) {
        Edit2->clear();
        return;
    }
    const double amps = ParseNumber(Edit3->text(), failed);
    if (failed) {
        Edit3->clear();
        return;
    }
    const electrical::ConductorChoice choice = electrical::ChooseConductor(volts, metres, amps);
    // Shared by the three refusals: it shows the reason and clears Edit4, so that no section from
    // an earlier calculation stands beside inputs that have none.
    const auto error = [this](const QString& text) {
        ShowOwnedBox(this, QStringLiteral("Error"), text, MessageIcon::Information);
        Edit4->clear();
    };
    switch (choice.outcome) {
    case electrical::ConductorOutcome::Found:
        Edit4->setText(QString::fromStdString(FormatNumber(choice.section, DecimalSeparator())));
        // setText leaves the cursor at the end; moving it to the start makes a number wider than
        // the field show its leading digits.
        Edit4->setCursorPosition(0);
        return;
    case electrical::ConductorOutcome::ZeroInput:
        error(QStringLiteral("la longitud o la intensidad de corriente  no pueden ser nulas."));
        return;
    case electrical::ConductorOutcome::CurrentTooHigh:
        error(QStringLiteral("La intensidad de corriente de cálculo excede la capacidad del conductor de mayor "
                             "sección (240 mm2)"));
        return;
    case electrical::ConductorOutcome::DropTooSmall:
        error(QStringLiteral("La caída de tensión reglamentaria excede la caída de tensión unitaria "
                             "correspondiente al conductor de mayor sección (240 mm2)"));
        return;
    }
}

}  // namespace tolvex
