// The currency window, from its menu command in the main window until the web
// windows' helper says its window has been painted: the helper started with its
// libraries, the window painted with its tool bar; the web engine itself starts
// right after that paint and is not counted. Each opening starts a fresh helper; the first of a run
// also finds the helper's libraries cold in the page cache.
// Run: ./build/bench/web_window_open [openings]   (on the platform in force; the
// helper runs as root only with QTWEBENGINE_DISABLE_SANDBOX, which it sets itself)
#include "app/Unidadpresentacion.h"
#include "app/application.h"
#include "app/web_helper.h"
#include "core/tool_registry.h"
#include "core/services.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from the menu choice to the helper's first paint; -1 if the
// helper never showed its window.
double openOnce(tolvex::TFormPrincipal& main)
{
    QAction* command = main.findChild<QAction*>(QStringLiteral("Conversoronline1"));
    double ms = -1;
    QElapsedTimer clock;
    QTimer::singleShot(0, &main, [&] {
        auto* standIn = qobject_cast<tolvex::WebHelperWindow*>(QApplication::activeModalWidget());
        if (!standIn) return;
        QObject::connect(standIn, &tolvex::WebHelperWindow::helperShown, standIn, [&, standIn] {
            ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            standIn->close();
        });
        // A helper that never shows its window ends the measurement after a while.
        QTimer::singleShot(60000, standIn, &QWidget::close);
    });
    clock.start();
    command->trigger();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tolvex::installQtServices();
    tolvex::SetUpApplication();
    tolvex::SetWebHelperFile(QStringLiteral(TOLVEX_WEB_HELPER_FILE));
    tolvex::SetWebAddresses({QStringLiteral("about:blank"), QStringLiteral("about:blank")});
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;

    tolvex::TFormPrincipal main;
    main.show();
    std::vector<double> later;
    for (int i = 0; i < openings; ++i) {
        const double ms = openOnce(main);
        if (ms < 0) {
            std::fprintf(stderr, "the helper's window never showed\n");
            return 1;
        }
        if (i == 0) std::printf("currency window, first opening: %.1f ms\n", ms);
        else later.push_back(ms);
    }
    if (!later.empty()) {
        std::sort(later.begin(), later.end());
        std::printf("currency window, later openings: median %.1f ms (%zu)\n", later[later.size() / 2], later.size());
    }
    return 0;
}
