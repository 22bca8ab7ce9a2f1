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

public:
    // Pixel editing, picking a character and the whole-character commands.
    void ZoomedImageMouseDown(Qt::MouseButton button, int x, int y);
    void ChrsetImageMouseDown(Qt::MouseButton button, int x, int y);
    void Inverse1Click();
    void FlipX1Click();
    void FlipY1Click();
    void Up1Click();
    void Down1Click();
    void Left1Click();
    void Right1Click();
    void Left2Click();
    void Right2Click();
    void ClearSpeedButtonClick();

    // The character set file commands.
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();

    // The exports of the set.
    void Prgfile1Click();
    void Csource1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FormClose();
    void PickPanelColor(ColorPanel* panel);

    void ConnectEditing();
    void CommitEditChar();
    void TransformEditChar(charset::Rows (*rule)(const charset::Rows&));

    void ConnectFiles();
    void SelectFirstCharacter();
    void TakeDocument(const QString& path);
    void WriteCharSetFile(const QString& path);

    void ConnectExports();

    bool shownOnce_ = false;
    TColor lastAcceptedColor_ = clBlack;
};

extern TMainForm* MainForm;
