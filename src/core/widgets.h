// The program's look, shared by every window: the design font and the style that
// always shows the keyboard focus, and the size and place of a window. The other
// shared pieces have their own headers, included here: text fitting
// (text_fitting.h), labels and buttons (labels.h), icons (icons.h).
#pragma once

#include "icons.h"
#include "labels.h"
#include "text_fitting.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace tolvex {

// The family the windows are laid out for: metric-compatible with the classic
// sans-serif of their pixel layouts, so that every caption and number fits the
// space drawn for it.
QString DesignFamily();
// The design family at a point size (8 pt for fields, captions and buttons).
QFont DesignFont(qreal pointSize = 8, bool bold = false);
// The design family at a pixel size, for the places drawn in pixels ("13 px").
QFont DesignPixelFont(int pixels, bool bold = false);

// The property of an item view that shows its selected cell only while it has
// the keyboard focus.
inline constexpr char kHighlightsOnlyWithFocus[] = "tolvexHighlightsOnlyWithFocus";

// Gives the whole application the design font and a style that always shows
// where the keyboard focus is: a focus frame inside focused buttons (the default
// button too), tab bars and text boxes, whether the focus came by key or by click.
// Called once, before any window is created.
void ApplyDesignLook();

// Draws the style's focus frame inside `widget`.
void PaintFocusFrame(QWidget* widget);

// Fixes a window's client area at `size`; its layout places the controls inside.
void SetClientSize(QWidget* window, QSize size);

// Places a top-level window in the middle of its screen's available area.
void CentreOnScreen(QWidget* window);

}  // namespace tolvex
