/*
 * Lets labels act as links or buttons, and ties captions to fields. A left-button release and the
 * Return, Enter or Space keys end in the same clicked signal, so one connection serves both.
 * Painting runs the base class first, so the focus frame lies on top.
 */
#include "labels.h"

#include "widgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tolvex {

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
    // Accepted after the base call, since QLabel's handler may leave the event ignored and so
    // bound for the parent.
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    event->accept();
    // The position is relative to the label, so dragging off it before letting go cancels the
    // click.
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

void SetBuddyCaption(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    // The name is a copy of the present text: changing the caption later needs another call.
    field->setAccessibleName(label->text());
    // An editable combo box types into a field of its own, which gets the caption too.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(label->text());
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    // Sets the colour for every colour group, so a disabled widget shows it too.
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

}  // namespace tolvex
