/*
 * Builds a two-tab window in code and refreshes a tab's result whenever one of its lists changes.
 * The handlers pass list indexes, not the displayed texts, to the calculation functions in the
 * health namespace; the number that comes back fills the result field and then selects the colour,
 * category and effects beside it. Widgets are created first, then laid out, and the signals are
 * connected last, so filling the lists starts no calculation. Both tabs share one status line, in
 * which a label keeps the caution text while pointer hints cover it for a time.
 */
#include "Unidadsensaciont.h"

#include "core/converter_core.h"
#include "core/number_rules.h"
#include "core/services.h"
#include "core/widgets.h"
#include "health/thermal_rules.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <vector>

namespace tolvex {

namespace {

// The length is passed explicitly because a string_view need not end in a null character, and the
// bytes are read as UTF-8 so that accented letters survive.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor toColour(health::Rgb c) { return QColor(c.red, c.green, c.blue); }

// Shows a hint both as tooltip and on the status line.
void setHint(QWidget* w, const QString& hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent)
{
    QLabel* label = ToolDialog::makePlainLabel(name, text, parent);
    SetTextColour(label, colours::navy);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The position of an item is what the calculations receive, so the order of the items is part of
// the contract with them: inserting or reordering one changes the result, not just the list.
QComboBox* makeList(const QString& name, const QStringList& items, const QString& hint, QLabel* caption,
                    QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setMaxVisibleItems(12);
    box->setFixedWidth(92);
    setHint(box, hint);
    SetBuddyCaption(caption, box);
    return box;
}

// The read-only, bold sensation field on the tooltip background.
QLineEdit* makeResultField(const QString& name, const QString& text, QLabel* caption, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setText(text);
    edit->setFixedWidth(92);
    FitTextToField(edit);
    QFont f = edit->font();
    f.setBold(true);
    edit->setFont(f);
    // A line edit paints with the Base and Text roles, so the tooltip colours must be copied into
    // those two to show up here.
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    edit->setPalette(p);
    setHint(edit, QStringLiteral("Sensación térmica, en º C"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    SetBuddyCaption(caption, edit);
    return edit;
}

// The coloured danger box.
QLabel* makeCategoryBox(const QString& name, QWidget* parent)
{
    QLabel* box = ToolDialog::makePlainLabel(name, QStringLiteral("¡Buenos días!"), parent);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Raised);
    // A label leaves its background unpainted by default; without this the Window colour that
    // paintCategory sets would not appear.
    box->setAutoFillBackground(true);
    box->setMinimumHeight(28);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    setHint(box, QStringLiteral("Categoría del peligro"));
    box->setAccessibleDescription(QStringLiteral("Categoría del peligro"));
    return box;
}

// Uses just the colour and the category name. The effects text belongs to a different label, which
// HeatWarning and ColdWarning fill themselves.
void paintCategory(QLabel* box, const health::DangerCategory& c)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Window, toColour(c.colour));
    // The text is fixed to black because the background comes from the category and not from the
    // desktop theme, whose own text colour could be unreadable on it.
    p.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(p);
    box->setText(qs(c.category));
}

// A framed box holding the bold effects text.
QFrame* makeEffectsBox(const QString& name, QLabel** textOut, const QString& textName, const QString& text,
                       bool white, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    // The summer tab asks for the white box; the winter tab passes false and keeps the palette it
    // inherits.
    if (white) {
        frame->setAutoFillBackground(true);
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        // The sunken frame draws its lower and right lines in the light colour,
        // which on white would leave the box with no lower edge.
        p.setColor(QPalette::Light, p.color(QPalette::Mid));
        frame->setPalette(p);
    }
    // The label is a child of the frame and is deleted with it. The caller gets its pointer
    // through textOut so that later results can replace the text.
    QLabel* label = ToolDialog::makePlainLabel(textName, text, frame);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    *textOut = label;
    return frame;
}

// Counts up or down by the sign of step, which must not be zero, and includes last when the steps
// land on it. For example, 0, 64, 4 gives 17 items from 0 to 64, and 10, -50, -1 gives 61 items
// from 10 down to -50.
QStringList numberItems(int first, int last, int step)
{
    QStringList items;
    for (int v = first; step > 0 ? v <= last : v >= last; v += step) items << QString::number(v);
    return items;
}

// The five wind classes of the summer tab, with the locale's decimal separator.
QStringList windClasses()
{
    // Any separator other than a comma is shown as a point. With a comma the second class reads
    // "12,5 a 21,0"; the texts are for display, as the calculation takes the class's index from 0
    // to 4.
    const QString s = DecimalSeparator() == ',' ? QStringLiteral(",") : QStringLiteral(".");
    return {QStringLiteral("0 a 12") + s + QStringLiteral("0"),
            QStringLiteral("12") + s + QStringLiteral("5 a 21") + s + QStringLiteral("0"),
            QStringLiteral("21") + s + QStringLiteral("5 a 36") + s + QStringLiteral("0"),
            QStringLiteral("36") + s + QStringLiteral("5 a 50") + s + QStringLiteral("0"),
            QStringLiteral("50") + s + QStringLiteral("5 a ...")};
}

}  // namespace

TForm4::TForm4(QWidget* owner) : ToolDialog(owner)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QString::fromUtf8(Title));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Estación"));
    // The pages are created without a parent because addTab hands them to the tab widget, which
    // then owns them.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Verano"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Invierno"));

    StatusBar1 = new QStatusBar(this);
    // With no hint under the pointer the status line shows its own text again.
    showStatusTipsWith([this](const QString& tip) {
        if (tip.isEmpty()) StatusBar1->clearMessage();
        else StatusBar1->showMessage(tip);
    });
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setAccessibleName(QStringLiteral("Línea de estado"));
    caution_ = new QLabel(StatusBar1);
    caution_->setObjectName(QStringLiteral("Caution"));
    caution_->setTextFormat(Qt::PlainText);
    // Added as a normal item, not a permanent one, so the status bar hides it while a temporary
    // message is up and shows it again once the message is cleared.
    StatusBar1->addWidget(caution_, 1);

    // Summer.
    Label17 = makeHeading(QStringLiteral("Label17"),
                          QStringLiteral("Sensación térmica por el efecto combinado del calor, la humedad y el viento"),
                          TabSheet1);
    Label1 = makePlainLabel(QStringLiteral("Label1"), QStringLiteral("Temperatura:"), TabSheet1);
    Label6 = makePlainLabel(QStringLiteral("Label6"), QStringLiteral("[ºC]"), TabSheet1);
    Label3 = makePlainLabel(QStringLiteral("Label3"), QStringLiteral("Humedad relativa:"), TabSheet1);
    Label7 = makePlainLabel(QStringLiteral("Label7"), QStringLiteral("[%]"), TabSheet1);
    Label5 = makePlainLabel(QStringLiteral("Label5"), QStringLiteral("Velocidad del viento:"), TabSheet1);
    Label8 = makePlainLabel(QStringLiteral("Label8"), QStringLiteral("[Km/hora]"), TabSheet1);
    Label2 = makePlainLabel(QStringLiteral("Label2"), QStringLiteral("Sensación Térmica:"), TabSheet1);
    Label16 = makePlainLabel(QStringLiteral("Label16"), QStringLiteral("[ºC]"), TabSheet1);
    ComboBox1 = makeList(QStringLiteral("ComboBox1"), numberItems(20, 50, 1),
                         QStringLiteral("Temperatura ambiente, en º C"), Label1, TabSheet1);
    ComboBox2 = makeList(QStringLiteral("ComboBox2"), numberItems(0, 100, 5),
                         QStringLiteral("Humedad relativa ambiente, en %"), Label3, TabSheet1);
    ComboBox3 = makeList(QStringLiteral("ComboBox3"), windClasses(), QStringLiteral("Velocidad del viento, en Km/hora"),
                         Label5, TabSheet1);
    // This start text matches the initial lastSummer_, since nothing is calculated until a list
    // changes. Edit2 and lastWinter_ are paired in the same way with 10.
    Edit1 = makeResultField(QStringLiteral("Edit1"), QStringLiteral("16"), Label2, TabSheet1);
    Panel1 = makeCategoryBox(QStringLiteral("Panel1"), TabSheet1);
    Panel2 = makeEffectsBox(QStringLiteral("Panel2"), &Label15, QStringLiteral("Label15"), QStringLiteral(" ¿Hace calor?"),
                            true, TabSheet1);
    setHint(Panel2, QStringLiteral("Síndrome provocado"));
    Panel2->setAccessibleName(QStringLiteral("Síndrome provocado"));
    setHint(Label15, QStringLiteral("Síndrome provocado por el calor"));
    Label15->setAccessibleDescription(QStringLiteral("Síndrome provocado por el calor"));

    // Winter.
    Label18 = makeHeading(QStringLiteral("Label18"), QStringLiteral("Sensación térmica por efecto del viento:"),
                          TabSheet2);
    Label9 = makePlainLabel(QStringLiteral("Label9"), QStringLiteral("Temperatura:"), TabSheet2);
    Label10 = makePlainLabel(QStringLiteral("Label10"), QStringLiteral("[ºC]"), TabSheet2);
    Label13 = makePlainLabel(QStringLiteral("Label13"), QStringLiteral("Velocidad del viento:"), TabSheet2);
    Label14 = makePlainLabel(QStringLiteral("Label14"), QStringLiteral("[Km/hora]"), TabSheet2);
    Label4 = makePlainLabel(QStringLiteral("Label4"), QStringLiteral("Sensación Térmica:"), TabSheet2);
    Label19 = makePlainLabel(QStringLiteral("Label19"), QStringLiteral("[ºC]"), TabSheet2);
    // This list runs downwards, so a higher index means colder air: index 0 is 10 ºC, index 15 is
    // -5 ºC and index 60 is -50 ºC.
    ComboBox4 = makeList(QStringLiteral("ComboBox4"), numberItems(10, -50, -1),
                         QStringLiteral("Temperatura ambiente, en º C"), Label9, TabSheet2);
    ComboBox6 = makeList(QStringLiteral("ComboBox6"), numberItems(0, 64, 4),
                         QStringLiteral("Velocidad del viento, en Km/hora"), Label13, TabSheet2);
    Edit2 = makeResultField(QStringLiteral("Edit2"), QStringLiteral("10"), Label4, TabSheet2);
    Panel3 = makeCategoryBox(QStringLiteral("Panel3"), TabSheet2);
    Panel4 = makeEffectsBox(QStringLiteral("Panel4"), &Label20, QStringLiteral("Label20"), QStringLiteral(" ¿Está fresco?"),
                            false, TabSheet2);
    setHint(Panel4, QStringLiteral("Peligro de congelamiento"));
    Panel4->setAccessibleName(QStringLiteral("Peligro de congelamiento"));
    // A greeting category stands in until the first calculation. It is painted directly, not
    // through the warning methods, so the effects labels keep their opening questions and the
    // caution label stays untouched.
    for (QLabel* box : {Panel1, Panel3}) paintCategory(box, {health::kAqua, "¡Buenos días!", "", false});

    // Layout: a heading, the lists and the result at the left, the category and
    // its effects at the right.
    auto buildPage = [](QWidget* page, QLabel* heading, const std::vector<std::array<QWidget*, 3>>& rows,
                        QLabel* category, QFrame* effects) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(6);
        int r = 0;
        for (const auto& row : rows) {
            // Pins the caption to its natural width so that the stretching column at the right
            // cannot squeeze it.
            row[0]->setMinimumWidth(row[0]->sizeHint().width());
            grid->addWidget(row[0], r, 0);
            grid->addWidget(row[1], r, 1);
            grid->addWidget(row[2], r, 2);
            ++r;
        }
        // After the loop r is the row below the last one, 4 for summer and 3 for winter. Giving
        // that empty row the stretch keeps the filled rows together at the top.
        grid->setRowStretch(r, 1);
        auto* right = new QVBoxLayout;
        right->addWidget(category);
        right->addWidget(effects, 1);
        auto* body = new QHBoxLayout;
        body->addLayout(grid);
        body->addSpacing(6);
        body->addLayout(right, 1);
        auto* page_layout = new QVBoxLayout(page);
        page_layout->setContentsMargins(8, 6, 8, 6);
        page_layout->addWidget(heading);
        page_layout->addLayout(body, 1);
    };
    // Each row is given as caption, field and unit, which become grid columns 0, 1 and 2.
    buildPage(TabSheet1, Label17,
              {{Label1, ComboBox1, Label6}, {Label3, ComboBox2, Label7}, {Label5, ComboBox3, Label8},
               {Label2, Edit1, Label16}},
              Panel1, Panel2);
    buildPage(TabSheet2, Label18, {{Label9, ComboBox4, Label10}, {Label13, ComboBox6, Label14}, {Label4, Edit2, Label19}},
              Panel3, Panel4);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(PageControl1, 1);
    outer->addWidget(StatusBar1);
    setFixedSize(520, 263);

    // Has to come after the lists exist, because it connects to them.
    FormCreate();
    ComboBox1->setFocus();
}

