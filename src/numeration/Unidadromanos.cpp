/*
 * Converts between Arabic and Roman numerals as the user types, in a small fixed-size dialog. An
 * edit in either field fires its change handler, which reads the text through the numeration rules
 * and writes the result into the other field. That write fires the other field's handler in turn,
 * and the keyboard focus stops the loop: a handler returns at once while the opposite field has
 * the focus. The window also shows two tooltips, a hint over the Roman field and the convention
 * text. The tooltip palette belongs to the whole application, so it is saved on construction and
 * put back on closing.
 */
#include "Unidadromanos.h"

#include "core/converter_core.h"
#include "core/widgets.h"
#include "core/services.h"
#include "numeration/integer_text.h"
#include "numeration/numeration_widgets.h"
#include "numeration/roman_rules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <limits>

namespace tolvex {

using numeration::ArabicToRoman;
using numeration::ReadInteger64;
using numeration::ReadRomanField;
using numeration::RomanOutcome;

// Each ")" multiplies the letters it covers by 1000: LII)) is 52 × 1000 × 1000 = 52000000, and in
// M)XX the mark covers only the M, giving 1000 × 1000 + 20. The extern declaration in the header
// gives this constant external linkage; without it the pointer would be local to this file.
const char* const kRomanConventionText =
    "   Para facilitar la presentación, se ha adoptado la siguiente \n convención:\n"
    "   Toda letra, o sucesión, seguida por uno, dos, tres, etc., \n paréntesis, representa su valor en miles, "
    "millones, ... lo que \n se interpreta como una rayita sobrepuesta hasta esa letra. \n"
    "   Por ejemplo: V) = 5000;  L) = 50000;  M) = 1000000; \n M)XX = 1000020;  LII)) = 52000000.";

namespace {

// Tooltips shown by this window stay until the pointer leaves.
constexpr int kNoTimeOut = std::numeric_limits<int>::max();
const QColor kConventionBackground{193, 193, 255};

}  // namespace

// The palette is copied in the initialiser list, before this window can change it, so FormClose
// has the earlier colours to restore.
TFormRomanos::TFormRomanos(QWidget* owner)
    : ToolDialog(owner, Placement::ByToolkit), savedToolTipPalette_(QToolTip::palette())
{
    setObjectName(QStringLiteral("FormRomanos"));
    setWindowTitle(QString::fromUtf8(Title));
    setFont(pixelFont(11));

    Label4 = makeLabel(QStringLiteral("Label4"),
                       QStringLiteral("Convierte números arábigos (o indios) en romanos, y viceversa."), this);
    SetTextColour(Label4, colours::navy);
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Arábigos:"), this);
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Romanos:"), this);

    Edit1 = new TypedEdit(QStringLiteral("Edit1"), this);
    // Every number of 18 digits fits a signed 64-bit integer, whose largest value has 19 digits,
    // so ReadInteger64 does not refuse a typed number for its size.
    Edit1->setTypingLimit(18);
    Edit2 = new TypedEdit(QStringLiteral("Edit2"), this);
    Edit2->setUpperCase(true);
    // Without tracking, Qt sends move events only while a button is held, and the hint would not
    // follow a plain hover. The filter on the next line delivers those moves to eventFilter.
    Edit2->setMouseTracking(true);
    Edit2->installEventFilter(this);
    for (TypedEdit* edit : {Edit1, Edit2}) {
        edit->setFont(pixelFont(13, true));
        edit->setMinimumWidth(280);
    }
    SetBuddyCaption(Label1, Edit1);
    SetBuddyCaption(Label2, Edit2);

    Label3 = new ClickableLabel(QStringLiteral("Label3"), QStringLiteral("Convención"), this);
    SetTextColour(Label3, colours::purple);
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    Label3->setCursor(Qt::WhatsThisCursor);
    connect(Label3, &ClickableLabel::clicked, this, &TFormRomanos::Label3Click);

    BitBtn1 = makeBackButton();

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label3);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label4);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(bottom);
    setFixedSize(383, 178);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Label3);
    setTabOrder(Label3, BitBtn1);
    // Starting in the Arabic field makes it the source until the user moves to the other one.
    Edit1->setFocus();

    connect(Edit1, &QLineEdit::textChanged, this, &TFormRomanos::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormRomanos::Edit2Change);
}

