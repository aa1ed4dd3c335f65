#include "window_system.h"

#include <QLibraryInfo>
#include <QVersionNumber>

namespace tolvex {

namespace {

constexpr char kNoTitleBars[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

bool& titleBarsSwitchedOff()
{
    static bool switchedOff = false;
    return switchedOff;
}

}  // namespace

void PrepareWindowSystem()
{
    // From 6.5 on, Qt draws its title bars without asking the buffer integration.
    if (QLibraryInfo::version() >= QVersionNumber(6, 5)) return;
    if (qEnvironmentVariableIsSet(kNoTitleBars)) return;
    qputenv(kNoTitleBars, "1");
    titleBarsSwitchedOff() = true;
}

QProcessEnvironment HelperEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (titleBarsSwitchedOff()) environment.remove(QString::fromLatin1(kNoTitleBars));
    return environment;
}

}  // namespace tolvex
