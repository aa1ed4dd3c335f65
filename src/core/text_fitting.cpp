/*
 * Shrinks a font in quarter-point steps until a text fits a given width, either once for a text
 * drawn by hand or continuously for a line edit. The continuous form is an event filter owned by
 * the field; it refits whenever the text, font, size or style changes and shows the whole text as
 * the tool tip while shrunk. Each refit starts again from the remembered natural font, so the text
 * grows back as soon as there is room.
 */
#include "text_fitting.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace tolvex {

namespace {

// A font sized in pixels reports a point size of -1, so its size is converted at 72 points to the
// inch: 16 pixels at 96 dpi give 12 points.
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
        // The font and tool tip that fit() sets come back here as change events. Without this test
        // the shrunken font would be recorded as the natural one and the text could never grow
        // back.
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
        // Tells a font set on the field itself from an inherited one, which fit() must restore
        // differently.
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
                // The clamp makes the last step land on the limit: from 7.1 the size goes to 7,
                // not 6.85, and the loop ends. The text may still be too wide then, and the tool
                // tip carries it whole.
                size = std::max(kSmallestFittedPointSize, size - 0.25);
                font.setPointSizeF(size);
            }
        }
        adjusting_ = true;
        if (!shrunk && !naturalIsOwn_) {
            // An empty font clears the field's own setting, so it inherits again and later font
            // changes of its parent still reach it.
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

void FitTextToField(QLineEdit* field)
{
    // The fitter is found by its object name, so a second call for the same field adds nothing.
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

void ShowStartOfText(QLineEdit* field)
{
    if (!field->hasFocus()) field->setCursorPosition(0);
}

}  // namespace tolvex
