/*
 * Builds the main window, wires its parts together and decides when it may close. The constructor
 * makes the controls first and then what depends on them, since each step uses pointers that
 * earlier ones set. The designer, the options and the preview are made on first request and kept
 * for later ones. Closing goes through one chain of questions, and the recovery ends only after
 * the user has agreed to leave what is unsaved. Dropped files are passed on to OpenDocuments.
 */
#include "main/MainForm.h"

#include "commands/ArrivingFiles.h"
#include "commands/PaletteMenu.h"
#include "designer/DesignerForm.h"
#include "dialogs/HelpWindows.h"
#include "dialogs/OptionsForm.h"
#include "dialogs/TiledForm.h"
#include "document/ProjectDocument.h"
#include "main/ZoomedCharacter.h"
#include "platform/Dialogs.h"
#include "platform/DroppedFiles.h"
#include "platform/FormStyle.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QTimer>

// The functions that end gestures are made before zoomed_ and designer_ point to anything; they
// capture the form and read the pointers when a command runs. No command may therefore run before
// zoomed_ is set below. viewState_ is declared ahead of the contexts and recovery_, which take it.
TMainForm::TMainForm(ProjectDocument& project)
    : project_(project),
      viewState_(project), setCommands_{project, viewState_, this, [this] { zoomed_->FinishStroke(); }},
      commands_{project, viewState_, this,
                [this] {
                    zoomed_->FinishStroke();
                    if (designer_)
                        designer_->InterruptTool();
                }},
      recovery_(project, viewState_, this)
{
    ui_.SetUpUi(this);
    viewState_.SetPalette(palettemenu::RememberedPalette());
    zoomed_ = new ZoomedCharacter(project_, viewState_, ui_.ZoomedImage);
    setAcceptDrops(true);
    connect(ui_.ExitAction, &QAction::triggered, this, &TMainForm::close);
    connect(ui_.AboutAction, &QAction::triggered, this, &TMainForm::ShowAbout);
    connect(ui_.OptionsAction, &QAction::triggered, this, &TMainForm::ShowOptions);
    connect(ui_.PreviewButton, &QPushButton::clicked, this, &TMainForm::ShowPreview);
    connect(ui_.DesignerButton, &QPushButton::clicked, this, &TMainForm::ShowDesigner);
    // The list of keys builds the designer, whose keys it lists too.
    help_ = new HelpWindows(this, [this] {
        return ShortcutsForm::Windows{{"Main window", this}, {"Screen designer", &Designer()}};
    });
    help_->AddTo(this, ui_.HelpMenu);
    ConnectDrawing();
    ConnectEditing();
    ConnectMulticolour();
    // Inserted before Help once the View menu is there, so the bar reads File, Edit, Image, View,
    // Project, Help. ConnectFiles needs these actions and so comes after.
    projectUi_.SetUpUi(this, ui_.HelpMenu->menuAction());
    ConnectFiles();
    recovery_.KeepWindows(
        {[this] {
             // designer_ is read directly, since Designer() would build the window merely to
             // report that it is not shown.
             const bool shown = designer_ && designer_->isVisible();
             return recovery::WindowWork{shown, std::uint8_t(designer_ ? designer_->Placing().CharColor() : 0)};
         },
         [this](const recovery::WindowWork& windows) {
             // A crash with the designer open brings it back as it was.
             if (!windows.DesignerShown)
                 return;
             Designer().Placing().SetCharColor(windows.CharColor);
             ShowDesigner();
         }});
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar shows the window again; only the first showing
    // places it.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    formstyle::CenterOnScreen(this);
}

TDesignerForm& TMainForm::Designer()
{
    if (!designer_) {
        designer_ = new TDesignerForm(project_, viewState_, this);
        // Needs help_, which the constructor makes before it connects the menus or sets up the
        // recovery.
        help_->AddTo(designer_, designer_->HelpMenu());
    }
    return *designer_;
}

void TMainForm::ShowAbout()
{
    CurrentDialogs().Inform(
        this,
        formstyle::AboutText(MainFormUi::ProgramTitle,
                             "An editor for hi-res character sets and text screens of the Commodore 16 and Plus/4."));
}

TOptionsForm& TMainForm::Options()
{
    if (!options_)
        options_ = new TOptionsForm(project_, viewState_, this);
    return *options_;
}

TTiledForm& TMainForm::Preview()
{
    if (!preview_)
        preview_ = new TTiledForm(viewState_, this);
    return *preview_;
}

void TMainForm::ShowOptions() { Options().exec(); }

void TMainForm::ShowPreview() { Preview().exec(); }

void TMainForm::ShowDesigner() { Designer().ShowBeside(); }

// True lets the window close. At most two questions come: one for the sets, then one for the
// project's screens or, without a project, for the single loose screen. With unchanged sets and a
// changed screen only the second appears; a No to the first ends the matter at once.
bool TMainForm::FormClose()
{
    // Every set of the project counts, not only the one on show.
    if (project_.SetsModified() &&
        !CurrentDialogs().Confirm(this, "Current work is not saved. Do you realy want to quit?"))
        return false;
    if (project_.HasProject())
        return !project_.ScreensModified() ||
            CurrentDialogs().Confirm(this, "The project's screens are not saved. Do you really want to quit?");
    return !project_.Screen().IsModified() ||
        CurrentDialogs().Confirm(this, "The screen is not saved. Do you really want to quit?");
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Exit in the File menu calls close(), so it arrives here too. Ignoring the event keeps the
    // window open.
    if (!FormClose()) {
        event->ignore();
        return;
    }
    // The user chose to leave what is unsaved, so nothing is left to recover.
    recovery_.End();
    event->accept();
}

void TMainForm::OfferRecovery() { recovery_.Offer(); }

void TMainForm::OpenDocuments(const QStringList& paths)
{
    if (arrivingfiles::Open(setCommands_, commands_, paths))
        Designer().ShowBeside();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Unless the drag is accepted here, Qt sends no drop event, so a drag without files is refused
    // on entry.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // The paths are taken out now and copied into the timer's function, since the drag's data may
    // be gone when that runs.
    const QStringList paths = DroppedFiles(event->mimeData());
    event->acceptProposedAction();
    // The questions and error boxes come once the drag has ended, so the program the
    // files came from is not left waiting for them.
    QTimer::singleShot(0, this, [this, paths] { OpenDocuments(paths); });
}
