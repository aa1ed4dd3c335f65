// Small widgets and helpers shared by the windows.
#pragma once

#include <QColor>
#include <QLabel>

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
};

// Makes `label` the caption of `field`: its buddy, and the field's accessible name.
void SetBuddyCaption(QLabel* label, QWidget* field);

// The widget's text drawn in `colour`.
void SetTextColour(QWidget* widget, const QColor& colour);

// Places a top-level window in the middle of its screen's available area.
void CentreOnScreen(QWidget* window);

}  // namespace tolvex
