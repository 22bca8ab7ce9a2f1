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
#include <QStatusBar>
#include <QToolButton>

#include <array>

// The controls, menu and file dialogs of the screen designer, named by role and
// kind, placed in client-area pixels.
struct DesignerFormUi {
    QFrame* Bevel1 = nullptr;
    QFrame* Panel1 = nullptr;
    Picture* ScreenImage = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    ColorPanel* ChrColorPanel = nullptr;
    ColorPanel* BackColorPanel = nullptr;

    QGroupBox* KeyGroupBox = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Panel2 = nullptr;
    Picture* KeySetImage = nullptr;
    QToolButton* LeftSpeedButton = nullptr;
    QToolButton* RightSpeedButton = nullptr;

    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Panel3 = nullptr;
    Picture* DrawImage = nullptr;
    QToolButton* ClearScreenSpeedButton = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Panel4 = nullptr;
    Picture* LeftImage = nullptr;
    QFrame* Panel5 = nullptr;
    Picture* RightImage = nullptr;

    QStatusBar* StatusBar = nullptr;
    // Position, character code, colour code of the cell under the mouse.
    std::array<QLabel*, 3> StatusPanels{};

    QMenu* Screen1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* ImportImage1 = nullptr;
    // Checked: a picture cell with more colours keeps its most common one.
    QAction* LossyImport1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Importprg1 = nullptr;
    QAction* Exportasprg1 = nullptr;
    QAction* Exportasrunnableprg1 = nullptr;
    QAction* Exportasassemblersource1 = nullptr;
    QAction* Runinemulator1 = nullptr;
    QAction* Emulatorcommand1 = nullptr;
    QAction* ExportasPng1 = nullptr;
    QAction* Close1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* ChooseCharacters1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* About1 = nullptr;

    FileDialogSpec OpenDialog;
    FileDialogSpec SaveDialog;
    FileDialogSpec ExportSaveDialog;

    void SetUpUi(QMainWindow* window);
};
