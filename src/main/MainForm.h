#pragma once

#include "commands/CommandContext.h"
#include "core/machine/TColor.h"
#include "document/ViewState.h"
#include "main/MainFormUi.h"
#include "main/MainProjectUi.h"
#include "main/MainViewUi.h"
#include "main/WorkRecovery.h"
#include "platform/Dialogs.h"

#include <QMainWindow>

#include <cstdint>
#include <optional>
#include <vector>

class HelpWindows;
class ProjectDocument;
class TDesignerForm;
class TOptionsForm;
class TTiledForm;
class ZoomedCharacter;

// The main window: the sheet of all 256 characters, the zoomed view of the selected
// one, the two colours they are drawn in, and the menu of every command on the set. It
// shows the editor's set and sends its commands to it; the designer, the options and
// the preview are built the first time they are opened.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(ProjectDocument& project);

    // What the windows show of the documents that no file keeps, which lives as long as
    // the main window.
    ViewState& View() { return viewState_; }

    // Files from the command line or dropped on the window: a .scr opens in the
    // designer, which is then shown, anything else as a set.
    void OpenDocuments(const QStringList& paths);
    // At start: offers the work of an editor that did not close, if there is one.
    void OfferRecovery();
    // The screen designer, the options and the tiled preview, each built the first
    // time it is asked for.
    TDesignerForm& Designer();
    TOptionsForm& Options();
    TTiledForm& Preview();
    // Redraw the sheet from the set, as every change does.
    void DrawCharSet();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The sheet, the title and the colours they are drawn in (MainDrawing).
    void ConnectDrawing();
    void DrawCharacters(const std::vector<int>& characters);
    void ShowSelection(int character);
    void UpdateCaption();
    std::optional<TColor> PickColor();
    void PickPanelColor(ColorPanel* panel);

    // The selection and whole-character commands (MainEditing).
    void ConnectEditing();
    void ChrsetImageMouseDown(Qt::MouseButton button, int x, int y);
    void CopyCharacter();
    void PasteCharacter();
    void ReplaceSelected(const QString& name, const charset::Rows& rows);
    void TransformSelected(const QString& name, charset::Rows (*rule)(const charset::Rows&));

    // The multicolour view's menu (MainMulticolour).
    void ConnectMulticolour();
    void PickMulticolour(int which);
    void ShowMulticolourView();

    // The File menu's commands on the set, its Open recent and the Project menu
    // (MainFiles).
    void ConnectFiles();

    // The other windows and quitting (MainForm).
    void ShowAbout();
    void ShowOptions();
    void ShowPreview();
    void ShowDesigner();
    bool FormClose();

    ProjectDocument& project_;
    ViewState viewState_;
    // The set's commands end the stroke under way on the zoomed view; those of the
    // project and its screens end the designer's gesture too.
    CommandContext setCommands_;
    CommandContext commands_;
    MainFormUi ui_;
    MainViewUi viewUi_;
    MainProjectUi projectUi_;
    WorkRecovery recovery_;
    TOptionsForm* options_ = nullptr;
    TTiledForm* preview_ = nullptr;
    TDesignerForm* designer_ = nullptr;
    HelpWindows* help_ = nullptr;
    ZoomedCharacter* zoomed_ = nullptr;
    TColor lastAcceptedColor_ = clBlack;
    bool shownOnce_ = false;
};
