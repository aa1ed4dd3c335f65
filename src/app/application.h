// The program's run: application, title, services, main window and message loop.
#pragma once

namespace tolvex {

enum class StartupProbe { No, QuitOnceShown };

// The application-wide settings made at start-up: names, icon, quitting only with
// the main window, the decimal separator and the tool windows.
void SetUpApplication();

// Runs the program; with QuitOnceShown the loop ends as soon as the main window has
// been painted once (start-up measurements).
int RunApplication(int& argc, char** argv, StartupProbe probe = StartupProbe::No);

}  // namespace tolvex
