// The reference for start-up figures: a bare Qt window with a menu and eight
// fields, built the way the program builds its windows, ending once painted.
#include "first_paint_probe.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ventana"));
    for (const char* title : {"&Archivo", "Unidades", "Ayuda"}) {
        QMenu* m = window.menuBar()->addMenu(QString::fromUtf8(title));
        for (int i = 0; i < 10; ++i) m->addAction(QStringLiteral("Orden %1").arg(i));
    }
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QStringLiteral("Unidad %1").arg(i + 1), central);
        auto* edit = new QLineEdit(QStringLiteral("0"), central);
        label->setBuddy(edit);
        grid->addWidget(label, i % 4, 2 * (i / 4));
        grid->addWidget(edit, i % 4, 2 * (i / 4) + 1);
    }
    window.setCentralWidget(central);
    new tolvex::bench::FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
