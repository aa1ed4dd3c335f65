// Screen metrics from the screen that shows the window (the primary screen when
// the window is not yet on one).
#include "services.h"

#include <QGuiApplication>
#include <QScreen>

namespace tolvex {

namespace {

const QScreen* screenOf(const QWidget* window)
{
    if (window) {
        if (const QScreen* s = window->screen()) return s;
    }
    return QGuiApplication::primaryScreen();
}

class QtScreenService : public ScreenService {
public:
    double pixelsPerInch(const QWidget* window) const override
    {
        const QScreen* s = screenOf(window);
        return s && s->logicalDotsPerInch() > 0 ? s->logicalDotsPerInch() : 96.0;
    }
    int screenWidth(const QWidget* window) const override
    {
        const QScreen* s = screenOf(window);
        return s && s->geometry().width() > 0 ? s->geometry().width() : 800;
    }
};

}  // namespace

ScreenService& screenMetrics()
{
    static QtScreenService qtScreen;
    ScreenService* installed = services().screen;
    return installed ? *installed : qtScreen;
}

}  // namespace tolvex
