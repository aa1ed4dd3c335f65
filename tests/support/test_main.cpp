// Test entry: a QApplication on the offscreen platform (no display needed) with
// the recorders installed in place of the outside world.
#include "test_support.h"

#include "core/widgets.h"

#include <QApplication>

namespace {
// The offscreen platform cannot raise windows or honour size hints, and says so each time.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    qt_message_output(type, context, message);
}
}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tolvex::installQtServices();
    // The windows are tested with the font and look the program gives them.
    tolvex::ApplyDesignLook();
    auto& r = tolvex::test::recorders();
    tolvex::Services& s = tolvex::services();
    s.messages = &r.messages;
    s.clipboard = &r.clipboard;
    s.shell = &r.shell;
    s.files = &r.files;
    s.saveDialog = &r.saveDialog;
    s.screen = &r.screen;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
