// Entry of a desktop test program that builds its windows itself: the application
// set up as the program sets it up (window system, services, look), with no main
// window of its own and none of the message-box machinery of the message flows.
#include "app/application.h"
#include "app/window_system.h"
#include "core/services.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    tolvex::PrepareWindowSystem();
    QApplication app(argc, argv);
    tolvex::installQtServices();
    tolvex::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
