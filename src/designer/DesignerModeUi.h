#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include <array>

// The designer's Mode menu and the status bar panel that names the hovered cell's kind,
// named by role: the display mode, the colours it uses beside the background, and how
// placed cells are coloured.
struct DesignerModeUi {
    QMenu* ModeMenu = nullptr;
    QActionGroup* ModeGroup = nullptr;
    // Standard, Reverse, Multicolour, Extended background, in the order of their modes.
    std::array<QAction*, 4> ModeActions{};
    QAction* Multicolour1Action = nullptr;
    QAction* Multicolour2Action = nullptr;
    QAction* Background3Action = nullptr;
    QAction* BorderAction = nullptr;
    // Checked: placed cells flash, in the modes that flash.
    QAction* FlashingAction = nullptr;
    // Checked: cells placed in Multicolour mode are multicolour cells.
    QAction* MulticolourCellsAction = nullptr;
    QLabel* CellKindPanel = nullptr;

    // The menu goes before `before`, so menus added after Edit stay before it.
    void SetUpUi(QMainWindow* window, QAction* before, QStatusBar* statusBar);
};
