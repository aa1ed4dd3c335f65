/*
 * Draws a circle with the segments of ten trigonometric functions for one angle, and keeps the
 * angle's fields and the function values in step with the picture. Edits and animation steps set
 * TrigAngle and then call DrawTrigCircle, which zooming and dragging call directly. Fields 1 to 3
 * hold degrees, minutes and seconds, field 4 the radians, and 5 to 14 the functions in enum order.
 * The window writes through put, whose flag makes change ignore those writes. The active field is
 * the one being typed in, and redrawing leaves its text alone.
 */
#include "U_trigonometricas.h"

#include "core/widgets.h"

#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tolvex {

using namespace trig;

namespace {

constexpr Display D8 = Rounded(8);
// Stands in a function field whose box is off or whose segment cannot be drawn.
const QString kNotShown = QStringLiteral("- - -");

// Caption, starting state and pen of one function. Its place in kLegend must equal the function's
// enum value, because drawing indexes the table by function and the constructor builds box and
// field from the same index.
struct Legend {
    const char* caption;
    bool checked;
    QColor colour;
    int penWidth;
};

// In the order of the functions.
const Legend kLegend[kFunctionCount] = {
    {"sen(ø) = ", true, QColor(255, 0, 0), 1},       {"cos(ø) = ", true, QColor(0, 205, 0), 1},
    {"tg(ø) = ", true, QColor(0, 0, 255), 1},        {"cotg(ø) = ", false, QColor(0, 150, 0), 1},
    {"sec(ø) = ", false, QColor(128, 0, 0), 2},      {"cosec(ø) = ", false, QColor(0, 255, 255), 2},
    {"sen verso(ø) = ", false, QColor(255, 0, 255), 1}, {"cos verso(ø) = ", false, QColor(0, 255, 0), 1},
    {"sec ext(ø) = ", false, QColor(255, 255, 0), 2},   {"cosec ext(ø) = ", false, QColor(255, 131, 171), 2},
};

QString shown(double v) { return QString::fromStdString(FormatNumber(v, DecimalSeparator())); }

// The picture of the animation button: a circular arrow.
QIcon animationIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // Angles are in sixteenths of a degree and run anticlockwise from three o'clock: from the top
    // round to the right, leaving the upper right quarter open. The arrow head sits at the top
    // end.
    p.drawArc(QRectF(2, 2, 12, 12), 90 * 16, 270 * 16);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    const QPointF head[] = {{8, 0}, {12, 2.5}, {8, 5}};
    p.drawPolygon(head, 3);
    return QIcon(pixmap);
}

}  // namespace

TrigCanvas::TrigCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(QStringLiteral("Dibujo de la circunferencia trigonométrica"));
}

void TrigCanvas::setImage(const QImage& image)
{
    // Keeps its own QImage, so a repaint needs no new drawing; update only schedules the paint.
    image_ = image;
    update();
}

void TrigCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The image carries its device pixel ratio, so it covers its size in window pixels whatever
    // its density.
    p.drawImage(0, 0, image_);
}

void TrigCanvas::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint(), event->buttons()); }

void TrigCanvas::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint(), event->buttons()); }

void TrigCanvas::wheelEvent(QWheelEvent* event) { emit wheeled(event); }

LegendCheckBox::LegendCheckBox(const QString& caption, const QColor& colour, QWidget* parent)
    : QCheckBox(caption, parent), colour_(colour)
{
    setContentsMargins(0, 0, 0, 4);
}

void LegendCheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    QPainter p(this);
    // Painted after the base class so that the bar lies over the check box: 28 by 3 pixels,
    // starting 22 from the left.
    p.fillRect(QRect(22, height() - 4, 28, 3), colour_);
}

