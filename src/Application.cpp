#include "Application.h"

#include "Color.h"
#include "Designer.h"
#include "Main.h"
#include "Options.h"
#include "Preview.h"
#include "forms/FormStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

void CreateForms()
{
    formstyle::UseProgramFont();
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

void StartEditor(const QStringList& files)
{
    QApplication::setApplicationName("mosaikon");
    // Naming the format spares probing every image plugin at start-up.
    QApplication::setWindowIcon(QIcon(QPixmap(":/mosaikon.png", "PNG")));
    CreateForms();
    MainForm->show();
    // The first showing starts the editor state; restored work and then the files come
    // over it.
    QTimer::singleShot(0, MainForm, [files] {
        MainForm->OfferRecovery();
        MainForm->OpenDocuments(files);
    });
}