// Links each list to the handler of its own tab, so a change in one season never recalculates the
// other. The handlers take no argument; they read all their lists again instead of using the index
// the signal carries.
void TForm4::FormCreate()
{
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        connect(box, &QComboBox::currentIndexChanged, this, &TForm4::HeatSensation);
    for (QComboBox* box : {ComboBox4, ComboBox6})
        connect(box, &QComboBox::currentIndexChanged, this, &TForm4::WindChill);
}

QString TForm4::statusText() const
{
    // Mirrors what the user sees: a hint hides the caution, so the caution is returned only while
    // no message is showing.
    const QString message = StatusBar1->currentMessage();
    return message.isEmpty() ? caution_->text() : message;
}

void TForm4::HeatSensation()
{
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3}) {
        // An index of -1 means nothing is selected. Setting it to 0 emits the change signal and
        // runs this method again inside the loop; the outer run then continues and repeats the
        // result with the same indexes.
        if (box->currentIndex() < 0) box->setCurrentIndex(0);
    }
    const std::optional<int> s =
        health::HeatSensation(ComboBox1->currentIndex(), ComboBox2->currentIndex(), ComboBox3->currentIndex());
    // With no result, the field, the category and lastSummer_ all keep their previous values.
    if (!s) return;
    lastSummer_ = *s;
    Edit1->setText(QString::number(*s));
    // Setting the text leaves the cursor at its end; moving it back shows the number from its
    // first character.
    Edit1->setCursorPosition(0);
    HeatWarning(*s);
}

