#include "widgets.h"

#include "desktop_look.h"

#include <algorithm>
#include <cstring>

#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QStyleOption>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tolvex {

QString DesignFamily() { return QStringLiteral("Liberation Sans"); }

QFont DesignFont(qreal pointSize, bool bold)
{
    QFont f(DesignFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    // The family is asked for by name; where it is missing the match falls back
    // to a metric-compatible sans-serif rather than to any font at all.
    f.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
    return f;
}

QFont DesignPixelFont(int pixels, bool bold)
{
    QFont f = DesignFont(8, bold);
    f.setPixelSize(pixels);
    return f;
}

namespace {

// The program's look: the platform's widget style, with a focus frame that shows
// whenever a control has the keyboard focus (not only after a Tab key), drawn
// dotted in the text colour so that it stands out on any button colour and
// differs from a default button's outline.
class DesignStyle : public QProxyStyle {
public:
    explicit DesignStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            drawFocusFrame(option, painter, option->rect);
            return;
        }
        // A view that marks its selection only while it has the focus (a grid of
        // cells) gets no highlighted row panel behind its cells otherwise.
        if (element == PE_PanelItemViewRow && (option->state & State_Selected) && widget && !widget->hasFocus() &&
            widget->property(kHighlightsOnlyWithFocus).toBool()) {
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus)) return;
        switch (element) {
        case CE_PushButton:
            // Inside the button's face, so that a focused default button differs
            // from a default one.
            drawFocusFrame(option, painter, subElementRect(SE_PushButtonFocusRect, option, widget));
            break;
        case CE_TabBarTab:
            drawFocusFrame(option, painter, option->rect.adjusted(3, 3, -3, -2));
            break;
        case CE_ShapedFrame:
            // A text box (a read-only one in the tab chain too) shows the focus on
            // its frame, in the highlight colour.
            if (qobject_cast<const QAbstractScrollArea*>(widget)) {
                painter->save();
                painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
            }
            break;
        default:
            break;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (!(option->state & State_HasFocus)) return;
        switch (control) {
        case CC_ComboBox:
            if (auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option); box && !box->editable)
                drawFocusFrame(option, painter,
                               subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget).adjusted(1, 1, -1, -1));
            break;
        case CC_Slider:
            drawFocusFrame(option, painter, option->rect);
            break;
        default:
            break;
        }
    }

private:
    static void drawFocusFrame(const QStyleOption* option, QPainter* painter, const QRect& rect)
    {
        if (rect.width() < 3 || rect.height() < 3) return;
        painter->save();
        const bool onHighlight = qstyleoption_cast<const QStyleOptionFocusRect*>(option) &&
                                 (option->state & State_Selected);
        QPen pen(option->palette.color(onHighlight ? QPalette::HighlightedText : QPalette::WindowText), 1,
                 Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

qreal PointSizeOf(const QFont& font, const QWidget* widget)
{
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() * 72.0 / widget->logicalDpiY();
}

// Keeps one line edit's text whole by shrinking its font; see FitTextToField.
class TextFitter : public QObject {
public:
    explicit TextFitter(QLineEdit* field) : QObject(field), field_(field)
    {
        setObjectName(QStringLiteral("tolvexTextFitter"));
        takeNaturalFont();
        ownTip_ = field->toolTip();
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, &TextFitter::fit);
        fit();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (adjusting_) return false;
        switch (event->type()) {
        case QEvent::FontChange:
            takeNaturalFont();
            fit();
            break;
        case QEvent::ToolTipChange:
            ownTip_ = field_->toolTip();
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange:
            fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void takeNaturalFont()
    {
        natural_ = field_->font();
        naturalIsOwn_ = field_->testAttribute(Qt::WA_SetFont);
    }

    void fit()
    {
        const QString text = field_->displayText();
        const int room = TextRoomOf(field_);
        QFont font = natural_;
        bool shrunk = false;
        if (room > 0 && QFontMetricsF(font).horizontalAdvance(text) > room) {
            shrunk = true;
            qreal size = PointSizeOf(font, field_);
            while (size > kSmallestFittedPointSize && QFontMetricsF(font).horizontalAdvance(text) > room) {
                size = std::max(kSmallestFittedPointSize, size - 0.25);
                font.setPointSizeF(size);
            }
        }
        adjusting_ = true;
        if (!shrunk && !naturalIsOwn_) {
            if (field_->testAttribute(Qt::WA_SetFont)) field_->setFont(QFont());
        } else if (field_->font() != font || !field_->testAttribute(Qt::WA_SetFont)) {
            field_->setFont(font);
        }
        const QString tip = shrunk ? text : ownTip_;
        if (field_->toolTip() != tip) field_->setToolTip(tip);
        adjusting_ = false;
    }

    QLineEdit* field_;
    QFont natural_;
    bool naturalIsOwn_ = false;
    QString ownTip_;
    bool adjusting_ = false;
};

}  // namespace

QFont FittedFont(QFont font, const QString& text, int room, const QWidget* widget)
{
    if (QFontMetricsF(font).horizontalAdvance(text) <= room) return font;
    qreal size = widget ? PointSizeOf(font, widget) : font.pointSizeF();
    while (size > kSmallestFittedPointSize && QFontMetricsF(font).horizontalAdvance(text) > room) {
        size = std::max(kSmallestFittedPointSize, size - 0.25);
        font.setPointSizeF(size);
    }
    return font;
}

void ApplyDesignLook()
{
    QApplication::setFont(DesignFont());
    if (!dynamic_cast<DesignStyle*>(QApplication::style())) {
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        if (!base) base = QStyleFactory::create(QStringLiteral("Fusion"));
        QApplication::setStyle(new DesignStyle(base));
    }
    // After the style, which brings its own palette.
    KeepDesignPalette();
}

void FitTextToField(QLineEdit* field)
{
    if (!field->findChild<QObject*>(QStringLiteral("tolvexTextFitter"), Qt::FindDirectChildrenOnly))
        new TextFitter(field);
}

int TextRoomOf(const QLineEdit* field)
{
    QStyleOptionFrame panel;
    panel.initFrom(field);
    panel.rect = field->rect();
    panel.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, field) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) panel.state |= QStyle::State_ReadOnly;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &panel, field).marginsRemoved(field->textMargins());
    // The line edit keeps two pixels at each side, and one for the caret.
    return contents.width() - 2 * 2 - 1;
}

