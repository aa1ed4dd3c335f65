/*
 * Keeps a typed resistance and a row of colour bands in step, whichever of the two the user
 * changes. Typed text goes through Edit1Change and ValueToBands to the selectors, whose index
 * changes recolour the panels over the drawn body. A choice in a digit or multiplier selector goes
 * the other way, through ComboBox2Change and BandsValue into the text field. SettingFromBands
 * breaks the loop: while it is set, a text change is not read back into bands. Selector rows serve
 * directly as the fields of Bands, so the order of the rows is part of the conversion.
 */
#include "Colorohm.h"

#include "core/number_rules.h"
#include "core/numeric_edit.h"
#include "core/services.h"
#include "core/widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QVBoxLayout>

#include <functional>

namespace tolvex {

using electrical::BandColours;
using electrical::Bands;
using electrical::ToleranceItems;
using electrical::ValueOutcome;

namespace {

constexpr int kRowHeight = 14;

QColor toQColor(const electrical::BandColour& c) { return QColor(c.red, c.green, c.blue); }
// Used for the drawn body and for a tolerance without a colour, so that such a band blends into
// the picture behind it.
const QColor kBodyColour = toQColor(electrical::kBodyColour);

// The rows of the drop-down lists, drawn like the closed selector.
class BandRowDelegate : public QStyledItemDelegate {
public:
    // The selector is also the delegate's parent, so the delegate is deleted along with it and
    // needs no owner of its own.
    explicit BandRowDelegate(BandComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // paintRow leaves its own pen and font on the painter, which the view goes on to use for
        // the next rows; the saved state keeps them from leaking out.
        painter->save();
        combo_->paintRow(*painter, option.rect, index.row());
        if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
            // The row under the pointer or the keyboard: a frame around its number.
            QPen pen(option.palette.color(QPalette::Highlight));
            // A pen two pixels wide covers one pixel on each side of its line, so the rectangle is
            // drawn one pixel in and the frame stays inside its own row.
            pen.setWidth(2);
            painter->setPen(pen);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height is fixed whatever the font asks for: twelve visible rows take 12 x 14 = 168
        // pixels.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

private:
    BandComboBox* combo_;
};

// The value field: letters are forced to upper case as they are typed, and every
// key pressed is reported before it changes the text.
class ResistanceEdit : public QLineEdit {
public:
    ResistanceEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
    {
        setObjectName(name);
        SelectWholeTextOnFocus(this);
    }
    std::function<void()> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        DeliverFilteredKey(
            *this, event,
            [this](QKeyEvent*) {
                // Calling an empty std::function throws, so a field that nobody listens to is
                // allowed for here.
                if (onKeyPress) onKeyPress();
            },
            [](char16_t key) { return static_cast<char16_t>(QChar(key).toUpper().unicode()); },
            [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
    }
};

// The picture of a resistor body behind the bands.
class ResistorPicture : public QWidget {
public:
    explicit ResistorPicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setAccessibleName(QStringLiteral("Cuerpo de la resistencia"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The picture is drawn in fractions of the widget's size. At 550 by 148 the body runs from
        // x = 66 to 484 and each rounded end is 88 wide.
        const double w = width();
        const double h = height();
        // The leads.
        p.setPen(QPen(QColor(150, 150, 150), h * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, h / 2), QPointF(w - 4, h / 2));
        // The body: two rounded ends and a narrower middle.
        QPainterPath body;
        const double left = w * 0.12;
        const double right = w * 0.88;
        const double endWidth = w * 0.16;
        body.addRoundedRect(QRectF(left, h * 0.08, endWidth, h * 0.84), h * 0.25, h * 0.25);
        body.addRoundedRect(QRectF(right - endWidth, h * 0.08, endWidth, h * 0.84), h * 0.25, h * 0.25);
        // The middle starts and stops at the centre of each end, 110 to 440 at the window's size,
        // so that the three shapes overlap and no gap shows between them.
        body.addRect(QRectF(left + endWidth / 2, h * 0.18, right - left - endWidth, h * 0.64));
        // With the default odd-even rule the overlaps would count as holes. The rule has to be set
        // before simplified(), which merges the shapes into one outline without inner lines.
        body.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(40, 120, 120), 2));
        p.setBrush(kBodyColour);
        p.drawPath(body.simplified());
    }
};

QFrame* makeBand(const QString& name, const QString& accessibleName, QWidget* parent, int left, int top)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAccessibleName(accessibleName);
    panel->setGeometry(left, top, 41, 85);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(1);
    // paintBand colours a panel through the Window role of its palette, which is painted only
    // because the background is filled automatically.
    panel->setAutoFillBackground(true);
    return panel;
}

}  // namespace

// ---- BandComboBox --------------------------------------------------------------

BandComboBox::BandComboBox(const QString& name, Kind kind, QWidget* parent) : QComboBox(parent), kind_(kind)
{
    setObjectName(name);
    if (kind == Tolerance) {
        for (int i = 0; i < electrical::kToleranceItems; ++i) {
            const electrical::ToleranceItem& t = ToleranceItems[static_cast<size_t>(i)];
            addItem(QString::fromLatin1(t.text));
            // A negative colour index marks a tolerance without a band of its own, so it must be
            // tested before it is used as an index; the body's colour name is spoken instead.
            const char* colour = t.colour < 0 ? electrical::kBodyColour.name : BandColours[t.colour].name;
            setItemData(i, QStringLiteral("%1 %, %2").arg(QString::fromLatin1(t.text), QString::fromUtf8(colour)),
                        Qt::AccessibleTextRole);
        }
    } else {
        const int count = kind == Digit ? 10 : electrical::kMultiplierItems;
        for (int i = 0; i < count; ++i) {
            // Multiplier rows start at -2, and the colour table follows them from its first entry;
            // digits start two entries later. Digit 4 is row 4 and multiplier 4 is row 6, and both
            // take BandColours[6], so equal numbers share a colour. rowColour repeats this shift
            // and must change together with it.
            const int number = kind == Digit ? i : i - 2;
            const int colour = kind == Digit ? i + 2 : i;
            addItem(QString::number(number));
            setItemData(i, QStringLiteral("%1, %2").arg(number).arg(QString::fromUtf8(BandColours[colour].name)),
                        Qt::AccessibleTextRole);
        }
    }
    if (kind == Multiplier) setMaxVisibleItems(12);
    setItemDelegate(new BandRowDelegate(this));
    // Closed, the selector says the colour of its current item too.
    auto describe = [this](int item) { setAccessibleDescription(itemData(item, Qt::AccessibleTextRole).toString()); };
    connect(this, &QComboBox::currentIndexChanged, this, describe);
}

QColor BandComboBox::rowColour(int item) const
{
    // An index of -1 means that nothing is selected. It has to leave here, before the casts to
    // size_t turn it into a huge index; any other item must be a row of this selector's own list.
    if (item < 0) return palette().color(QPalette::Base);
    switch (kind_) {
    case Digit: return toQColor(BandColours[static_cast<size_t>(item + 2)]);
    case Multiplier: return toQColor(BandColours[static_cast<size_t>(item)]);
    case Tolerance: {
        const int colour = ToleranceItems[static_cast<size_t>(item)].colour;
        return colour < 0 ? kBodyColour : toQColor(BandColours[static_cast<size_t>(colour)]);
    }
    }
    // Reached only by a kind outside the enum, as the switch returns for its three values.
    return {};
}

void BandComboBox::paintRow(QPainter& painter, const QRect& rect, int item) const
{
    // The whole row is cleared first, as the text and the swatch both start a pixel lower; that
    // line of background is what separates one row's colour from the next.
    painter.fillRect(rect, palette().color(QPalette::Base));
    if (item < 0) return;
    // The swatch takes what the number leaves: in a digit row 50 pixels wide, the text has 15
    // pixels after a margin of 5 and the colour has 30. Tolerance texts get 24 pixels and no
    // margin.
    const int swatchLeft = kind_ == Tolerance ? 24 : 20;
    const int textLeft = kind_ == Tolerance ? 0 : 5;
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    painter.drawText(QRect(rect.left() + textLeft, rect.top() + 1, swatchLeft - textLeft, rect.height() - 1),
                     Qt::AlignLeft | Qt::AlignVCenter, itemText(item));
    painter.fillRect(QRect(rect.left() + swatchLeft, rect.top() + 1, rect.width() - swatchLeft, rect.height() - 1),
                     rowColour(item));
}

void BandComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style is left with the frame and the arrow; number and colour come from paintRow, so the
    // closed selector and its list look alike.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The edit field leaves out the arrow, which paintRow would otherwise paint over.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    paintRow(painter, field, currentIndex());
    // The focus is drawn after the row because paintRow fills the whole field, and with it any
    // focus frame the style has just drawn there.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = field;
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(field.adjusted(1, 1, -1, -1));
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// ---- TForm_resistencias --------------------------------------------------------

TForm_resistencias::TForm_resistencias(QWidget* owner) : ToolDialog(owner)
{
    setObjectName(QStringLiteral("Form_resistencias"));
    setWindowTitle(QString::fromUtf8(Title));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(pixelFont(12));

    // Created before the bands, so it lies beneath them: later siblings are stacked on top.
    Image1 = new ResistorPicture(this);
    Image1->setGeometry(14, 8, 550, 148);

    // Bands over the body, left to right, with their captions and selectors below.
    constexpr int bandTop = 40;
    // Together with the column positions, these place the bands inside the narrow middle of the
    // body, which spans about y = 35 to 129 in the window; a band spans 40 to 125.
    constexpr int captionTop = 162;
    constexpr int selectorTop = 180;
    struct Column {
        int left;  // of the band
        // Half of a band's 41 pixels, rounded down. The hundreds band at 130 has its centre at
        // 150, and its selector, 58 wide, starts at 121.
        int centre() const { return left + 20; }
    };
    const Column hundreds{130}, tens{195}, units{260}, multiplier{325}, tolerance{420};

    Panel5 = makeBand(QStringLiteral("Panel5"), QStringLiteral("Banda de la centena"), this, hundreds.left, bandTop);
    Panel1 = makeBand(QStringLiteral("Panel1"), QStringLiteral("Banda de la decena"), this, tens.left, bandTop);
    Panel2 = makeBand(QStringLiteral("Panel2"), QStringLiteral("Banda de la unidad"), this, units.left, bandTop);
    Panel3 = makeBand(QStringLiteral("Panel3"), QStringLiteral("Banda del multiplicador"), this, multiplier.left,
                      bandTop);
    Panel4 = makeBand(QStringLiteral("Panel4"), QStringLiteral("Banda de la tolerancia"), this, tolerance.left,
                      bandTop);

    auto selector = [this](const QString& name, BandComboBox::Kind kind, int centre, int width) {
        auto* combo = new BandComboBox(name, kind, this);
        combo->setGeometry(centre - width / 2, selectorTop, width, 22);
        return combo;
    };
    ComboBox5 = selector(QStringLiteral("ComboBox5"), BandComboBox::Digit, hundreds.centre(), 58);
    ComboBox2 = selector(QStringLiteral("ComboBox2"), BandComboBox::Digit, tens.centre(), 58);
    ComboBox3 = selector(QStringLiteral("ComboBox3"), BandComboBox::Digit, units.centre(), 58);
    ComboBox4 = selector(QStringLiteral("ComboBox4"), BandComboBox::Multiplier, multiplier.centre(), 58);
    ComboBox1 = selector(QStringLiteral("ComboBox1"), BandComboBox::Tolerance, tolerance.centre(), 66);

    auto caption = [this](const QString& name, const QString& text, int centre, QWidget* buddy) {
        QLabel* label = makeLabel(name, text, this, QRect(centre - 34, captionTop, 68, 16));
        label->setAlignment(Qt::AlignCenter);
        SetBuddyCaption(label, buddy);
        return label;
    };
    Label8 = caption(QStringLiteral("Label8"), QStringLiteral("centena"), hundreds.centre(), ComboBox5);
    Label1 = caption(QStringLiteral("Label1"), QStringLiteral("decena"), tens.centre(), ComboBox2);
    Label2 = caption(QStringLiteral("Label2"), QStringLiteral("unidad"), units.centre(), ComboBox3);
    Label3 = caption(QStringLiteral("Label3"), QStringLiteral("multiplic."), multiplier.centre(), ComboBox4);
    Label4 = caption(QStringLiteral("Label4"), QStringLiteral("tolerancia"), tolerance.centre(), ComboBox1);
    // The 33 here and in the next label is half the tolerance selector's width of 66, so both
    // signs must move if that width changes.
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("±"), this,
                       QRect(tolerance.centre() - 33 - 14, selectorTop + 3, 12, 16));
    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("%"), this,
                       QRect(tolerance.centre() + 33 + 3, selectorTop + 3, 14, 16));

    // Held under its own type until the callback is set, since Edit1 is a plain QLineEdit pointer
    // and has no onKeyPress.
    auto* valueField = new ResistanceEdit(QStringLiteral("Edit1"), this);
    valueField->onKeyPress = [this] { Edit1KeyPress(); };
    Edit1 = valueField;
    Edit1->setGeometry(40, 236, 150, 24);
    Edit1->setAlignment(Qt::AlignRight);
    // The largest value, 9.99e11, has 12 digits written out, so there is room to type one digit
    // too many and have Edit1Change refuse it.
    Edit1->setMaxLength(13);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("ohm"), this, QRect(196, 240, 40, 16));
    SetBuddyCaption(Label5, Edit1);

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    FitTextToField(Edit2);
    Edit2->setGeometry(40, 272, 200, 28);
    Edit2->setReadOnly(true);
    Edit2->setFrame(false);
    Edit2->setFont(pixelFont(16, true, true));
    Edit2->setAccessibleName(QStringLiteral("Código"));
    QPalette codePalette = Edit2->palette();
    codePalette.setColor(QPalette::Base, Qt::white);
    Edit2->setPalette(codePalette);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(280, 226, 140, 74);
    GroupBox1->setAccessibleName(QStringLiteral("Número de bandas"));
    RadioButton1 = new QRadioButton(QStringLiteral("5 bandas"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("4 bandas"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* modes = new QVBoxLayout(GroupBox1);
    modes->addWidget(RadioButton1);
    modes->addWidget(RadioButton2);
    RadioButton1->setChecked(true);

    BitBtn1 = makeBackButton();
    BitBtn1->setGeometry(470, 282, 90, 30);

    // A band's panel follows its selector, whoever changes it.
    auto follow = [this](BandComboBox* combo, QFrame* panel) {
        // currentIndexChanged comes for changes made by code as well, so setBands recolours the
        // panels without painting them itself.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo, panel](int item) { paintBand(panel, combo->rowColour(item)); });
    };
    // The numbers of selectors and panels do not pair up: ComboBox2 drives Panel1, ComboBox3
    // drives Panel2 and ComboBox4 drives Panel3.
    follow(ComboBox5, Panel5);
    follow(ComboBox2, Panel1);
    follow(ComboBox3, Panel2);
    follow(ComboBox4, Panel3);
    // The tolerance band has its own handler because its frame changes along with its colour.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { paintToleranceBand(); });
    // Only a choice made by the user runs the change handlers.
    for (BandComboBox* combo : {ComboBox5, ComboBox2, ComboBox3, ComboBox4})
        connect(combo, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    // Any edit by the user, pasting with the mouse included, is read again; the
    // signal comes before the change itself.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { SettingFromBands = false; });
    // textChanged also follows setText, so Edit1Change runs for text written by code too and
    // relies on SettingFromBands to tell the two apart.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });

    setTabOrder(Edit1, ComboBox5);
    setTabOrder(ComboBox5, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, ComboBox4);
    setTabOrder(ComboBox4, ComboBox1);
    setTabOrder(ComboBox1, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, BitBtn1);
    setTabOrder(BitBtn1, Edit2);

    ResetBands();
    // A selector sends no signal when its index stays the same, and the digit selectors already
    // stand at row 0 after being filled. Their panels are therefore painted by hand; row 2 of the
    // multiplier is the number 0.
    paintBand(Panel5, ComboBox5->rowColour(0));
    paintBand(Panel1, ComboBox2->rowColour(0));
    paintBand(Panel2, ComboBox3->rowColour(0));
    paintBand(Panel3, ComboBox4->rowColour(2));
    paintToleranceBand();
    // This runs Edit1Change at once, so the connections and the selectors must be ready by now.
    Edit1->setText(QStringLiteral("0"));
    Edit1->setCursorPosition(0);
    BandValue = 0;
    SettingFromBands = false;
    FourBandMode = false;
    Edit1->setFocus();
    setFixedSize(578, 333);
}

void TForm_resistencias::paintBand(QFrame* panel, const QColor& colour)
{
    // Starts from the panel's own palette so that only the background role changes and the shades
    // of its raised frame stay.
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

void TForm_resistencias::paintToleranceBand()
{
    const int item = ComboBox1->currentIndex();
    paintBand(Panel4, ComboBox1->rowColour(item));
    // No tolerance band: the body shows through, flat.
    Panel4->setFrameShape(item == 0 ? QFrame::NoFrame : QFrame::Panel);
}

electrical::Bands TForm_resistencias::currentBands() const
{
    // The order must be that of the fields in Bands. The values are rows, not the numbers shown:
    // 470 with the multiplier shown as 1 gives 4, 7, 0 and 3. In four-band mode the hidden
    // hundreds selector still counts, which is why switchMode puts it at 0.
    return {ComboBox5->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex(),
            ComboBox4->currentIndex()};
}

void TForm_resistencias::setBands(const electrical::Bands& bands)
{
    // Setting an index from code sends currentIndexChanged but not activated, so the panels follow
    // while ComboBox2Change stays out and the text being typed is not rewritten.
    ComboBox5->setCurrentIndex(bands.hundreds);
    ComboBox2->setCurrentIndex(bands.tens);
    ComboBox3->setCurrentIndex(bands.units);
    ComboBox4->setCurrentIndex(bands.multiplier);
}

void TForm_resistencias::ResetBands()
{
    // The tolerance goes back to its default too, although setBands leaves it alone.
    ComboBox1->setCurrentIndex(electrical::kDefaultToleranceItem);
    setBands({});
    paintToleranceBand();
}

void TForm_resistencias::ShowResistorCode(double value)
{
    const std::optional<std::string> code = electrical::ResistorCode(value);
    // Without a code for the value, the field keeps the one it shows.
    if (!code) return;
    Edit2->setText(QString::fromStdString(*code));
    Edit2->setCursorPosition(0);
}

// A key marks the next change of text as typed, even if the present text was written from the
// bands.
void TForm_resistencias::Edit1KeyPress() { SettingFromBands = false; }

void TForm_resistencias::Edit1Change()
{
    if (SettingFromBands) return;
    const QString text = Edit1->text();
    // The mode and the decimal separator take part in the reading, so the same text can give other
    // bands after a change of mode.
    const electrical::ValueToBandsResult r =
        electrical::ValueToBands(text.toStdString(), FourBandMode, DecimalSeparator());
    switch (r.outcome) {
    // Bands, code and TypedValue all keep what they had.
    case ValueOutcome::Unchanged: return;
    case ValueOutcome::Reset:
        TypedValue = r.value;
        ResetBands();
        Edit2->setText(QStringLiteral("0R"));
        Edit2->setCursorPosition(0);
        return;
    case ValueOutcome::TooLarge:
        TypedValue = r.value;
        // A box with neither title nor text, as this window has always shown: users
        // of its earlier versions know it, and what it refuses is plain to see, as
        // the field loses at once the digit that took the value past 9.99e11, the
        // most that five bands can show.
        ShowOwnedBox(this, QString(), QString(), MessageIcon::Warning);
        // setText calls this method again through textChanged before it returns, and that inner
        // call sets the bands for the shortened text. For example, 1000000000000 is refused and
        // 100000000000 is then read. A text that is still too large is refused again in the inner
        // call.
        Edit1->setText(text.chopped(1));
        // Comes after setText, which drops any selection.
        Edit1->selectAll();
        return;
    case ValueOutcome::Set:
        TypedValue = r.value;
        setBands(r.bands);
        // The code is worked out from the bands and not from the typed value, so it agrees with
        // the colours shown even where the typed number has more digits than the bands can hold.
        ShowResistorCode(electrical::BandsValue(r.bands));
        return;
    }
}

void TForm_resistencias::ComboBox2Change()
{
    // Must come before setText below; otherwise Edit1Change would read the new text and move the
    // selectors the user has just set. The flag stays on afterwards, until a key, an edit or a
    // change of mode clears it.
    SettingFromBands = true;
    BandValue = electrical::BandsValue(currentBands());
    Edit1->setText(QString::fromStdString(FormatNumber(BandValue, DecimalSeparator())));
    Edit1->setCursorPosition(0);
    // Zero digits give zero whatever the multiplier, and the code is then written here without
    // asking ResistorCode.
    if (BandValue == 0) {
        Edit2->setText(QStringLiteral("0R"));
        Edit2->setCursorPosition(0);
    } else {
        ShowResistorCode(BandValue);
    }
}

// The tolerance takes no part in the value or the code, so nothing else is worked out again.
void TForm_resistencias::ComboBox1Change() { paintToleranceBand(); }

void TForm_resistencias::RadioButton1Click() { switchMode(false); }

void TForm_resistencias::RadioButton2Click() { switchMode(true); }

void TForm_resistencias::switchMode(bool fourBands)
{
    // Set first, because the text changes below make Edit1Change read it.
    FourBandMode = fourBands;
    for (QWidget* w : std::initializer_list<QWidget*>{Panel5, ComboBox5, Label8}) w->setVisible(!fourBands);
    // The hundreds selector is hidden in four-band mode and must not keep a digit that
    // currentBands would still pick up.
    ComboBox5->setCurrentIndex(0);
    // A value that came from the bands must be read again as well, or the text changes below would
    // be ignored.
    SettingFromBands = false;
    const QString saved = Edit1->text();
    // Setting the same text again sends no signal, so the field is emptied first. Edit1Change then
    // runs twice, for the empty text and for the saved one, and the second run fits the value to
    // the new number of bands. A field that was already empty triggers neither.
    Edit1->clear();
    Edit1->setText(saved);
    Edit1->setCursorPosition(0);
}

}  // namespace tolvex
