/*
 * Records a drawing as painter commands and turns it into pixels once a height is known. The pixel
 * version scales from the picture's bounding rectangle, so the drawing coordinates and those
 * bounds have to agree.
 */
#include "welcome_picture.h"

#include "core/converter_core.h"

#include <QPainter>

namespace tolvex {

QPicture WelcomePicture()
{
    QPicture picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 180, 300), QColor(255, 255, 225));
    p.setPen(QPen(colours::navy, 4));
    p.drawLine(90, 60, 90, 230);
    p.drawLine(30, 90, 150, 90);
    p.drawLine(55, 250, 125, 250);
    p.drawLine(90, 230, 90, 250);
    p.setBrush(QColor(255, 215, 0));
    p.drawChord(10, 100, 50, 40, 180 * 16, 180 * 16);
    p.drawChord(120, 100, 50, 40, 180 * 16, 180 * 16);
    p.drawLine(30, 90, 15, 120);
    p.drawLine(30, 90, 55, 120);
    p.drawLine(150, 90, 125, 120);
    p.drawLine(150, 90, 165, 120);
    p.setPen(QPen(colours::teal, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(20, 270, 140, 20);
    // Ticks run from 25 to 151; x / 9 grows by one a step, so short and long ones alternate.
    for (int x = 25; x < 160; x += 9) p.drawLine(x, 270, x, (x / 9) % 2 ? 280 : 276);
    p.end();
    picture.setBoundingRect(QRect(0, 0, 180, 300));
    return picture;
}

QPixmap WelcomePictureAt(const QPicture& picture, int height, qreal devicePixelRatio)
{
    const QRect bounds = picture.boundingRect();
    const qreal scale = qreal(height) / bounds.height();
    // Height 60 at ratio 2: scale 0.2, 72 by 120 real pixels, still painted in 36 by 60 units.
    QPixmap pixmap(QSize(qRound(bounds.width() * scale), height) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(scale, scale);
    p.drawPicture(0, 0, picture);
    return pixmap;
}

}  // namespace tolvex
