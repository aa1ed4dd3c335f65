// Texts kept whole in the space drawn for them: a field's text, or a text drawn by
// hand, shown in a smaller size of its font rather than cut short.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace tolvex {

// The smallest size a field shrinks a text to so that it shows whole.
constexpr qreal kSmallestFittedPointSize = 7;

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

// After the program has written a field: the caret goes to the start, so that a
// text longer than the field shows its first characters (the sign, the leading
// digits), unless the user is typing in that field.
void ShowStartOfText(QLineEdit* field);

}  // namespace tolvex
