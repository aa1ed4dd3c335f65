/*
 * Keeps the ten fields of one plane angle in step, whichever of them is typed into. An edited
 * field goes through change() to its handler, which converts the number and writes the radians or
 * the degrees; those two hubs then fill each other and the fields that depend on them. Writing a
 * field runs its handler in turn, so RadiansBusy and DegreesBusy end the recursion, and the active
 * edit is skipped so that the text being typed is not overwritten. Both flags stay set after an
 * update and must be cleared before the next one.
 */
#include "Unidadangulo.h"

#include "angle_rules.h"
#include "angle_units.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iterator>

namespace tolvex {

using namespace angles;

namespace {

// D6 is for the units derived from a hub and D5 for the seconds of the split; the hubs and the
// whole split fields are written Plain.
constexpr Display D6 = Rounded(6);
constexpr Display D5 = Rounded(5);

}  // namespace

AnglePie::AnglePie(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Gauge1"));
    setFixedSize(105, 105);
    setAccessibleName(QStringLiteral("Ángulo dentro de una vuelta"));
    setValue(0);
}

void AnglePie::setValue(int degrees)
{
    value_ = degrees;
    setAccessibleDescription(QStringLiteral("%1°").arg(degrees));
    update();
}

void AnglePie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    // drawPie counts in sixteenths of a degree, from three o'clock and counter-clockwise when
    // positive: 90 gives 1440, a quarter of the disc. At 0 or below only the white disc shows.
    if (value_ > 0) {
        p.setBrush(QColor(0, 0, 128));
        p.drawPie(r, 0, value_ * 16);
    }
    // The outline comes last so that the filled sector does not cover it.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

TFormAngulo::TFormAngulo(QWidget* owner) : ConverterWindow(owner)
{
    QGridLayout* grid = unitGrid();
    std::vector<NumericEdit*> order;
    // Field numbers start at 1 and grid rows at 0. change() picks the handler by field number, so
    // the order of the captions decides which conversion a field gets.
    for (int i = 0; i < static_cast<int>(std::size(angles::kUnitCaptions)); ++i) {
        QLabel* label = nullptr;
        NumericEdit* f =
            addUnitField(i + 1, QString::fromUtf8(angles::kUnitCaptions[i]), colours::navy, grid, i, 0, &label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(label->sizeHint().width());
        f->setMinimumWidth(110);
        order.push_back(f);
    }

    // The pie, and under it the split: each field with its sign at its right.
    auto* right = new QVBoxLayout;
    Gauge1 = new AnglePie(this);
    right->addWidget(Gauge1, 0, Qt::AlignHCenter);
    auto* split = new QHBoxLayout;
    split->setSpacing(2);
    for (int i = 0; i < static_cast<int>(std::size(angles::kSplitSigns)); ++i) {
        QLabel* label = nullptr;
        NumericEdit* f = addUnitField(angles::kFirstSplitField + i, QString::fromUtf8(angles::kSplitSigns[i]),
                                      colours::navy, nullptr, 0, 0, &label);
        f->setMinimumWidth(36);
        f->setMaximumWidth(i == 2 ? 62 : 44);
        split->addWidget(f);
        split->addWidget(label);
        order.push_back(f);
    }
    right->addLayout(split);
    right->addStretch();
    grid->addLayout(right, 0, 2, 7, 1);
    grid->setColumnStretch(1, 1);

    BitBtn1 = addBackButton();
    setTabOrderOf(order);
    // The filter lets the active edit follow the focus from field to field.
    for (NumericEdit* f : order) f->installEventFilter(this);

    setWindowTitle(QString::fromUtf8(Title));
    setFixedSize(481, 260);
}

void TFormAngulo::ClearFlags()
{
    RadiansBusy = false;
    DegreesBusy = false;
}

bool TFormAngulo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* f = qobject_cast<NumericEdit*>(watched)) setActiveEdit(f);
    }
    return ConverterWindow::eventFilter(watched, event);
}

void TFormAngulo::keyDown(NumericEdit*, QKeyEvent* event)
{
    // Delete alters the text as a typed digit does, so it too has to start a new update.
    if (event->key() == Qt::Key_Delete) ClearFlags();
}

