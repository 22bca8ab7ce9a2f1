/*
 * Holds pointers to the main window's controls, menus and actions, which SetUpUi creates and the
 * form's code then reads. The struct deletes none of them, so their lifetime is left to their Qt
 * parents. Until SetUpUi has run every pointer is null, so it must come before any connection.
 */
#pragma once

#include "platform/ColorPanel.h"
#include "platform/Picture.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// The controls and menu of the main window, named by role and kind, placed in
// client-area pixels.
struct MainFormUi {
    // The program's name and version, in the title and the About box.
    static constexpr char ProgramTitle[] = "Mosaikon V2.0";
    // The zoomed view shows each pixel of the selected character as a block this many
    // pixels a side.
    static constexpr int ZoomedBlock = 16;
    // 8 pixels of 16 make 128. The character's pixel in column 3, row 5 thus covers x 48 to 63 and
    // y 80 to 95.
    static constexpr int ZoomedSide = 8 * ZoomedBlock;

    QFrame* MenuRule = nullptr;
    QLabel* CurrentCharLabel = nullptr;
    QLabel* CharSetLabel = nullptr;
    QLabel* SelectedLabel = nullptr;
    QLabel* EditedLabel = nullptr;
    QToolButton* ClearSpeedButton = nullptr;
    QFrame* ZoomedFrame = nullptr;
    Picture* ZoomedImage = nullptr;
    QFrame* SheetFrame = nullptr;
    Picture* ChrsetImage = nullptr;
    QGroupBox* ColorsGroupBox = nullptr;
    // Both colour panels are children of ColorsGroupBox and start as black ink on a white
    // background.
    ColorPanel* InkColorPanel = nullptr;
    ColorPanel* BackColorPanel = nullptr;
    QPushButton* PreviewButton = nullptr;
    QPushButton* DesignerButton = nullptr;

    QMenu* FileMenu = nullptr;
    QAction* NewAction = nullptr;
    QAction* NewWithStarterFontAction = nullptr;
    QAction* OpenAction = nullptr;
    QMenu* OpenRecentMenu = nullptr;
    QMenu* OpenExampleMenu = nullptr;
    QAction* ImportPrgAction = nullptr;
    QAction* SaveAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* ImportImageAction = nullptr;
    QMenu* ExportMenu = nullptr;
    QAction* ExportPrgAction = nullptr;
    QAction* ExportCSourceAction = nullptr;
    QAction* ExportRunnableAction = nullptr;
    QAction* ExportAssemblerAction = nullptr;
    QAction* RunInEmulatorAction = nullptr;
    QAction* EmulatorCommandAction = nullptr;
    // Declared after the emulator actions but shown in the Export submenu; the order on screen
    // comes from SetUpUi, not from here.
    QAction* ExportPngAction = nullptr;
    QAction* ExitAction = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* PasteAction = nullptr;
    QMenu* ImageMenu = nullptr;
    QAction* InverseAction = nullptr;
    QAction* FlipXAction = nullptr;
    QAction* FlipYAction = nullptr;
    QMenu* ShiftMenu = nullptr;
    QAction* ShiftUpAction = nullptr;
    QAction* ShiftDownAction = nullptr;
    QAction* ShiftLeftAction = nullptr;
    QAction* ShiftRightAction = nullptr;
    QMenu* RotateMenu = nullptr;
    // Disabled together with RotateRightAction while the multicolour view is on.
    QAction* RotateLeftAction = nullptr;
    QAction* RotateRightAction = nullptr;
    QAction* OptionsAction = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* AboutAction = nullptr;

    // To be called once per window: a second call would build another set of controls and menus
    // and point the fields at those.
    void SetUpUi(QMainWindow* window);
};
