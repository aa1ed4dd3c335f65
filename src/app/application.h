// The program's run: application, title, services, main window and message loop.
#pragma once

#include <functional>

class QWidget;

namespace tolvex {

// The application-wide settings made at start-up: names, icon, quitting only with
// the main window, the decimal separator and the tool windows.
void SetUpApplication();

// Runs the program. beforeShow, when given, receives the main window once built and
// before it shows (the start-up measurements watch it).
int RunApplication(int& argc, char** argv, const std::function<void(QWidget*)>& beforeShow = {});

// While the program starts, the font configuration is read on a second thread.
// The first code to measure or draw text calls this first: it returns once the
// configuration is read (at once when it already is, or when nothing reads it).
void WaitForFontConfiguration();

}  // namespace tolvex
