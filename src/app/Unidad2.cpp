/*
 * Builds the about window in its constructor and runs its links. Small helpers make the labels, a
 * vertical layout stacks them, and a click on a link passes a web or mailto address to the shell
 * service. Label6 also changes its look with the mouse: tracking on the label and on the dialog
 * produces the events, and one event filter turns them into calls of setAuthorLook. The filter
 * goes on only once Label6 exists, because both of its branches end up using that label.
 */
#include "Unidad2.h"

#include "core/converter_core.h"
#include "core/services.h"
#include "tolvex_settings.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvex {

namespace {

// PlainText stops QLabel from guessing the format, so a text that looks like markup is shown as
// typed. The parent owns the label, so callers never delete it.
QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Gives only the look of a link; what a click opens is decided by the connections made in the
// constructor.
ClickableLabel* linkLabel(const QString& name, const QString& text, QWidget* parent, bool underline)
{
    auto* l = new ClickableLabel(name, text, parent);
    l->setCursor(Qt::PointingHandCursor);
    SetTextColour(l, colours::blue);
    QFont f = l->font();
    f.setUnderline(underline);
    l->setFont(f);
    return l;
}

QFrame* separatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

TFormAbout::TFormAbout(QWidget* owner) : ToolDialog(owner, Placement::ByToolkit)
{
    setObjectName(QStringLiteral("TFormAbout"));
    setWindowTitle(QString::fromUtf8(Title));
    setMouseTracking(true);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* image1 = new QLabel(frame);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(ProgramIcon().pixmap(41, 41));
    // QIcon may return a pixmap smaller than the size asked for, so the label's size is fixed
    // separately to keep the frame's shape.
    image1->setFixedSize(41, 41);
    image1->setAccessibleName(QStringLiteral("Tolvex"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(3, 3, 3, 3);
    frameLayout->addWidget(image1);

    auto* label7 = plainLabel(QStringLiteral("Label7"), QStringLiteral("Tolvex - conversor de unidades"), this, true);
    // The macro has to be a string literal, because it is joined to the text before it at compile
    // time.
    auto* label8 = plainLabel(QStringLiteral("Label8"), QStringLiteral("Versión " TOLVEX_VERSION), this, true);
    auto* label1 = plainLabel(QStringLiteral("Label1"), QStringLiteral(TOLVEX_RIGHTS_NOTICE), this, true);
    auto* label3 = plainLabel(QStringLiteral("Label3"), QStringLiteral("Para consultas o comentarios:"), this);
    Label6 = linkLabel(QStringLiteral("Label6"), QStringLiteral(TOLVEX_AUTHOR_NAME), this, false);
    Label6->setToolTip(QStringLiteral("Página del programa"));
    // Without tracking, a widget gets MouseMove only while a button is held down.
    Label6->setMouseTracking(true);
    Label5 = linkLabel(QStringLiteral("Label5"), QStringLiteral(TOLVEX_AUTHOR_EMAIL), this, true);
    auto* label9 = plainLabel(QStringLiteral("Label9"),
                              QStringLiteral("Medidas antiguas de Andalucía recopiladas por " TOLVEX_MEASURES_COMPILER),
                              this);
    auto* label10 = plainLabel(QStringLiteral("Label10"), QStringLiteral("Sevilla, noviembre de 2002"), this);
    auto* label4 = plainLabel(QStringLiteral("Label4"),
                              QStringLiteral("Diseño de imagen (instrumento de medición) - " TOLVEX_DESIGNER_NAME), this);
    Label11 = linkLabel(QStringLiteral("Label11"), QStringLiteral(TOLVEX_DESIGNER_EMAIL), this, true);
    auto* label2 = plainLabel(QStringLiteral("Label2"), QStringLiteral("Versión de cortesía, personalizada para..."), this);
    label2->setAlignment(Qt::AlignCenter);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(label7);
    titles->addWidget(label8);
    titles->addWidget(label1);
    top->addLayout(titles, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(2);
    outer->addLayout(top);
    outer->addSpacing(6);
    outer->addWidget(label3);
    outer->addWidget(Label6);
    outer->addWidget(Label5);
    outer->addSpacing(6);
    outer->addWidget(label9);
    outer->addWidget(label10);
    outer->addWidget(label4);
    outer->addWidget(Label11);
    outer->addSpacing(4);
    outer->addWidget(separatorLine(this));
    outer->addWidget(label2);
    outer->addWidget(separatorLine(this));
    // Takes up the spare height, so the button row stays at the bottom edge.
    outer->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    outer->addLayout(buttons);

    connect(Label6, &ClickableLabel::clicked, this, [] { services().shell->open(QStringLiteral(TOLVEX_HOMEPAGE_URL)); });
    // The address is read from the label at the click, so what is opened is what is shown.
    connect(Label5, &ClickableLabel::clicked, this,
            [this] { services().shell->open(QStringLiteral("mailto:") + Label5->text()); });
    connect(Label11, &ClickableLabel::clicked, this,
            [this] { services().shell->open(QStringLiteral("mailto:") + Label11->text()); });
    // An object may filter its own events, so the same eventFilter serves the label and the dialog
    // and tells them apart by the watched pointer.
    Label6->installEventFilter(this);
    installEventFilter(this);

    // The default tab order follows creation, which would put the button after the links; this
    // chain starts at the button instead.
    setTabOrder(Button1, Label6);
    setTabOrder(Label6, Label5);
    setTabOrder(Label5, Label11);
    Button1->setFocus();
    SetClientSize(this, {398, 280});
}

// Only watches: the event goes on to the base class and is not consumed. Enter counts as well as
// MouseMove, so the look changes as soon as the pointer arrives. Leave is not handled, so a look
// lasts until the other widget reports the mouse.
bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == Label6) Label6MouseMove();
        else if (watched == this) FormMouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

// The mouse over the author's name: red, bold and underlined.
void TFormAbout::Label6MouseMove() { setAuthorLook(colours::red, true, true); }

// The mouse over the window's own surface: blue and underlined, not bold.
void TFormAbout::FormMouseMove() { setAuthorLook(colours::blue, false, true); }

// Works on a copy of the label's current font, so family and size are kept. Both flags are set on
// each call, so the result does not depend on the look before. The name starts without an
// underline and has one after the first call, since both callers ask for it.
void TFormAbout::setAuthorLook(const QColor& colour, bool bold, bool underline)
{
    SetTextColour(Label6, colour);
    QFont f = Label6->font();
    f.setBold(bold);
    f.setUnderline(underline);
    Label6->setFont(f);
}

}  // namespace tolvex
