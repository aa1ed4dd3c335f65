// Small widgets and helpers shared by the windows.
#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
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

// Draws the style's focus frame inside `widget`.
void PaintFocusFrame(QWidget* widget);

// Makes `label` the caption of `field`: its buddy, and the field's accessible name.
void SetBuddyCaption(QLabel* label, QWidget* field);

// The widget's text drawn in `colour`.
void SetTextColour(QWidget* widget, const QColor& colour);

// After the program has written a field: the caret goes to the start, so that a
// text longer than the field shows its first characters (the sign, the leading
// digits), unless the user is typing in that field.
void ShowStartOfText(QLineEdit* field);

// Fixes a window's client area at `size`; its layout places the controls inside.
void SetClientSize(QWidget* window, QSize size);

// The program's icon, at every size it is drawn at; and the copy button's icon.
QIcon ProgramIcon();
QIcon CopyIcon();
// One of the program's own tool icons by name ("go-previous", "document-save" ...).
QIcon ToolIcon(const QString& name);

// Places a top-level window in the middle of its screen's available area.
void CentreOnScreen(QWidget* window);

}  // namespace tolvex
