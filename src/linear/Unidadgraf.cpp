/*
 * Builds the window for graphic units and keeps its seven fields in step, with the twip value in
 * field 1 as the hub. A change in another field is turned into twips, and WriteFromTwips then
 * converts these to the remaining units, skipping the active field. The propagating flag stops
 * those writes from starting new conversions; it stays set after a round until a key, Delete or a
 * slider move clears it. The slider acts as another way to enter pixels and makes Edit7 the active
 * field.
 */
#include "Unidadgraf.h"

#include "graphic_units.h"

#include "core/number_rules.h"
#include "core/services.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace tolvex {

using linear::GraphicUnit;

namespace {

const QColor kLime{0, 255, 0};

}  // namespace

TFormGraf::TFormGraf(QWidget* owner) : ConverterWindow(owner)
{
    setObjectName(QStringLiteral("FormGraf"));
    QGridLayout* grid = unitGrid();
    grid->setVerticalSpacing(4);
    layout()->setContentsMargins(8, 8, 8, 8);

    // The field pointers below are looked up by number, so the units have to be added first.
    addUnits(GraphicUnits());
    Edit1 = field(1);
    Edit2 = field(2);
    Edit3 = field(3);
    Edit4 = field(4);
    Edit5 = field(5);
    Edit6 = field(6);
    Edit7 = field(7);

    // The slider, with the bar drawn over its track from the left end.
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setAccessibleName(QStringLiteral("Regla en píxeles"));
    TrackBar1 = new QSlider(Qt::Horizontal, box);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setAccessibleName(QStringLiteral("Longitud en píxeles"));
    TrackBar1->setRange(0, kSliderSteps);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setFocusPolicy(Qt::WheelFocus);
    const int handle = TrackBar1->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, TrackBar1);
    // The handle travels over the width less its own length, which leaves 123 pixels for 123
    // steps: one pixel a step. TrackBar1Change relies on this when it uses the position as the
    // width of the bar.
    TrackBar1->setFixedWidth(kSliderSteps + handle);
    auto* barRow = new QWidget(box);
    barRow->setFixedHeight(6);
    Panel1 = new QFrame(barRow);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAccessibleName(QStringLiteral("Barra"));
    // Without this the panel would not paint its Window colour, and the green would not show.
    Panel1->setAutoFillBackground(true);
    QPalette green = Panel1->palette();
    green.setColor(QPalette::Window, kLime);
    Panel1->setPalette(green);
    // Starts at the middle of the handle in its zero position, so the right end of the bar follows
    // the handle's middle. The bar is in no layout, which leaves its geometry free to be set by
    // hand.
    Panel1->setGeometry(handle / 2, 0, 0, 6);
    Panel1->hide();
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 4, 6, 4);
    boxLayout->setSpacing(0);
    boxLayout->addWidget(barRow);
    boxLayout->addWidget(TrackBar1, 0, Qt::AlignLeft);
    // The box covers rows 2 to 4 and columns 2 to 3, which include the cell of the back button.
    // Opposite alignments hold them in opposite corners.
    grid->addWidget(box, 2, 2, 3, 2, Qt::AlignLeft | Qt::AlignTop);

    BitBtn1 = makeBackButton();
    grid->addWidget(BitBtn1, 4, 3, Qt::AlignRight | Qt::AlignBottom);

    setWindowTitle(QString::fromUtf8(Title));
    setFixedSize(531, 210);

    QWidget* order[] = {Edit1, Edit7, Edit2, Edit3, Edit6, Edit4, Edit5, TrackBar1, BitBtn1};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    for (NumericEdit* f : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) f->installEventFilter(this);
    TrackBar1->installEventFilter(this);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFormGraf::TrackBar1Change);
    // Comes after the event filters are installed, so that eventFilter can see this focus change
    // and make Edit1 active.
    Edit1->setFocus();
}

// The child widgets live on until the base class destructor deletes them, so their filters and the
// slider's signal are cut off here first.
TFormGraf::~TFormGraf()
{
    for (NumericEdit* f : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) f->removeEventFilter(this);
    TrackBar1->removeEventFilter(this);
    disconnect(TrackBar1, nullptr, this, nullptr);
}

GraphicUnit TFormGraf::unitOf(const NumericEdit* f) const { return GraphicUnitOfField(f->number()); }

// Tracks which field the user is working in, since WriteFromTwips must not overwrite it. The event
// itself is passed on to the base class.
bool TFormGraf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == TrackBar1) {
            setActiveEdit(Edit7);
        } else if (auto* f = qobject_cast<NumericEdit*>(watched)) {
            setActiveEdit(f);
            if (f == Edit7) ResetSlider();
        }
    }
    return ConverterWindow::eventFilter(watched, event);
}

// Delete opens a new round just as the keys in keyPress do: flag cleared, slider at zero, field
// active.
void TFormGraf::keyDown(NumericEdit* f, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete) return;
    setPropagating(false);
    ResetSlider();
    setActiveEdit(f);
}

