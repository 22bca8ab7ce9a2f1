#include "Application.h"
#include "Main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("mosaikon");
    QApplication::setWindowIcon(QIcon(":/mosaikon.png"));
    CreateForms();
    MainForm->show();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
