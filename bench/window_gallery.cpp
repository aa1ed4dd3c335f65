// Renders every tool window, as it opens from its menu command, into a PNG file
// of its own: a quick way to look at all the windows at once.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/window_gallery <folder> [keys]
// With keys, each window gets them typed into its focused field before it is
// drawn, so that its other fields show converted numbers.
#include "app/Unidadpresentacion.h"
#include "core/services.h"
#include "core/widgets.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tolvex::installQtServices();
    tolvex::ApplyDesignLook();
    tolvex::ReadDecimalSeparatorFromLocale();
    tolvex::RegisterAllTools();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QString keys = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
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
                for (QChar c : keys) {
                    QWidget* field = QApplication::focusWidget();
                    if (!field) break;
                    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
                    QApplication::sendEvent(field, &press);
                    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
                    QApplication::sendEvent(field, &release);
                }
                QApplication::processEvents();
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