char16_t TFormGraf::keyPress(NumericEdit* f, char16_t key)
{
    // Has to come before the text changes; with the flag still set from the last round, change()
    // would return without converting.
    setPropagating(false);
    ResetSlider();
    const QChar separator = QLatin1Char(DecimalSeparator());
    // What the key meets: a selected part of the text is replaced by the key.
    QString text = f->text();
    if (f->hasSelectedText()) text.remove(f->selectionStart(), f->selectedText().size());
    // A digit or separator typed in front of a leading minus would not leave a number.
    const bool beforeMinus = text.startsWith(QLatin1Char('-')) && !f->hasSelectedText() && f->cursorPosition() == 0;

    if (key == u'.' || key == u',') {
        // With "1,5" in the field and ",5" selected, the text tested is "1", so a new separator is
        // accepted.
        if (text.contains(separator) || beforeMinus) return 0;
        return separator.unicode();
    }
    if (key == u'-') {
        if (text.isEmpty()) return key;
        if (text.startsWith(QLatin1Char('-')) || text.startsWith(separator)) return 0;
        // The minus starts the number afresh.
        writeText(f, QString());
        return key;
    }
    if (key >= u'0' && key <= u'9') return beforeMinus ? 0 : key;
    if (key == kBackspace) return key;
    return 0;
}

bool TFormGraf::Complete(const NumericEdit* f) const
{
    const QString text = f->text();
    // Lets a number be typed through its half-finished forms: on the way to "1,5" the text "1," is
    // passed over and the other fields keep the results for 1.
    return !text.isEmpty() && text != QLatin1String("-") && !text.endsWith(QLatin1Char(DecimalSeparator()));
}

bool TFormGraf::Read(NumericEdit* f)
{
    const ConvertResult r = ReadField(f);
    if (!r.ok()) {
        ReportError(QStringLiteral("\"") + f->text() + QStringLiteral("\" no es un número válido."));
        return false;
    }
    setValue(f->number(), r.value);
    return true;
}

void TFormGraf::change(NumericEdit* f)
{
    if (f == Edit1) {
        Edit1Change();
        return;
    }
    if (!Complete(f)) return;
    // The text is read when the user is the source of the change. Otherwise the stored value
    // counts, which may be more exact than the rounded text.
    if (f->hasFocus() || (f == Edit7 && TrackBar1->hasFocus())) {
        if (!Read(f)) return;
    }
    // Stops the way back to the twip field, both when the user is typing twips and when this
    // change comes from WriteFromTwips.
    if (activeEdit() == Edit1 || propagating()) return;

    const double twips = NarrowChecked(TwipsFrom(unitOf(f), value(f)));
    // The unrounded twips are stored before the rounded text is written. For 1 mm that is about
    // 56.69 while Edit1 shows 57, and the other units are worked out from 56.69.
    setValue(1, twips);
    const QString wholeTwips = DisplayText(twips, Rounded(0));
    // For example, 1 mm and 1.01 mm (about 57.26 twips) both show 57.
    if (Edit1->text() == wholeTwips) {
        // The twip field shows the same whole twips: the other fields still follow
        // the new value.
        setPropagating(true);
        WriteFromTwips();
        return;
    }
    // The changed text leads to Edit1Change, which writes the other fields.
    writeText(Edit1, wholeTwips);
}

void TFormGraf::Edit1Change()
{
    if (propagating()) return;
    // Set before the writes below, as they come back into change().
    setPropagating(true);
    if (!Complete(Edit1)) return;
    // Without focus the text was written by change(), and reading it would replace the exact twips
    // with the rounded ones.
    if (Edit1->hasFocus() && !Read(Edit1)) return;
    WriteFromTwips();
}

void TFormGraf::WriteFromTwips()
{
    const double twips = value(1);
    for (int number : kGraphicWriteOrder) {
        NumericEdit* target = field(number);
        // Leaves the user's own text and cursor alone while typing.
        if (target == activeEdit()) continue;
        const GraphicUnit unit = unitOf(target);
        writeValue(target, FromTwips(unit, twips), Rounded(linear::DecimalsShown(unit)));
    }
}

void TFormGraf::TrackBar1Change(int position)
{
    // Ignores the move to zero made by ResetSlider, which is not an entry of 0 pixels.
    if (sliderResetting_) return;
    setPropagating(false);
    Panel1->resize(position, Panel1->height());
    Panel1->show();
    const double pixels =
        linear::SliderPixels(position, screenMetrics().pixelsPerInch(this), screenMetrics().screenWidth(this));
    // The slider stands for the pixel field.
    setActiveEdit(Edit7);
    setValue(7, pixels);
    const QString text = DisplayText(pixels, Plain);
    // Errors are caught here because this runs from a Qt signal, and exceptions must not travel
    // through Qt's signal delivery.
    try {
        if (Edit7->text() == text) {
            change(Edit7);  // the same text: the conversion still runs
        } else {
            writeText(Edit7, text);
        }
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    }
}

void TFormGraf::ResetSlider()
{
    sliderResetting_ = true;
    // valueChanged arrives during this call, so the flag has to surround it. TrackBar1Change then
    // returns early, which is why the bar is shortened separately below.
    TrackBar1->setValue(0);
    sliderResetting_ = false;
    Panel1->resize(0, Panel1->height());
}

}  // namespace tolvex
