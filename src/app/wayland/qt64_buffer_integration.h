// The two classes through which Qt 6.4's Wayland client loads a buffer
// integration plugin, declared here as that release's libQt6WaylandClient
// exports them (Debian ships no private headers of the library). The layout is
// that of 6.4 alone: the plugin that uses it is built only against 6.4, and the
// program asks for it only when running on the 6.4 it was built against
// (window_system.cpp).
//
// Both declarations follow the library's own symbols: each class has a
// virtual table and no data of its own, the integration's slots are, in order,
// the destructors, initialize, isValid, supportsThreadedOpenGL,
// supportsWindowDecoration, createEglWindow, createPlatformOpenGLContext,
// nativeResource and nativeResourceForContext; the plugin's is QObject's with
// create() last. The meta-object of the plugin class is the library's: it is
// declared by hand, not generated, so that only one definition exists.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QWindow;
class QPlatformOpenGLContext;
class QSurfaceFormat;

namespace QtWaylandClient {

class QWaylandWindow;
class QWaylandDisplay;

class Q_DECL_IMPORT QWaylandClientBufferIntegration
{
public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay* display) = 0;
    virtual bool isValid() const { return true; }
    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }
    virtual QWaylandWindow* createEglWindow(QWindow* window) = 0;
    virtual QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& format,
                                                                QPlatformOpenGLContext* share) const = 0;

    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void* nativeResource(NativeResource) { return nullptr; }
    virtual void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) { return nullptr; }
};

class Q_DECL_IMPORT QWaylandClientBufferIntegrationPlugin : public QObject
{
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject* metaObject() const override;
    void* qt_metacast(const char* name) override;
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

    explicit QWaylandClientBufferIntegrationPlugin(QObject* parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;

    virtual QWaylandClientBufferIntegration* create(const QString& key, const QStringList& parameters) = 0;
};

}  // namespace QtWaylandClient
QT_END_NAMESPACE
