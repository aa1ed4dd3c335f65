// Labels and buttons shared by the windows: labels that work as links or buttons,
// a flat button with a focus frame, and the captions and colours of labels.
#pragma once

#include <QColor>
#include <QLabel>
#include <QToolButton>

namespace tolvex {

// A label that works as a link or a button: it reacts to a left click, and to
// Enter or Space once it has the keyboard focus (it takes Tab focus).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    ClickableLabel(const QString& name, const QString& text, QWidget* parent = nullptr);
signals:
    void clicked();
    // The mouse pointer has come over the label.
    void hovered();

protected:
    // A label that takes the focus would build a whole text document, to let the
    // user select its text, when it is polished or first gets the focus; a
    // clickable label has nothing to select, so it keeps to the plain drawing of
    // its text (the document is the larger part of the cost of painting the main
    // window at start-up).
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Mouse moves over the label and its release are the label's own: they do
    // not go on to the window beneath.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    // Draws the focus frame that buttons show, so that keyboard users see where
    // the focus is.
    void paintEvent(QPaintEvent* event) override;
};

// A flat picture button that shows a focus frame while it has the keyboard focus
// (a flat tool button draws none of its own).
class FramedToolButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Makes `label` the caption of `field`: its buddy, and the field's accessible name.
void SetBuddyCaption(QLabel* label, QWidget* field);

// The widget's text drawn in `colour`.
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace tolvex
