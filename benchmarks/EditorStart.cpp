// The editor's own start, step for step as the program makes it, ending once the
// main window is painted: what the start-up figures measure of Mosaikon.
#include "QuitOnFirstPaint.h"
#include "app/Session.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint quit;
    Session session;
    session.Start();
    return QApplication::exec();
}