void TForm4::HeatWarning(int sensation)
{
    const health::DangerCategory c = health::HeatWarning(sensation);
    paintCategory(Panel1, c);
    Label15->setText(qs(c.effects));
    // The caution is written to the label beneath the hints, so it reappears when a hint ends. A
    // category without the flag leaves the label as it is.
    if (c.caution) caution_->setText(qs(health::kHeatCaution));
}

void TForm4::WindChill()
{
    for (QComboBox* box : {ComboBox4, ComboBox6}) {
        if (box->currentIndex() < 0) box->setCurrentIndex(0);
    }
    const std::optional<double> s = health::WindChill(ComboBox4->currentIndex(), ComboBox6->currentIndex());
    // As in summer, an empty result leaves the earlier one on display.
    if (!s) return;
    lastWinter_ = *s;
    // The field shows the value prepared for display, whereas lastWinter_ and the category below
    // use the calculated one, so the text shown does not decide the danger class.
    Edit2->setText(QString::fromStdString(FormatNumber(health::WinterDisplayValue(*s), DecimalSeparator())));
    Edit2->setCursorPosition(0);
    ColdWarning(*s);
}

// Works like HeatWarning for the winter tab, but does not touch the caution label.
void TForm4::ColdWarning(double sensation)
{
    const health::DangerCategory c = health::ColdWarning(sensation);
    paintCategory(Panel3, c);
    Label20->setText(qs(c.effects));
}

}  // namespace tolvex