// Covers a window destroyed without passing through done(). Running FormClose twice does no harm,
// since it writes the same saved palette again.
TFormRomanos::~TFormRomanos() { FormClose(); }

// QDialog's accept() and reject() both end here, so the palette is restored however the dialog is
// dismissed.
void TFormRomanos::done(int result)
{
    FormClose();
    QDialog::done(result);
}

bool TFormRomanos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit2 && event->type() == QEvent::MouseMove)
        Edit2MouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return QDialog::eventFilter(watched, event);
}

// Arabic to Roman. A half-typed entry such as "-" or "12a" is not reported; it is converted as 0.
void TFormRomanos::Edit1Change()
{
    if (Edit2->hasFocus()) return;
    // Anything that is not a whole number counts as 0, which has no numeral.
    const std::int64_t n = ReadInteger64(Edit1->text().toStdString()).value_or(0);
    // Edit2Change runs inside this call and returns at its focus test while the user is typing in
    // Edit1.
    Edit2->writeText(QString::fromStdString(ArabicToRoman(n)));
}

// Roman to Arabic. Only the first two outcomes touch Edit1; after the two that show a message it
// keeps the result of the previous reading.
void TFormRomanos::Edit2Change()
{
    if (Edit1->hasFocus()) return;
    const QString text = Edit2->text();
    const numeration::RomanReading reading = ReadRomanField(text.toStdString());
    switch (reading.outcome) {
    case RomanOutcome::ClearArabic:
        Edit1->writeText(QString());
        break;
    case RomanOutcome::ShowValue:
        Edit1->writeText(QString::number(reading.value));
        break;
    case RomanOutcome::ProcessingError:
        // Selected before the message appears, so that the next key typed in the field replaces
        // the whole rejected text.
        Edit2->selectAll();
        ShowPlainMessage(QString::fromUtf8(numeration::kRomanProcessingError.data(),
                                           static_cast<qsizetype>(numeration::kRomanProcessingError.size())));
        break;
    case RomanOutcome::NotRoman:
        ShowPlainMessage(QString::fromStdString(numeration::NotRomanMessage(text.toStdString())));
        break;
    }
}

void TFormRomanos::Edit2MouseMove(const QPoint& globalPos)
{
    const QString text = Edit2->text();
    // Short numerals get no hint, and the tooltip is cleared so that one set for an earlier,
    // longer text does not linger.
    if (static_cast<std::size_t>(text.size()) < numeration::kRomanHintMinLength) {
        Edit2->setToolTip(QString());
        return;
    }
    const QString hint = text + QString::fromUtf8(numeration::kRomanCopyHintSuffix.data(),
                                                  static_cast<qsizetype>(numeration::kRomanCopyHintSuffix.size()));
    Edit2->setToolTip(hint);
    QToolTip::showText(globalPos, hint, Edit2, QRect(), kNoTimeOut);
}

// Works as a switch: one click shows the convention and turns the label blue, the next hides it
// and turns the label purple again. The background colour set here stays in force for later
// tooltips until FormClose.
void TFormRomanos::Label3Click()
{
    if (!conventionShown_) {
        SetTextColour(Label3, colours::blue);
        const QString text = QString::fromUtf8(kRomanConventionText);
        Label3->setToolTip(text);
        QPalette p = QToolTip::palette();
        p.setColor(QPalette::ToolTipBase, kConventionBackground);
        QToolTip::setPalette(p);
        QToolTip::showText(Label3->mapToGlobal(QPoint(0, Label3->height())), text, Label3, QRect(), kNoTimeOut);
    } else {
        Label3->setToolTip(QString());
        QToolTip::hideText();
        SetTextColour(Label3, colours::purple);
    }
    conventionShown_ = !conventionShown_;
}

void TFormRomanos::FormClose() { QToolTip::setPalette(savedToolTipPalette_); }

}  // namespace tolvex
