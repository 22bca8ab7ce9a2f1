// The editor's own start, step for step as the program makes it, ending once the
// main window is painted: what the start-up figures measure of Mosaikon.
#include "Application.h"
#include "QuitOnFirstPaint.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint quit;
    StartEditor();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
