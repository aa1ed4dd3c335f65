// The whole program, ending as soon as its main window has been painted once.
#include "app/application.h"

int main(int argc, char* argv[]) { return tolvex::RunApplication(argc, argv, tolvex::StartupProbe::QuitOnceShown); }
