// The whole program, ending as soon as its main window has been painted once.
#include "app/application.h"
#include "first_paint_probe.h"

int main(int argc, char* argv[])
{
    return tolvex::RunApplication(argc, argv, [](QWidget* window) { new tolvex::bench::FirstPaintProbe(window); });
}
