/*
 * Connects the designer window's controls to their handlers and redraws its pictures each time the
 * program shows it. The screen and the tool state sit in the global Designer, outside the window,
 * and FormShow rebuilds the view from them. The glyphs come from the main window's set, so that
 * window must exist before this one is shown.
 */
#include "Designer.h"

#include "Main.h"
#include "forms/FormStyle.h"
#include "platform/Dialogs.h"

#include <QShowEvent>

DesignerModel Designer;
TDesignerForm* DesignerForm = nullptr;

// Qt::Window keeps it a window of its own, although the main window is its parent and deletes it.
TDesignerForm::TDesignerForm(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    SetUpUi(this);
    setAcceptDrops(true);
    ConnectHandlers();
}

void TDesignerForm::ConnectHandlers()
{
    connect(ScreenImage, &Picture::mouseMove, this, &TDesignerForm::ScreenImageMouseMove);
    // The handler gets no position: ScreenImageMouseMove keeps the cell under the pointer in
    // Designer.CursorX and CursorY.
    connect(ScreenImage, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int, int) { ScreenImageMouseDown(button); });
    // The strip is one row of eight characters, so x alone tells which was pressed.
    connect(KeySetImage, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int x, int) { KeySetImageMouseDown(button, x); });
    connect(LeftSpeedButton, &QToolButton::clicked, this, &TDesignerForm::LeftSpeedButtonClick);
    connect(RightSpeedButton, &QToolButton::clicked, this, &TDesignerForm::RightSpeedButtonClick);
    connect(ChrColorPanel, &ColorPanel::clicked, this, &TDesignerForm::ChrColorPanelClick);
    connect(BackColorPanel, &ColorPanel::clicked, this, &TDesignerForm::BackColorPanelClick);
    connect(ClearScreenSpeedButton, &QToolButton::clicked, this, &TDesignerForm::ClearScreenSpeedButtonClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TDesignerForm::SpeedButton1Click);
    connect(Open1, &QAction::triggered, this, &TDesignerForm::Open1Click);
    connect(Save1, &QAction::triggered, this, &TDesignerForm::Save1Click);
    connect(Exportasprg1, &QAction::triggered, this, &TDesignerForm::Exportasprg1Click);
    connect(Importprg1, &QAction::triggered, this, &TDesignerForm::Importprg1Click);
    connect(Exportasrunnableprg1, &QAction::triggered, this, &TDesignerForm::Exportasrunnableprg1Click);
    connect(Exportasassemblersource1, &QAction::triggered, this, &TDesignerForm::Exportasassemblersource1Click);
    connect(Runinemulator1, &QAction::triggered, this, &TDesignerForm::Runinemulator1Click);
    connect(Emulatorcommand1, &QAction::triggered, this, &TDesignerForm::Emulatorcommand1Click);
    connect(ImportImage1, &QAction::triggered, this, &TDesignerForm::ImportImage1Click);
    connect(ExportasPng1, &QAction::triggered, this, &TDesignerForm::ExportasPng1Click);
    connect(Close1, &QAction::triggered, this, &TDesignerForm::Close1Click);
    connect(About1, &QAction::triggered, this, &TDesignerForm::About1Click);
    connect(ChooseCharacters1, &QAction::triggered, this, &TDesignerForm::ChooseCharacters1Click);
    ConnectEditing();
}

void TDesignerForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar shows the window too, but redraws nothing.
    if (event->spontaneous())
        return;
    // Only the first showing centres the window; later ones leave it where the user put it.
    if (!shownOnce_) {
        shownOnce_ = true;
        formstyle::CenterOnScreen(this);
    }
    FormShow();
}

void TDesignerForm::FormShow()
{
    // RedrawScreen empties the cell cache first. The cache compares only code and ink, so after an
    // edit of the set it would otherwise repaint an old glyph.
    RedrawScreen();
    ShowKeySet(Designer.KeySet);
    ShowLeftChar(Designer.LeftChar);
    ShowRightChar(Designer.RightChar);
}

void TDesignerForm::Close1Click() { close(); }

void TDesignerForm::About1Click()
{
    CurrentDialogs().Inform(
        this, AboutText("Screen Designer V1.0", "Lays out 40x25 text screens from the set of Mosaikon V2.0."));
}