char16_t TFormAngulo::keyPress(NumericEdit* f, char16_t key)
{
    ClearFlags();
    if (key == kBackspace || key == kCtrlC || key == kCtrlX || key == kCtrlV) return key;
    if (key >= u'0' && key <= u'9') return key;
    // The degrees and minutes of the split are whole numbers and take no separator. In the other
    // fields a point or a comma becomes the one in use; returning 0 drops the key.
    const bool splitWhole = f->number() == 8 || f->number() == 9;
    if (splitWhole || (key != u'.' && key != u',')) return 0;
    // One decimal separator at most: the text that the key leaves in place must not hold one.
    QString kept = f->text();
    // Selected text is about to be replaced: with a comma as separator, "1,5" with ",5" selected
    // leaves "1", so a new comma is accepted.
    if (f->hasSelectedText()) kept.remove(f->selectionStart(), f->selectedText().size());
    const QChar separator = QLatin1Char(DecimalSeparator());
    return kept.contains(separator) ? 0 : separator.unicode();
}

void TFormAngulo::change(NumericEdit* f)
{
    // The first handler of a change that the window did not write starts a new
    // update, however the text got there (typed, pasted from the context menu).
    if (changeDepth_ == 0 && hasKeyboardFocus(f)) ClearFlags();
    // The destructor lowers the depth however a handler returns. Fields written meanwhile come in
    // at depth 1 or more and so cannot clear the flags that stop the recursion.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(changeDepth_);

    switch (f->number()) {
    case 1: Edit1Change(); break;
    case 2: Edit2Change(); break;
    case 3:
    case 4: MinutesOrSecondsChange(f); break;
    case 5:
    case 6:
    case 7: RadiansUnitChange(f); break;
    case 8: Edit8Change(); break;
    case 9: Edit9Change(); break;
    case 10: Edit10Change(); break;
    default: break;
    }
}

bool TFormAngulo::GuardAndRead(NumericEdit* f)
{
    const QString text = f->text();
    // An empty field or a trailing separator, as in "5,", is a number still being typed: the
    // handler stops without a message.
    if (text.isEmpty() || text.endsWith(QLatin1Char(DecimalSeparator()))) return false;
    if (f->number() == 1 && text == QLatin1String("-")) return false;
    // Without the focus the text was not typed by the user, so it is not parsed and value() stays
    // as stored.
    if (!hasKeyboardFocus(f)) return true;
    const ConvertResult r = ReadField(f);
    if (!r.ok()) {
        // Only a pasted text can get here; the other fields keep what they show.
        ShowInvalidNumber(f);
        return false;
    }
    setValue(f->number(), r.value);
    return true;
}

double TFormAngulo::NumberIn(int number) const
{
    const ConvertResult r = ReadField(field(number));
    return r.ok() ? r.value : 0.0;
}

void TFormAngulo::WriteQuietly(int number, double v, Display display)
{
    NumericEdit* f = field(number);
    // The number is stored along with the text because no handler will read it back. For the same
    // reason the seconds hint is refreshed by hand below.
    setValue(number, v);
    {
        const QSignalBlocker blocker(f);
        f->setText(DisplayText(v, display));
    }
    f->setCursorPosition(0);
    if (number == 10) ShowSecondsHint();
}

void TFormAngulo::ShowSecondsHint()
{
    // The seconds field is narrow: its hint shows the whole text.
    field(10)->setToolTip(field(10)->text());
}

void TFormAngulo::Edit1Change()
{
    if (RadiansBusy) return;
    RadiansBusy = true;
    NumericEdit* e1 = field(1);
    if (!GuardAndRead(e1)) return;
    const double radians = value(1);
    // When the degrees are not being typed, this write runs Edit2Change, which returns at once if
    // it is already under way further up the call chain.
    if (activeEdit() != field(2)) writeValue(field(2), DegreesFromRadians(radians), Plain);

    // The pie reads the degrees, so it has to follow the write above.
    Gauge1->setValue(PieDegrees(value(2)));

    if (activeEdit() != field(5)) writeValue(field(5), GonFromRadians(radians), D6);
    if (activeEdit() != field(6)) writeValue(field(6), TurnsFromRadians(radians), D6);
    if (activeEdit() != field(7)) writeValue(field(7), RightAnglesFromRadians(radians), D6);
}

void TFormAngulo::Edit2Change()
{
    if (DegreesBusy) return;
    DegreesBusy = true;
    NumericEdit* e2 = field(2);
    // Tested before the guard so that clearing the degrees does not put a 0 into empty seconds.
    if (e2->text().isEmpty() || e2->text().endsWith(QLatin1Char(DecimalSeparator()))) return;
    if (field(10)->text().isEmpty()) WriteQuietly(10, 0, D5);
    if (!GuardAndRead(e2)) return;

    // Typing 180 here runs Edit1Change, which fills 200 centesimal degrees, half a turn and 2
    // right angles, then returns for the rest.
    if (activeEdit() != field(1) && !RadiansBusy) writeValue(field(1), RadiansFromDegrees(value(2)), Plain);

    // The radians hub may have written the degrees back: what it wrote is current.
    const double degrees = value(2);
    if (activeEdit() != field(3)) writeValue(field(3), static_cast<long double>(degrees) * 60, D6);
    if (activeEdit() != field(4)) writeValue(field(4), static_cast<long double>(degrees) * 3600, D6);

    // DegreesBusy is set by now, so the handlers of the split fields stop before writing the
    // degrees again.
    const DmsSplit split = SplitDegrees(degrees);
    if (activeEdit() != field(10)) writeValue(field(10), split.seconds, D5);
    if (activeEdit() != field(9)) writeValue(field(9), split.minutes, Plain);
    if (activeEdit() != field(8)) writeValue(field(8), split.degrees, Plain);
}

