#pragma once

#include "core/CharSet.h"
#include "core/TColor.h"
#include "forms/MainFormUi.h"

#include <QMainWindow>
#include <QString>

// The editor state, shared by every window of the program and owned here.
extern charset::Bytes CharSet;
extern charset::Rows EditChar;
extern int CurrentIndex;
extern QString DocName;
extern QString DocPath;
extern bool Saved;
extern int DrawMode;
extern bool ShowGrid;
extern QString ExportAddress;
extern int PickedColorIndex;
extern TColor PickedColor;

// The main window: the sheet of all 256 characters, the zoomed view of the selected
// one, the two colours they are drawn in, and the menu of every command on the set.
class TMainForm : public QMainWindow, public MainFormUi {
    Q_OBJECT
public:
    TMainForm();

    void FormShow();
    void StoreEditChar();
    void UpdateSwatches();
    void UpdateCaption();
    void DrawCharSet();
    void DrawCurrentChar();

    void ExitClick();
    void About1Click();
    void Options1Click();
    void Button1Click();
    void Button2Click();
    void InkColorPanelClick();
    void BackColorPanelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FormClose();
    void PickPanelColor(ColorPanel* panel);

    bool shownOnce_ = false;
    TColor lastAcceptedColor_ = clBlack;
};

extern TMainForm* MainForm;