TForm_Trigonometricas::TForm_Trigonometricas(QWidget* owner) : ConverterWindow(owner)
{
    layout()->setContentsMargins(0, 0, 0, 0);
    QGridLayout* grid = unitGrid();
    grid->setSpacing(0);

    auto* left = new QWidget(this);
    left->setFixedWidth(210);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(3);

    column->addWidget(new QLabel(QStringLiteral("Medida sexagesimal: (ø)"), left));
    auto* sexagesimal = new QHBoxLayout;
    sexagesimal->setSpacing(2);
    const char* const signs[] = {"°", "'", "''"};
    for (int i = 0; i < 3; ++i) {
        QLabel* sign = nullptr;
        // The label comes back through the last argument, so that sign and field can be placed
        // side by side here. The field number, i + 1, decides in SexagesimalChange which part a
        // text sets.
        NumericEdit* f = addUnitField(i + 1, QString::fromUtf8(signs[i]), colours::black, nullptr, 0, 0, &sign);
        f->setMinimumWidth(40);
        sexagesimal->addWidget(f, 1);
        sexagesimal->addWidget(sign);
    }
    column->addLayout(sexagesimal);

    auto* animate = new QHBoxLayout;
    auto* animateLabel = new QLabel(QStringLiteral("Animar"), left);
    BitBtn1 = new QPushButton(left);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(animationIcon());
    BitBtn1->setFixedSize(28, 24);
    BitBtn1->setAutoDefault(false);
    BitBtn1->setAccessibleName(QStringLiteral("Animar"));
    BitBtn1->setToolTip(QStringLiteral("Mantenga pulsado para girar el ángulo grado a grado"));
    animate->addWidget(animateLabel);
    animate->addWidget(BitBtn1);
    animate->addStretch();
    column->addLayout(animate);

    QLabel* radialLabel = nullptr;
    NumericEdit* radians =
        addUnitField(4, QStringLiteral("Medida radial: (ø)"), colours::black, nullptr, 0, 0, &radialLabel);
    radialLabel->setFont(font());
    column->addWidget(radialLabel);
    column->addWidget(radians);

    auto* zoomLabel = new QLabel(QStringLiteral("Zoom:"), left);
    TrackBar1 = new QSlider(Qt::Horizontal, left);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 100);
    // Set before valueChanged is connected further down: DrawTrigCircle needs Image1 and the
    // function fields, which do not exist yet.
    TrackBar1->setValue(50);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    SetBuddyCaption(zoomLabel, TrackBar1);
    column->addWidget(zoomLabel);
    column->addWidget(TrackBar1);

    auto* legend = new QFrame(left);
    legend->setObjectName(QStringLiteral("Legend"));
    legend->setFrameShape(QFrame::Box);
    legend->setAutoFillBackground(true);
    QPalette white = legend->palette();
    white.setColor(QPalette::Window, Qt::white);
    legend->setPalette(white);
    auto* legendGrid = new QGridLayout(legend);
    legendGrid->setContentsMargins(4, 2, 4, 2);
    legendGrid->setVerticalSpacing(1);
    legendGrid->setHorizontalSpacing(2);
    for (int i = 0; i < kFunctionCount; ++i) {
        const Legend& l = kLegend[i];
        auto* box = new LegendCheckBox(QString::fromUtf8(l.caption), l.colour, legend);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // Checked before toggled is connected, for the same reason as the slider: a redraw now
        // would reach boxes and fields not yet made.
        box->setChecked(l.checked);
        CheckBoxes[static_cast<size_t>(i)] = box;
        QLabel* unused = nullptr;
        // Function i gets field 5 + i, so FunctionChange finds the function again by subtracting
        // 5.
        NumericEdit* f = addUnitField(5 + i, box->text(), colours::black, nullptr, 0, 0, &unused);
        unused->hide();  // the check box is the field's caption
        f->setFixedWidth(76);
        legendGrid->addWidget(box, i, 0);
        legendGrid->addWidget(f, i, 1);
        connect(box, &QCheckBox::toggled, this, [this] { DrawTrigCircle(); });
    }
    column->addWidget(legend);

    Button1 = new QPushButton(QStringLiteral("Guardar imagen"), left);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    column->addWidget(Button1);
    column->addStretch();

    Image1 = new TrigCanvas(this);
    Image1->setFixedSize(564, 529);
    grid->addWidget(left, 0, 0, Qt::AlignTop);
    grid->addWidget(Image1, 0, 1, Qt::AlignTop | Qt::AlignLeft);

    // Whole-number halves of the fixed size: 564 by 529 puts the centre at 282, 264. Dragging
    // moves it from there.
    CentreX = Image1->width() / 2;
    CentreY = Image1->height() / 2;
    for (int i = 5; i <= 14; ++i) put(field(i), QString());

    // Tab order: the angle, the animation, the radians, the zoom, each check box
    // with its field, the save button.
    std::vector<QWidget*> order = {field(1), field(2), field(3), BitBtn1, field(4), TrackBar1};
    for (int i = 0; i < kFunctionCount; ++i) {
        order.push_back(CheckBoxes[static_cast<size_t>(i)]);
        order.push_back(field(5 + i));
    }
    order.push_back(Button1);
    // Each call links one neighbouring pair, so the chain has to be set from front to back.
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    connect(TrackBar1, &QSlider::valueChanged, this, [this] { DrawTrigCircle(); });
    connect(Image1, &TrigCanvas::pressed, this, [this](QPoint p, Qt::MouseButtons) { Image1MouseDown(p); });
    connect(Image1, &TrigCanvas::moved, this, [this](QPoint p, Qt::MouseButtons b) { Image1MouseMove(p, b); });
    connect(Image1, &TrigCanvas::wheeled, this, [this](QWheelEvent* e) { FormMouseWheel(e); });
    animation_.setInterval(20);
    connect(&animation_, &QTimer::timeout, this, [this] { AnimationStep(); });
    connect(BitBtn1, &QPushButton::pressed, this, [this] { BitBtn1MouseDown(); });
    connect(BitBtn1, &QPushButton::released, this, [this] { StopAnimation(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    setWindowTitle(QString::fromUtf8(Title));
    setFixedSize(774, 530);
    field(1)->setFocus();
    DrawTrigCircle();
}

TForm_Trigonometricas::~TForm_Trigonometricas() { StopAnimation(); }

// Writes a text without starting a conversion. setText signals its change at once, while the flag
// is up; the earlier flag is then restored, so a put inside a larger update does not end that
// update.
void TForm_Trigonometricas::put(NumericEdit* f, const QString& text)
{
    const bool was = propagating();
    setPropagating(true);
    f->setText(text);
    f->setCursorPosition(0);
    setPropagating(was);
}

void TForm_Trigonometricas::change(NumericEdit* f)
{
    // The window's own writes change nothing else; a change made by the user,
    // typed or pasted, starts from the field that changed.
    if (propagating() || !hasKeyboardFocus(f)) return;
    // Must come before the dispatch, since AngleToDms and DrawTrigCircle skip the active field and
    // would otherwise overwrite the text under the cursor.
    setActiveEdit(f);
    if (f->number() <= 3) SexagesimalChange(f);
    else FunctionChange(f);
}

// Takes one part of the angle from its field and rebuilds TrigAngle from all three. An empty field
// counts as 0; an incomplete text leaves the angle as it was.
void TForm_Trigonometricas::SexagesimalChange(NumericEdit* f)
{
    if (Check(f) == tsIncomplete) return;
    double part = 0;
    if (!f->text().isEmpty()) {
        bool failed = false;
        // A text that is not a number comes back through failed; one beyond the double range is
        // thrown.
        try {
            part = ParseNumber(f->text(), failed);
        } catch (const ConversionFailure&) {
            // Beyond the double range: after the conversion's own box the field is
            // answered as not a number, its text selected, and the angle stays the
            // one the fields showed before.
            ShowInvalidNumber(f);
            put(field(4), shown(TrigAngle));
            DrawTrigCircle();
            return;
        }
        if (failed) {
            put(f, QString());
            return;
        }
    }
    // Only the degrees have this limit, and 1e200 itself still passes.
    if (f->number() == 1 && part > 1e200) {
        ShowPlainMessage(shown(part) + QStringLiteral(" es mucho."));
        put(f, QString());
        return;
    }
    switch (f->number()) {
    case 1: Degrees = part; break;
    case 2: Minutes = part; break;
    default: Seconds = part; break;
    }
    // The other sexagesimal fields are parts of the angle being typed: they keep
    // what they show, so that the angle is always the sum of the three.
    TrigAngle = AngleFromParts(Degrees, Minutes, Seconds);
    put(field(4), shown(TrigAngle));
    DrawTrigCircle();
}

// Takes the angle from the radians field, or from a function's value through its inverse, then
// refills the other fields. Every refusal returns or throws before TrigAngle is replaced.
void TForm_Trigonometricas::FunctionChange(NumericEdit* f)
{
    if (Check(f) == tsIncomplete) return;
    if (f->text().isEmpty()) {
        // Nothing is redrawn until the next change.
        TrigAngle = 0;
        return;
    }
    const ConvertResult r = ReadField(f);
    if (!r.ok()) {
        ShowInvalidNumber(f);
        return;
    }
    double angle = r.value;
    if (f->number() >= 5) {
        // Field 9, for instance, gives function 4, the secant of the legend.
        const Inverse inverse = AngleFromFunction(static_cast<Function>(f->number() - 5), r.value);
        if (!inverse.ok()) {
            // A string_view need not end in a null character, so its length is passed along.
            const std::string_view message = FailureMessage(inverse.failure);
            ShowOwnedBox(this, QStringLiteral("Error"),
                         QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                         MessageIcon::Information);
            // Selected so that the next key typed replaces the refused value.
            f->selectAll();
            return;
        }
        angle = inverse.angle;
    }
    // An angle whose degrees would be beyond the double range stops here: the
    // failure is reported and the fields keep what they show.
    if (!SexagesimalOf(angle).ok) throw ArithmeticOverflow();
    TrigAngle = angle;
    AngleToDms();
    if (f != field(4)) put(field(4), shown(TrigAngle));
    DrawTrigCircle();
}

// Splits TrigAngle into degrees, minutes and seconds, the way back from AngleFromParts. The
// members are set before the fields are written, so a later edit of one part combines with the
// other two parts of this angle.
void TForm_Trigonometricas::AngleToDms()
{
    const Sexagesimal s = SexagesimalOf(TrigAngle);
    if (!s.ok) throw ArithmeticOverflow();
    Degrees = s.degrees;
    Minutes = s.minutes;
    Seconds = s.seconds;
    const double parts[] = {Degrees, Minutes, Seconds};
    for (int i = 0; i < 3; ++i) {
        if (field(i + 1) != activeEdit()) put(field(i + 1), shown(parts[i]));
    }
}

// Redraws the whole picture from the angle, centre and zoom, and rewrites the function fields from
// the same figure, so that lines and numbers agree.
void TForm_Trigonometricas::DrawTrigCircle()
{
    Radius = RadiusForZoom(BaseRadius, TrackBar1->value());
    const int R = Radius;
    const int x0 = CentreX;
    const int y0 = CentreY;
    // The member itself is replaced by its reduced form. Degrees, Minutes, Seconds and the angle's
    // fields are not touched here, so they can go on showing the larger angle that was typed.
    TrigAngle = ReducedAngle(TrigAngle);
    const Figure figure = FigureOf(TrigAngle, x0, y0, R);

    // Drawn at the screen's pixel density, so that a scaled desktop shows a sharp
    // circle; the coordinates below stay in the window's own pixels.
    const qreal ratio = Image1->devicePixelRatioF();
    // At a ratio of 1.5 the 564 window pixels of width become 846 image pixels. The ratio has to
    // be set before the painter opens, for that is what lets it take window coordinates.
    QImage image(Image1->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 0, 40), 2));
    p.drawEllipse(QPoint(x0, y0), R, R);
    p.setPen(QPen(QColor(30, 30, 30), 1, Qt::DashDotDotLine));
    p.drawLine(0, y0, Image1->width(), y0);
    p.drawLine(x0, 0, x0, Image1->height());
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.drawLine(QPoint(x0, y0), QPoint(figure.rayEnd.x, figure.rayEnd.y));

    // Where segments overlap, the later one in kDrawingOrder covers the earlier.
    for (const Function f : kDrawingOrder) {
        const Segment& s = figure.segments[static_cast<size_t>(f)];
        const bool drawn = CheckBoxes[static_cast<size_t>(f)]->isChecked() && s.drawable;
        if (drawn) {
            const Legend& l = kLegend[f];
            p.setPen(QPen(l.colour, l.penWidth, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPoint(s.from.x, s.from.y), QPoint(s.to.x, s.to.y));
        }
        NumericEdit* e = functionField(f);
        // Reached for every function, drawn or not, so that a box just switched off also clears
        // its old number.
        if (e != activeEdit()) put(e, drawn ? DisplayText(figure.values[static_cast<size_t>(f)], D8) : kNotShown);
    }
    // Painting ends before the canvas takes its copy of the image.
    p.end();
    Image1->setImage(image);
}

// Remembers how far the pointer is from the centre. Pressing at 300, 200 with the centre at 282,
// 264 keeps 18 and -64.
void TForm_Trigonometricas::Image1MouseDown(QPoint position)
{
    DragX = position.x() - CentreX;
    DragY = position.y() - CentreY;
}

void TForm_Trigonometricas::Image1MouseMove(QPoint position, Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton)) return;
    // Taking off the kept distance moves the centre exactly as far as the pointer and avoids a
    // jump at the start: from that press, a move to 310, 220 puts the centre at 292, 284.
    CentreX = position.x() - DragX;
    CentreY = position.y() - DragY;
    DrawTrigCircle();
}

