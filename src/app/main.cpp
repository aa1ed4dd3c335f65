// Program entry.
#include "application.h"

// Passes the command line to RunApplication and returns its result as the exit status.
int main(int argc, char* argv[]) { return tolvex::RunApplication(argc, argv); }
