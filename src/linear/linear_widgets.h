// Pieces shared by the inch-and-fraction and feet-and-inches windows: fields whose
// typing limit does not bind the window's own writes, the fraction block, the
// status bar that shows the hint of the control under the mouse, and running a
// button's conversion so that a failure is reported instead of escaping.
#pragma once

#include "core/numeric_edit.h"

#include <QDialog>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QStatusBar;

namespace tolvex {

// A field written by the window as well as typed into. Typing or pasting cannot
// grow its text past the typing limit; the window's writes may.
class MeasureEdit : public NumericEdit {
    Q_OBJECT
public:
    explicit MeasureEdit(const QString& name, QWidget* parent = nullptr);

    // The most characters typing or pasting can leave; 0 for no limit.
    void setTypingLimit(int limit) { typingLimit_ = limit; }

    // Writes a text from the window; its start shows unless the user is typing here.
    void writeText(const QString& text);

    // A disabled field shows the button face, an enabled one the window colour.
    void setUsable(bool usable);

private:
    class Limit;
    int typingLimit_ = 0;
    bool writing_ = false;
    qsizetype lastLength_ = 0;
};

// A flat step button with a bold caption and its hint.
QPushButton* MakeStepButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent);

// A button with its hint as tool tip and status tip.
QPushButton* MakeHintedButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent);

// The horizontal bar of a fraction, between numerator and denominator.
QWidget* MakeFractionBar(QWidget* parent);

// Runs a button's work; a failure (a value beyond the double range, a text that is
// not a number) stops it and is shown by the general error report.
void RunReported(const std::function<void()>& work);

// The number of a field's text (optional sign, digits, separator, exponent), or
// no value.
std::optional<double> NumberIn(const QLineEdit* field);
// The same, for a text the handler cannot do without: one that is not a number
// throws ConversionFailure, which RunReported shows.
double NumberOf(const QLineEdit* field);

// The text of a number as the fields show it, with the locale's separator.
QString Shown(double value);

}  // namespace tolvex
