// Small widgets and helpers shared by the windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QToolButton>

namespace tolvex {

// The family the windows are laid out for: metric-compatible with the classic
// sans-serif of their pixel layouts, so that every caption and number fits the
// space drawn for it.
QString DesignFamily();
// The design family at a point size (8 pt for fields, captions and buttons).
QFont DesignFont(qreal pointSize = 8, bool bold = false);
// The design family at a pixel size, for the places drawn in pixels ("13 px").
QFont DesignPixelFont(int pixels, bool bold = false);
// The smallest size a field shrinks a text to so that it shows whole.
constexpr qreal kSmallestFittedPointSize = 7;

// The property of an item view that shows its selected cell only while it has
// the keyboard focus.
inline constexpr char kHighlightsOnlyWithFocus[] = "tolvexHighlightsOnlyWithFocus";

// Gives the whole application the design font and a style that always shows
// where the keyboard focus is: a focus frame inside focused buttons (the default
// button too), tab bars and text boxes, whether the focus came by key or by click.
// Called once, before any window is created.
void ApplyDesignLook();

// `font`, or a smaller size of it (not below kSmallestFittedPointSize) in which
// `text` takes at most `room` pixels: for texts drawn by hand in a fixed space.
QFont FittedFont(QFont font, const QString& text, int room, const QWidget* widget);

// Keeps every text in `field` whole: while a text is wider than the field's
// content rectangle, the field draws it in a smaller size of its own font (not
// below kSmallestFittedPointSize) and its tool tip shows the whole text. The
// field's own font, set before or after this call, is the size it returns to.
void FitTextToField(QLineEdit* field);
// The width in pixels that `field` has for its text, caret included.
int TextRoomOf(const QLineEdit* field);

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
