#include "Application.h"

#include "Color.h"
#include "Designer.h"
#include "Main.h"
#include "Options.h"
#include "Preview.h"

#include <QApplication>
#include <QIcon>

void CreateForms()
{
    MainForm = new TMainForm;
    OptionsForm = new TOptionsForm(MainForm);
    TiledForm = new TTiledForm(MainForm);
    DesignerForm = new TDesignerForm(MainForm);
    ColorForm = new TColorForm(DesignerForm);
}

void DestroyForms()
{
    // The other four are children of the main window.
    delete MainForm;
    MainForm = nullptr;
    OptionsForm = nullptr;
    TiledForm = nullptr;
    DesignerForm = nullptr;
    ColorForm = nullptr;
}

void StartEditor()
{
    QApplication::setApplicationName("mosaikon");
    QApplication::setWindowIcon(QIcon(":/mosaikon.png"));
    CreateForms();
    MainForm->show();
}
