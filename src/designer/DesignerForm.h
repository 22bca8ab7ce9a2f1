#pragma once

#include "commands/CommandContext.h"
#include "core/formats/ScreenFile.h"
#include "designer/DesignerFormUi.h"
#include "designer/DesignerModeUi.h"
#include "document/PlacingState.h"

#include <QMainWindow>

#include <cstdint>
#include <vector>

class ProjectDocument;
class ViewState;
class ScreenView;
class TChooserForm;
class Viewport;

namespace tools {
class ToolBox;
}

// The screen designer: lays out the editor's text screens and maps, of any size, from
// the current set in the machine's colours, and saves, opens and exports them. It holds
// the layout, the menus and the wiring; the screen picture is a ScreenView, and what the
// mouse and the keys do on it is the chosen tool's.
class TDesignerForm : public QMainWindow {
    Q_OBJECT
public:
    TDesignerForm(ProjectDocument& project, ViewState& viewState, QWidget* parent);

    // What the tools place, which lives as long as the designer.
    PlacingState& Placing() { return placing_; }
    // Its Help menu, which the main window gives the items of the help windows it owns.
    QMenu* HelpMenu() const { return ui_.HelpMenu; }

    // Shows the designer beside the main window the first time, and brings it to the
    // front; both windows take input while it is open.
    void ShowBeside();
    // Reads a screen file over the screen, as Open does once a file is chosen.
    // False when it could not be read, which the error box has said.
    bool OpenScreenFile(const QString& path);
    // Ends the tool's gesture under way, so that its work is a state of the history.
    void InterruptTool();
    // The cell the pointer entered last, which keys and the middle button act on.
    screen::Cell HoveredCell() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the window shows beside the screen (DesignerForm).
    void ShowTitle();
    void ShowTools();

    // The key set, the colours, clearing, the chooser, undo and redo (DesignerInput).
    void ConnectInput();
    void ChooseCharacters();
    void ChrColorPanelClick();
    void BackColorPanelClick();
    void ClearScreen(std::uint8_t fill);

    // The display mode and its colours (DesignerModes).
    void ConnectModes();
    void ChooseMode(screen::DisplayMode mode);
    void PickDisplayColor(QAction* item, std::uint8_t screen::DisplaySettings::*color);
    void ShowModes();
    void ShowCharColor();

    // Zoom, the cell grid and Resize (DesignerView).
    void ConnectView();
    void ShowZoom(int zoom);
    void ResizeScreen();
    void OptimiseCharacters();

    // The File menu's commands (DesignerFiles).
    void ConnectFiles();

    ProjectDocument& project_;
    ViewState& viewState_;
    PlacingState placing_;
    DesignerFormUi ui_;
    DesignerModeUi modeUi_;
    tools::ToolBox* tools_;
    Viewport* viewport_;
    // The commands of the menus end the tool's gesture under way.
    CommandContext commands_;
    ScreenView* view_;
    bool shownOnce_ = false;
    // Made at its first use, so that opening the designer does not pay for it.
    TChooserForm* chooser_ = nullptr;
};
