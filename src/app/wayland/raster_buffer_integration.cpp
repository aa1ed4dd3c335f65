// A Wayland buffer integration for Qt 6.4 that brings no OpenGL: every window
// of the program is drawn by the raster engine into shared memory, which Qt's
// Wayland client handles by itself. Qt 6.4 draws its title bars (where the
// compositor draws none) only when a buffer integration is loaded and says it
// supports them, and its only one, wayland-egl, starts EGL and the Mesa driver
// (some 50 MiB) to say so. This one says yes and starts nothing. It offers no
// OpenGL surfaces nor contexts: the web windows, the only users of OpenGL, run
// in their own process, which keeps Qt's own integration.
#include "qt64_buffer_integration.h"

namespace tolvex {
namespace {

class RasterBufferIntegration final : public QtWaylandClient::QWaylandClientBufferIntegration
{
public:
    void initialize(QtWaylandClient::QWaylandDisplay*) override {}
    bool isValid() const override { return true; }
    bool supportsThreadedOpenGL() const override { return false; }
    bool supportsWindowDecoration() const override { return true; }
    // Qt asks for these only for an OpenGL window or context, which this
    // process never creates; a null answer is Qt's "cannot".
    QtWaylandClient::QWaylandWindow* createEglWindow(QWindow*) override { return nullptr; }
    QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat&, QPlatformOpenGLContext*) const override
    {
        return nullptr;
    }
    void* nativeResource(NativeResource) override { return nullptr; }
    void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) override { return nullptr; }
};

}  // namespace

class RasterBufferIntegrationPlugin : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3" FILE
                      "raster_buffer_integration.json")

public:
    QtWaylandClient::QWaylandClientBufferIntegration* create(const QString&, const QStringList&) override
    {
        return new RasterBufferIntegration;
    }
};

}  // namespace tolvex

#include "raster_buffer_integration.moc"
