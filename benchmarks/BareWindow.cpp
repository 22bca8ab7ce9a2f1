// The yardstick of the start-up figures: a Qt program that shows one empty main
// window and quits once it is painted.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint quit;
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
