/*
 * Gathers pointers to the main window's controls, menus and menu actions, so that other code can
 * connect and update them by field. They are null until SetUpUi has run, so nothing may use them
 * earlier. Qt parents own the objects; the struct deletes nothing, and its pointers are invalid
 * once the window is destroyed.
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
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* EditedLabel = nullptr;
    // This picture and the next are created hidden.
    Picture* InkImage = nullptr;
    Picture* BackImage = nullptr;
    QToolButton* ClearSpeedButton = nullptr;
    QFrame* Panel1 = nullptr;
    Picture* ZoomedImage = nullptr;
    QFrame* Panel2 = nullptr;
    Picture* ChrsetImage = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    ColorPanel* InkColorPanel = nullptr;
    ColorPanel* BackColorPanel = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    QMenu* File1 = nullptr;
    QAction* New = nullptr;
    QAction* Open = nullptr;
    // A menu, not an action: its entries are added at run time.
    QMenu* Openrecent1 = nullptr;
    QAction* Importprg1 = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* ImportImage1 = nullptr;
    QMenu* Export = nullptr;
    QAction* Prgfile1 = nullptr;
    QAction* Csource1 = nullptr;
    QAction* Runnableprogram1 = nullptr;
    QAction* Assemblersource1 = nullptr;
    QAction* Runinemulator1 = nullptr;
    QAction* Emulatorcommand1 = nullptr;
    QAction* PngImage1 = nullptr;
    QAction* Exit = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QMenu* Image1 = nullptr;
    QAction* Inverse1 = nullptr;
    QAction* FlipX1 = nullptr;
    QAction* FlipY1 = nullptr;
    // Parent of the four shift actions that follow, not of a left shift alone.
    QMenu* Shiftleft1 = nullptr;
    QAction* Up1 = nullptr;
    QAction* Down1 = nullptr;
    QAction* Left1 = nullptr;
    QAction* Right1 = nullptr;
    QMenu* Rotate1 = nullptr;
    // Rotation to the left; Left1 is the shift.
    QAction* Left2 = nullptr;
    QAction* Right2 = nullptr;
    QAction* Options1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;

    // Creates every object above as a descendant of `window` and sets the fields; call it once,
    // before connecting signals.
    void SetUpUi(QMainWindow* window);
};