void TFormAngulo::MinutesOrSecondsChange(NumericEdit* f)
{
    if (!GuardAndRead(f)) return;
    // Degrees being typed, or a degrees update under way, are the source of this value and must
    // not be written back.
    if (activeEdit() == field(2) || DegreesBusy) return;
    const double v = value(f);
    writeValue(field(2), f->number() == 3 ? DegreesFromMinutes(v) : DegreesFromSeconds(v), Plain);
}

void TFormAngulo::RadiansUnitChange(NumericEdit* f)
{
    if (!GuardAndRead(f)) return;
    if (activeEdit() == field(1) || RadiansBusy) return;
    const double v = value(f);
    long double radians = 0;
    switch (f->number()) {
    case 5: radians = RadiansFromGon(v); break;
    case 6: radians = RadiansFromTurns(v); break;
    default: radians = RadiansFromRightAngles(v); break;
    }
    writeValue(field(1), radians, Plain);
}

void TFormAngulo::Edit8Change()
{
    if (!GuardAndRead(field(8))) return;
    // Empty seconds count as 0 in the sum below; the field is made to show it.
    if (field(10)->text().isEmpty()) WriteQuietly(10, 0, D5);
    if (activeEdit() == field(2) || DegreesBusy) return;
    writeValue(field(2), DegreesFromSplit(value(8), NumberIn(9), NumberIn(10)), Plain);
}

void TFormAngulo::Edit9Change()
{
    NumericEdit* e9 = field(9);
    if (!GuardAndRead(e9)) return;
    // Typing 75 minutes beside 2 degrees gives 3 degrees 15 minutes, and the degrees hub then
    // receives 3.25. The seconds field is left alone.
    if (hasKeyboardFocus(e9) && value(9) >= 60) {
        // Whole degrees carried out of the minutes; the split fields are written
        // as they are, without their handlers, and a further Enter closes the window.
        const DmsSplit carried = CarryMinutes(NumberIn(8), value(9), 0);
        DegreesBusy = false;
        WriteQuietly(8, carried.degrees, Plain);
        WriteQuietly(9, carried.minutes, Plain);
        BitBtn1->setFocus();
    }
    if (field(10)->text().isEmpty()) WriteQuietly(10, 0, D5);
    if (activeEdit() == field(2) || DegreesBusy) return;
    writeValue(field(2), DegreesFromSplit(NumberIn(8), value(9), NumberIn(10)), Plain);
}

void TFormAngulo::Edit10Change()
{
    NumericEdit* e10 = field(10);
    // Done before the guard, so the hint follows the text even when it is empty or incomplete.
    ShowSecondsHint();
    if (!GuardAndRead(e10)) return;
    double whole = NumberIn(8);
    double minutes = NumberIn(9);
    double seconds = value(10);
    // With 1 degree and 59 minutes, typing 75 seconds gives 2 degrees, 0 minutes and 15 seconds.
    if (hasKeyboardFocus(e10) && seconds >= 60) {
        // Seconds carried into the minutes, and minutes into the degrees; the
        // split fields are written without their handlers, so nothing is lost.
        const DmsSplit carried = CarrySeconds(whole, minutes, seconds);
        DegreesBusy = false;
        WriteQuietly(10, carried.seconds, D5);
        if (carried.minutes != minutes) WriteQuietly(9, carried.minutes, Plain);
        if (carried.degrees != whole) WriteQuietly(8, carried.degrees, Plain);
        // The sum below uses the carried numbers themselves, not the text just written.
        whole = carried.degrees;
        minutes = carried.minutes;
        seconds = carried.seconds;
        BitBtn1->setFocus();
        // The focus is now on the button, but the seconds must remain the active edit or
        // Edit2Change would write them again.
        setActiveEdit(e10);
    }
    if (activeEdit() == field(2) || DegreesBusy) return;
    writeValue(field(2), DegreesFromSplitSeconds(whole, minutes, seconds), Plain);
}

}  // namespace tolvex