void TForm_Trigonometricas::wheelEvent(QWheelEvent* event) { FormMouseWheel(event); }

void TForm_Trigonometricas::FormMouseWheel(QWheelEvent* event)
{
    // The wheel zooms wherever the pointer is: the slider takes the focus and the step.
    TrackBar1->setFocus();
    const int delta = event->angleDelta().y();
    // The slider's own valueChanged does the redrawing. At 0 or 100 a further step changes
    // nothing, so nothing is drawn; a purely sideways turn has a delta of 0 and makes no step.
    if (delta > 0) TrackBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (delta < 0) TrackBar1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Accepted so that a wheel event from the canvas does not go on to the window's wheelEvent and
    // zoom a second time.
    event->accept();
}

void TForm_Trigonometricas::showEvent(QShowEvent* event)
{
    ConverterWindow::showEvent(event);
    // Focus and redraw belong to the first showing only; a later one keeps the focus and picture
    // as they were.
    if (!shownOnce_) {
        shownOnce_ = true;
        field(1)->setFocus();
        DrawTrigCircle();
    }
}

void TForm_Trigonometricas::hideEvent(QHideEvent* event)
{
    // Keeps the timer from turning the angle while the window is hidden.
    StopAnimation();
    ConverterWindow::hideEvent(event);
}

