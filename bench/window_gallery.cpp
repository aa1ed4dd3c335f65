// Renders every tool window, as it opens from its menu command, into a PNG file
// of its own: a quick way to look at all the windows at once.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/window_gallery <folder>
#include "app/Unidadpresentacion.h"
#include "core/services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tolvex::installQtServices();
    tolvex::ReadDecimalSeparatorFromLocale();
    tolvex::RegisterAllTools();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    tolvex::TFormPrincipal main;
    main.show();
    QApplication::processEvents();
    main.grab().save(folder.filePath(QStringLiteral("TFormPrincipal.png")));
    for (const QString& command : tolvex::ToolCommandNames()) {
        QAction* action = main.findChild<QAction*>(command);
        if (!action || !action->isEnabled()) continue;
        // The currency window is drawn by the web windows' helper, another process.
        if (command == QLatin1String("Conversoronline1")) continue;
        QTimer::singleShot(50, [&] {
            if (QWidget* tool = QApplication::activeModalWidget()) {
                const QString file = folder.filePath(command + QStringLiteral(".png"));
                tool->grab().save(file);
                std::printf("%s %dx%d\n", qPrintable(file), tool->width(), tool->height());
                tool->close();
            }
        });
        action->trigger();
    }
    return 0;
}
