// The welcome picture of the main window: a balance and a ruler, drawn rather than
// shipped.
#pragma once

#include <QPicture>
#include <QPixmap>

namespace tolvex {

// The picture as drawing commands, 180 by 300 in its own units, so that the label
// and the button draw it at their own size, sharp, without a picture scaled at
// start-up.
QPicture WelcomePicture();
// The picture at a given height, its proportions kept (the button's icon).
QPixmap WelcomePictureAt(const QPicture& picture, int height, qreal devicePixelRatio);

}  // namespace tolvex
