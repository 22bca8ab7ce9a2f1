#include "Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartEditor();
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