void TForm_Trigonometricas::changeEvent(QEvent* event)
{
    // A window that is no longer active cannot see the button come up.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) StopAnimation();
    ConverterWindow::changeEvent(event);
}

void TForm_Trigonometricas::BitBtn1MouseDown()
{
    Animating = true;
    // With the radians active, no function field counts as being typed in, so DrawTrigCircle
    // refreshes all ten, including one the user edited just before.
    setActiveEdit(field(4));
    // The first degree is added at once on pressing; the timer adds the next ones every 20 ms.
    AnimationStep();
    // Asked again because the first step may have led to StopAnimation; starting regardless would
    // leave the timer running with no button held.
    if (Animating) animation_.start();
}

// May be called at any time and repeatedly: on release, hiding, loss of activation and
// destruction. Clearing the flag also turns any further AnimationStep into a no-op.
void TForm_Trigonometricas::StopAnimation()
{
    Animating = false;
    animation_.stop();
}

void TForm_Trigonometricas::AnimationStep()
{
    if (!Animating) return;
    // Counts in Degrees and not in TrigAngle, which DrawTrigCircle reduces at each step; the
    // degrees field therefore runs on from 359 to 360 and 361. Minutes and seconds stay as they
    // are and are not rewritten.
    Degrees += 1;
    TrigAngle = AngleFromParts(Degrees, Minutes, Seconds);
    put(field(1), shown(Degrees));
    put(field(4), shown(TrigAngle));
    DrawTrigCircle();
}

void TForm_Trigonometricas::Button1Click()
{
    SaveFileRequest request;
    request.owner = this;
    request.caption = QStringLiteral("Guardar imagen");
    request.filter = QStringLiteral("Mapa de bits (*.bmp)");
    request.defaultSuffix = QStringLiteral("bmp");
    const QString path = services().saveDialog->askSaveFileName(request);
    // An empty path means that the dialog was cancelled, so nothing is written or reported.
    if (path.isEmpty()) return;

    // The bitmap is encoded in memory first, so a failed encoding never reaches the file writer.
    // Either failure ends as a text, and an empty text means success.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    QString failure;
    if (!Image1->image().save(&buffer, "BMP")) failure = QStringLiteral("No se pudo preparar el mapa de bits.");
    else failure = services().fileWriter->writeFile(path, bitmap);
    if (failure.isEmpty()) return;
    ShowOwnedBox(this, QStringLiteral("Error"),
                 QStringLiteral("No se pudo guardar la imagen en \"") + QDir::toNativeSeparators(path) +
                     QStringLiteral("\".\n") + failure,
                 MessageIcon::Warning);
}

}  // namespace tolvex
