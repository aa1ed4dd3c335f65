#include "widgets.h"

#include "desktop_look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QAbstractScrollArea>
#include <QStyleOption>
#include <QLayout>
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
    // Drawn without hinting: the glyphs keep their designed shapes and advances on
    // every desktop and scale (Qt draws unhinted from a scale of 2 on anyway), and
    // the font library runs no hinter for each face and size a window uses, about
    // half the work of drawing a window's text the first time.
    f.setHintingPreference(QFont::PreferNoHinting);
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

}  // namespace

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

void PaintFocusFrame(QWidget* widget)
{
    QStylePainter painter(widget);
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = widget->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = widget->palette().color(widget->backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void SetClientSize(QWidget* window, QSize size)
{
    // A layout set to SetFixedSize would force the window back to its size hint, so the constraint
    // is reset first.
    if (QLayout* l = window->layout()) l->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setFixedSize(size);
}

void CentreOnScreen(QWidget* window)
{
    // The window's own centre is subtracted because move() takes its top left corner. On a
    // 1920x1080 area at the origin, a 400x300 window goes to 959-199=760, 539-149=390.
    if (const QScreen* s = window->screen()) window->move(s->availableGeometry().center() - window->rect().center());
}

}  // namespace tolvex
