// The yardstick of the start-up figures: a Qt program that shows a main window with a
// one-item File menu and quits once it is painted. Any window that shows text pays for
// Qt's font list, so the yardstick shows text too.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint quit;
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.show();
    return QApplication::exec();
}
