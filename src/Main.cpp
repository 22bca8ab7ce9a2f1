/*
 * Holds the state that the editor's windows share and runs the main window from construction to
 * closing. The constructor wires the commands, and the first showing resets the state to an empty,
 * untitled set and draws it. UpdateCaption shows whether the set is saved and also passes each
 * such change on to recovery. Closing asks about the set and the designer's screen separately, and
 * ends recovery only when both may go.
 */
#include "Main.h"

#include "Color.h"
#include "Designer.h"
#include "Options.h"
#include "Preview.h"
#include "forms/FormStyle.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QCloseEvent>

charset::Bytes CharSet{};
charset::Rows EditChar{};
int CurrentIndex = 0;
QString DocName;
QString DocPath;
// Covers the character set alone; the designer's screen has its own flag, Designer.ScreenSaved.
bool Saved = true;
int DrawMode = 0;
bool ShowGrid = false;
QString ExportAddress;
// Works both ways: the caller puts in the index the picker opens on and reads back the choice, or
// -1 after a cancel.
int PickedColorIndex = 0;
TColor PickedColor = clBlack;

TMainForm* MainForm = nullptr;

namespace {

const QString CaptionPrefix = "Mosaikon V2.0 - ";

}  // namespace

TMainForm::TMainForm()
{
    // The connects below need the actions, buttons and panels to exist, so this comes first.
    SetUpUi(this);
    setAcceptDrops(true);
    connect(Exit, &QAction::triggered, this, &TMainForm::ExitClick);
    connect(About1, &QAction::triggered, this, &TMainForm::About1Click);
    connect(Options1, &QAction::triggered, this, &TMainForm::Options1Click);
    connect(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMainForm::Button2Click);
    connect(InkColorPanel, &ColorPanel::clicked, this, &TMainForm::InkColorPanelClick);
    connect(BackColorPanel, &ColorPanel::clicked, this, &TMainForm::BackColorPanelClick);
    ConnectEditing();
    ConnectFiles();
    ConnectRecent();
    ConnectExports();
    ConnectRecovery();
    ConnectPictures();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar shows the window again; only the first showing
    // starts the editor.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    formstyle::CenterOnScreen(this);
    FormShow();
}

// The order matters: Saved and DocName are set before UpdateCaption reads them, and the swatches
// are filled before the sheet is drawn, because it takes its colours from their pixels.
void TMainForm::FormShow()
{
    EditChar.fill(0);
    CharSet.fill(0);
    DocName = "Untitled";
    DocPath.clear();
    Saved = true;
    CurrentIndex = 0;
    ExportAddress = "2000";
    UpdateSwatches();
    UpdateCaption();
    DrawCurrentChar();
    DrawCharSet();
}

// The opposite of the copy in DrawCurrentChar. An edit made in EditChar has to be stored here
// before that method runs, or the old rows from CharSet overwrite it.
void TMainForm::StoreEditChar()
{
    std::copy(EditChar.begin(), EditChar.end(), CharSet.begin() + charset::RowsPerChar * CurrentIndex);
}

void TMainForm::UpdateSwatches()
{
    InkImage->canvas().Fill(InkColorPanel->Color());
    BackImage->canvas().Fill(BackColorPanel->Color());
}

void TMainForm::UpdateCaption()
{
    // An unsaved new set reads "Mosaikon V2.0 - Untitled *".
    setWindowTitle(CaptionPrefix + DocName + (Saved ? "" : " *"));
    KeepForRecovery();
}

// Returns true when the window may close. Refusing the first question ends it there, so the one
// about the screen comes only when the set is saved or given up.
bool TMainForm::FormClose()
{
    if (!Saved && !CurrentDialogs().Confirm(this, "Current work is not saved. Do you realy want to quit?"))
        return false;
    return Designer.ScreenSaved ||
        CurrentDialogs().Confirm(this, "The screen is not saved. Do you really want to quit?");
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    // The user chose to leave what is unsaved, so nothing is left to recover.
    EndRecovery();
    event->accept();
}

void TMainForm::ExitClick() { close(); }

QString AboutText(const QString& title, const QString& summary)
{
    return title + "\r\n\r\n" + summary + "\r\n\r\nCoded by: the Mosaikon developers\r\n\r\n" +
        "Free software under the MIT licence.";
}

void TMainForm::About1Click()
{
    CurrentDialogs().Inform(
        this,
        AboutText("Mosaikon V2.0",
                  "An editor for hi-res character sets and text screens of the Commodore 16 and Plus/4."));
}

void TMainForm::Options1Click() { ShowModal(OptionsForm); }

void TMainForm::Button1Click() { ShowModal(TiledForm); }

void TMainForm::Button2Click() { ShowModal(DesignerForm); }
