#pragma once

#include "platform/ColorPanel.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <vector>

// The controls, menu and file dialogs of the screen designer, named by role and
// kind, placed in client-area pixels.
struct DesignerFormUi {
    QFrame* MenuRule = nullptr;
    // The screen's frame grows with the window; the picture shows what fits of the screen,
    // and the bars scroll a screen that does not fit.
    QFrame* ScreenFrame = nullptr;
    Picture* ScreenImage = nullptr;
    QScrollBar* ScreenAcrossBar = nullptr;
    QScrollBar* ScreenDownBar = nullptr;

    QGroupBox* ColorsGroupBox = nullptr;
    ColorPanel* ChrColorPanel = nullptr;
    ColorPanel* BackColorPanel = nullptr;

    QGroupBox* KeyGroupBox = nullptr;
    QLabel* KeysLabel = nullptr;
    QFrame* KeySetFrame = nullptr;
    Picture* KeySetImage = nullptr;
    QToolButton* PreviousKeySetButton = nullptr;
    QToolButton* NextKeySetButton = nullptr;

    QGroupBox* ScreenGroupBox = nullptr;
    QLabel* CurrentCharLabel = nullptr;
    QFrame* CurrentCharFrame = nullptr;
    Picture* CurrentCharImage = nullptr;
    QToolButton* ClearWithSpacesButton = nullptr;
    QToolButton* ClearWithZerosButton = nullptr;

    QGroupBox* MouseButtonsGroupBox = nullptr;
    QLabel* LeftButtonLabel = nullptr;
    QLabel* RightButtonLabel = nullptr;
    QFrame* LeftCharFrame = nullptr;
    Picture* LeftCharImage = nullptr;
    QFrame* RightCharFrame = nullptr;
    Picture* RightCharImage = nullptr;

    QStatusBar* StatusBar = nullptr;
    // Position, character code, colour code of the cell under the mouse.
    std::array<QLabel*, 3> StatusPanels{};

    QMenu* FileMenu = nullptr;
    QAction* OpenAction = nullptr;
    QMenu* OpenRecentMenu = nullptr;
    QAction* ImportImageAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* SaveProjectAction = nullptr;
    QAction* CloseProjectAction = nullptr;
    QAction* ImportPrgAction = nullptr;
    QAction* ExportPrgAction = nullptr;
    QAction* ExportRunnableAction = nullptr;
    QAction* ExportAssemblerAction = nullptr;
    QAction* ExportCSourceAction = nullptr;
    QAction* RunInEmulatorAction = nullptr;
    QAction* EmulatorCommandAction = nullptr;
    QAction* ExportPngAction = nullptr;
    QAction* ExportPngWithBorderAction = nullptr;
    QAction* ExportAllScreensAction = nullptr;
    QAction* ExportSlideshowAction = nullptr;
    QAction* ExportMapAction = nullptr;
    QAction* ExportTiledAction = nullptr;
    QAction* ExportBasicAction = nullptr;
    QAction* ExportSeqAction = nullptr;
    QAction* ExportDiskAction = nullptr;
    QAction* CloseAction = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* ChooseCharactersAction = nullptr;
    QAction* CutAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* PasteAction = nullptr;
    QAction* DeleteAction = nullptr;
    QAction* SelectAllAction = nullptr;
    // How a pasted region is stamped.
    QMenu* BrushMenu = nullptr;
    QAction* FlipBrushXAction = nullptr;
    QAction* FlipBrushYAction = nullptr;
    QAction* CharactersOnlyAction = nullptr;
    QAction* ColorsOnlyAction = nullptr;
    QAction* TransparentSpacesAction = nullptr;
    // The project's screens, and how the current one is shown.
    QMenu* ScreenMenu = nullptr;
    QAction* NewScreenAction = nullptr;
    QAction* DuplicateScreenAction = nullptr;
    QAction* RenameScreenAction = nullptr;
    QAction* ScreenSetAction = nullptr;
    QAction* DeleteScreenAction = nullptr;
    QAction* NextScreenAction = nullptr;
    QAction* PreviousScreenAction = nullptr;
    QAction* ResizeScreenAction = nullptr;
    QAction* OptimiseCharactersAction = nullptr;
    QAction* ZoomInAction = nullptr;
    QAction* ZoomOutAction = nullptr;
    QAction* DefaultZoomAction = nullptr;
    QAction* CellGridAction = nullptr;
    // What the mouse and the keys do on the screen picture, one item and one tool-bar
    // button a registered tool, in its order; one is checked.
    QMenu* ToolsMenu = nullptr;
    std::vector<QAction*> ToolActions;
    // Along the right edge: the tools, then how the next placed cell is coloured.
    QToolBar* ToolBar = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* AboutAction = nullptr;

    void SetUpUi(QMainWindow* window);
    // Puts `items` at the tool bar's end, each with its picture and a tip naming its menu
    // item and key.
    void AddToToolBar(const QMenu* menu, const std::vector<QAction*>& items);
};
