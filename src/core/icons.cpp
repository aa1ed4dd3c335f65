#include "icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstring>

namespace tolvex {

namespace {

// An icon drawn at several sizes, each picture read only when it is first asked
// for: the program's start does not pay for reading every size.
class SizedIconEngine : public QIconEngine {
public:
    SizedIconEngine(QString pattern, QList<int> sizes) : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int chosen = sizes_.back();
        for (int s : sizes_) {
            if (s >= wanted) {
                chosen = s;
                break;
            }
        }
        const QString file = pattern_.arg(chosen);
        QPixmap picture;
        if (!QPixmapCache::find(file, &picture)) {
            picture = load(file, chosen);
            QPixmapCache::insert(file, picture);
        }
        if (picture.isNull()) return picture;
        if (chosen != wanted) picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (QApplication::style())
                picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), sizes_.back()});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> all;
        for (int s : sizes_) all.append(QSize(s, s));
        return all;
    }
    QIconEngine* clone() const override { return new SizedIconEngine(pattern_, sizes_); }

private:
    // A picture file, or the raw pixels (".rgba": premultiplied RGBA, row after
    // row, uncompressed in the resources) of a square of the given side, copied
    // as they are.
    static QPixmap load(const QString& file, int side)
    {
        if (!file.endsWith(QLatin1String(".rgba"))) return QPixmap(file);
        const QResource pixels(file);
        if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(side) * side * 4)
            return {};
        QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
        const size_t row = size_t(side) * 4;
        for (int y = 0; y < side; ++y) std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * row, row);
        return QPixmap::fromImage(std::move(image));
    }

    QString pattern_;  // the file of each size, "%1" standing for the size
    QList<int> sizes_;  // ascending
};

}  // namespace

QIcon ProgramIcon()
{
    // Up to 64 pixels: the sizes a title bar, a task bar and the tray draw. Under
    // X11 a window's icon is sent in every size the icon has, each converted and
    // copied at start-up; the larger pictures are the installed icons' job.
    static const QIcon icon(new SizedIconEngine(QStringLiteral(":/icons/tolvex-%1.rgba"), {16, 22, 24, 32, 48, 64}));
    return icon;
}

QIcon CopyIcon() { return ToolIcon(QStringLiteral("edit-copy")); }

QIcon ToolIcon(const QString& name)
{
    return QIcon(new SizedIconEngine(QStringLiteral(":/icons/") + name + QStringLiteral("-%1.png"), {16, 32}));
}

}  // namespace tolvex
