// The yardstick of the start-up figures: a Qt program that shows a bare main window made
// as the editor's is, with the editor's client size, its font and a one-item File menu,
// and quits once it is painted. What the editor pays beyond it is then the editor's own.
#include "QuitOnFirstPaint.h"
#include "platform/FormStyle.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The client area of the editor's main window, under its menu bar.
constexpr int EditorClientWidth = 428;
constexpr int EditorClientHeight = 292;

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QuitOnFirstPaint quit;
    formstyle::UseProgramFont();
    QMainWindow window;
    formstyle::SetUpMainWindow(&window, EditorClientWidth, EditorClientHeight);
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.show();
    return QApplication::exec();
}