ClickableLabel::ClickableLabel(const QString& name, const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
}

bool ClickableLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) return QFrame::event(event);
    return QLabel::event(event);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) { QFrame::focusInEvent(event); }

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit hovered();
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) PaintFocusFrame(this);
}

void FramedToolButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (hasFocus()) PaintFocusFrame(this);
}

void PaintFocusFrame(QWidget* widget)
{
    QStylePainter painter(widget);
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = widget->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = widget->palette().color(widget->backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void SetBuddyCaption(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    // An editable combo box types into a field of its own, which gets the caption too.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(label->text());
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

void ShowStartOfText(QLineEdit* field)
{
    if (!field->hasFocus()) field->setCursorPosition(0);
}

void SetClientSize(QWidget* window, QSize size)
{
    if (QLayout* l = window->layout()) l->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setFixedSize(size);
}

namespace {

// An icon drawn at several sizes, each picture read only when it is first asked
// for: the program's start does not pay for reading every size.
class SizedIconEngine : public QIconEngine {
public:
    SizedIconEngine(QString pattern, QList<int> sizes) : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int chosen = sizes_.back();
        for (int s : sizes_) {
            if (s >= wanted) {
                chosen = s;
                break;
            }
        }
        const QString file = pattern_.arg(chosen);
        QPixmap picture;
        if (!QPixmapCache::find(file, &picture)) {
            picture = load(file, chosen);
            QPixmapCache::insert(file, picture);
        }
        if (picture.isNull()) return picture;
        if (chosen != wanted) picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (QApplication::style())
                picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), sizes_.back()});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> all;
        for (int s : sizes_) all.append(QSize(s, s));
        return all;
    }
    QIconEngine* clone() const override { return new SizedIconEngine(pattern_, sizes_); }

private:
    // A picture file, or the raw pixels (".rgba": premultiplied RGBA, row after
    // row, uncompressed in the resources) of a square of the given side, copied
    // as they are.
    static QPixmap load(const QString& file, int side)
    {
        if (!file.endsWith(QLatin1String(".rgba"))) return QPixmap(file);
        const QResource pixels(file);
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(side) * side * 4)
            return {};
        QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
        const size_t row = size_t(side) * 4;
        for (int y = 0; y < side; ++y) std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * row, row);
        return QPixmap::fromImage(std::move(image));
    }

    QString pattern_;  // the file of each size, "%1" standing for the size
    QList<int> sizes_;  // ascending
};

}  // namespace

QIcon ProgramIcon()
{
    // Up to 64 pixels: the sizes a title bar, a task bar and the tray draw. Under
    // X11 a window's icon is sent in every size the icon has, each converted and
    // copied at start-up; the larger pictures are the installed icons' job.
    static const QIcon icon(new SizedIconEngine(QStringLiteral(":/icons/tolvex-%1.rgba"), {16, 22, 24, 32, 48, 64}));
    return icon;
}

QIcon CopyIcon() { return ToolIcon(QStringLiteral("edit-copy")); }

QIcon ToolIcon(const QString& name)
{
    return QIcon(new SizedIconEngine(QStringLiteral(":/icons/") + name + QStringLiteral("-%1.png"), {16, 32}));
}

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* s = window->screen()) window->move(s->availableGeometry().center() - window->rect().center());
}

}  // namespace tolvex
