// On a real window system, what the program hands to it: every pixel of the main
// window's buffer is painted (none left transparent for the desktop to show
// through), the banner on its tooltip-yellow, at the first show and when the main
// window comes back after a tool window; the same for a tool window. The Wayland
// lane runs it under weston, which draws no title bars: with Qt's own around the window,
// the buffer then holding the window inside them. On Wayland, a window on a
// compositor that draws no title bars has Qt's.
#include "app/Unidadpresentacion.h"
#include "app/window_system.h"
#include "core/services.h"
#include "core/tool_registry.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace tolvex {
namespace {

// Counts the paint events the window receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and waits until it has been painted and its paint handed on.
void showAndWaitForPaint(QWidget* w)
{
    auto* counter = new PaintCounter(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();
    ASSERT_TRUE(test::WaitUntil([&] { return counter->count > 0; })) << "never painted";
    // The paint is handed to the window system in the same turn of the loop.
    test::ProcessPendingEvents();
    delete counter;
}

// The window's own buffer, as the window system receives it.
QImage windowBuffer(QWidget* w)
{
    QBackingStore* store = w->backingStore();
    if (!store) return {};
    const auto* image = dynamic_cast<QImage*>(store->paintDevice());
    return image ? image->copy() : QImage();
}

// The number of pixels that are not fully opaque, and the first of them.
int unpaintedPixels(const QImage& image, QPoint* first)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255 && count++ == 0) *first = QPoint(x, y);
    }
    return count;
}

void expectEveryPixelPainted(QWidget* w, const char* moment)
{
    QImage image = windowBuffer(w);
    ASSERT_FALSE(image.isNull()) << moment << ": no buffer";
    image = image.convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = w->devicePixelRatioF();
    EXPECT_GE(image.width(), qRound(w->width() * ratio)) << moment;
    EXPECT_GE(image.height(), qRound(w->height() * ratio)) << moment;
    QPoint first;
    const int unpainted = unpaintedPixels(image, &first);
    EXPECT_EQ(unpainted, 0) << moment << ": first at (" << first.x() << ", " << first.y() << ") of "
                            << image.width() << " x " << image.height() << ", on "
                            << QApplication::platformName().toStdString();

    if (QApplication::platformName() == QLatin1String("wayland") && !CompositorDrawsTitleBars()) {
        ASSERT_NE(w->windowHandle(), nullptr) << moment;
        EXPECT_GT(w->windowHandle()->frameMargins().top(), 0) << moment << ": no title bar around the window";
    }

    auto* banner = w->findChild<QLabel*>(QStringLiteral("Label1"));
    if (!banner || w->objectName() != QLatin1String("FormPrincipal")) return;
    const QRect area(banner->mapTo(w, QPoint(0, 0)) * ratio, banner->size() * ratio);
    int yellow = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 225)) ++yellow;
    EXPECT_GT(yellow, area.width() * area.height() / 2) << moment << ": the banner is not on its yellow";
}

TEST(WindowPaint, EveryPixelOfTheMainWindowAndOfAToolWindowIsPainted)
{
    TFormPrincipal window;
    showAndWaitForPaint(&window);
    expectEveryPixelPainted(&window, "first show");

    // A tool window over the hidden main window, then the main window again.
    const ToolFactory factory = FindTool(QStringLiteral("Velocidad1"));
    ASSERT_TRUE(factory);
    window.hide();
    std::unique_ptr<QDialog> tool(factory(&window));
    showAndWaitForPaint(tool.get());
    expectEveryPixelPainted(tool.get(), "tool window");
    tool.reset();
    showAndWaitForPaint(&window);
    expectEveryPixelPainted(&window, "back after the tool window");
}

}  // namespace
}  // namespace tolvex
