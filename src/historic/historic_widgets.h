// Small pieces shared by the windows of old measures.
#pragma once

#include <QString>

class QToolButton;
class QWidget;
class QLabel;

namespace tolvex {

// A flat button that shows only the clarification picture; its tool tip is also
// its accessible name.
QToolButton* MakePictureButton(const QString& name, const QString& toolTip, QWidget* parent);

// The bold banner at the top of the window.
QLabel* MakeBanner(const QString& name, const QString& text, QWidget* parent);

}  // namespace tolvex
