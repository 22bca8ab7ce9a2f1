#pragma once

#include "core/CharSet.h"
#include "core/RecoveryFile.h"
#include "core/TColor.h"
#include "forms/MainFormUi.h"
#include "platform/RecoveryStore.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <optional>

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

// What an About box says: the title with the version, what the window is for, the
// credit line and the licence.
QString AboutText(const QString& title, const QString& summary);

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
    // Makes `character` the selected one and names it in EditedLabel; the caller redraws.
    void SelectCharacter(int character);

    // Runs `change`, which edits CharSet (and with it EditChar and CurrentIndex as it
    // needs), and records it as one undo step called `name`. The caller redraws and
    // marks the set unsaved as the change requires.
    void ChangeCharSet(const QString& name, const std::function<void()>& change);
    // The undo history of the set; its indexChanged signal follows every change of the
    // set that goes through ChangeCharSet, an undo or a redo.
    QUndoStack& History() { return history_; }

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
    void ZoomedImageMouseMove(int x, int y);
    void ZoomedImageMouseUp(Qt::MouseButton button);
    void Undo1Click();
    void Redo1Click();
    void Copy1Click();
    void Paste1Click();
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
    void Importprg1Click();
    // Asks before unsaved work in the set is replaced; true to go on.
    bool MayReplaceSet();
    // Reads a set file over the set, as Open does once a file is chosen; false when
    // it could not be read (its error box has been shown).
    bool OpenCharSetFile(const QString& path);

    // File > Open recent: the sets last opened or saved, newest first.
    void FillRecentMenu();
    void OpenRecentSet(const QString& path);

    // Files from the command line or dropped on the window: a .scr opens in the
    // designer, which is then shown, anything else as a set.
    void OpenDocuments(const QStringList& paths);

    // Crash recovery. Every change of the set or the screen ends here: the state is
    // written to the recovery file soon after, and removed once all is saved.
    void KeepForRecovery();
    // At start: offers the work of an editor that did not close, if there is one.
    void OfferRecovery();

    // The exports of the set.
    void Prgfile1Click();
    void Csource1Click();
    void Runnableprogram1Click();
    void Assemblersource1Click();
    void Runinemulator1Click();
    void Emulatorcommand1Click();

    // The set as a picture and pictures as characters.
    void ImportImage1Click();
    void PngImage1Click();
    // Puts a whole new set in place as one undo step that leaves the set unsaved.
    void ReplaceCharSet(const charset::Bytes& set);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool FormClose();
    void PickPanelColor(ColorPanel* panel);

    void ConnectEditing();
    void CommitEditChar();
    void ReplaceEditChar(const QString& name, const charset::Rows& rows);
    void TransformEditChar(const QString& name, charset::Rows (*rule)(const charset::Rows&));
    void PushCharSetStep(const QString& name, const charset::Bytes& before, int selectedBefore);
    void PaintStroke(int column, int row);
    void FinishStroke();
    void ShowHistoryStep();

    void ConnectFiles();
    bool ReadCharSetFile(const QString& path);
    bool ReadCharSetPrg(const QString& path);
    void ShowReadSet();
    // Names the document after `path`; Save writes to `savePath`, or asks when it is empty.
    void TakeDocument(const QString& path, const QString& savePath);
    void WriteCharSetFile(const QString& path);

    void ConnectRecent();
    // Puts the set file at `path` first in the recent list.
    void RememberRecentSet(const QString& path);

    void ConnectExports();
    std::optional<std::uint16_t> CheckedExportAddress();
    void ConnectPictures();

    void ConnectRecovery();
    RecoveryStore& Recovery();
    void WriteRecovery();
    void EndRecovery();
    void RestoreWork(const recovery::Snapshot& work);

    bool shownOnce_ = false;
    TColor lastAcceptedColor_ = clBlack;

    QTimer recoveryTimer_;
    // Made at the first write, so that start-up touches no file for it.
    std::optional<RecoveryStore> recoveryStore_;
    bool recoveryFailureShown_ = false;

    QUndoStack history_;
    // A press on the zoomed view and the moves that follow it until its button is
    // released: one undo step, in pixels of the character.
    struct PixelStroke {
        Qt::MouseButton Button;
        charset::Bytes Before;
        int Selected;
        int LastColumn;
        int LastRow;
        // Pixels the stroke has inverted, bit 8 * row + column; each once per stroke.
        std::uint64_t Inverted;
    };
    std::optional<PixelStroke> stroke_;
};

extern TMainForm* MainForm;
