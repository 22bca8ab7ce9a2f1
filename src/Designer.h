#pragma once

#include "core/ScreenFile.h"
#include "core/TColor.h"
#include "forms/DesignerFormUi.h"

#include <QMainWindow>
#include <QPoint>
#include <QUndoStack>

#include <functional>
#include <optional>

// What DrawImage was last rendered with. A TColor never has its top byte set, so
// the empty entry matches no ink.
struct CellCacheEntry {
    int Code = -1;
    TColor Ink = 0xFFFFFFFFu;

    bool operator==(const CellCacheEntry&) const = default;
};

// The designer's model: the screen proper and the state of its editing tools. It
// lives as long as the program, so the designer shows the screen as it was left.
struct DesignerModel {
    screen::ScreenData Screen{.BackColor = screen::StartBackColor, .ColorCodes = {}, .ScreenCodes = {}};
    int CharColor = 0;
    int LeftChar = 0;
    int RightChar = 32;
    int KeySet = 0;
    int CursorX = 0;
    int CursorY = 0;
    // False after any change of the screen since start-up, the last Open or Save as.
    bool ScreenSaved = true;
    // Pixel origin of the cell outlined last.
    QPoint HoverCell{0, 0};
    CellCacheEntry CellCache;
};

extern DesignerModel Designer;

class TChooserForm;

// The screen designer: lays out a 40 x 25 text screen from the current set in the
// machine's colours, and saves, opens and exports it.
class TDesignerForm : public QMainWindow, public DesignerFormUi {
    Q_OBJECT
public:
    explicit TDesignerForm(QWidget* parent);

    void DrawCell(int column, int row, int code);
    void RedrawScreen();
    void FormShow();
    void ScreenImageMouseMove(int x, int y);

    void ShowLeftChar(int code);
    void ShowRightChar(int code);
    void ShowKeySet(int keySet);
    void PlaceChar(int code);

    void KeySetImageMouseDown(Qt::MouseButton button, int x);
    void LeftSpeedButtonClick();
    void RightSpeedButtonClick();
    void ScreenImageMouseDown(Qt::MouseButton button);
    void ScreenImageMouseUp(Qt::MouseButton button);
    void Undo1Click();
    void Redo1Click();
    void ChooseCharacters1Click();
    void ChooserPick(Qt::MouseButton button, int character);
    void FormKeyDown(int key);
    void ChrColorPanelClick();
    void BackColorPanelClick();
    void ClearScreenSpeedButtonClick();
    void SpeedButton1Click();
    void Close1Click();
    void About1Click();

    void Open1Click();
    void Save1Click();
    void Exportasprg1Click();
    void Importprg1Click();
    void Exportasrunnableprg1Click();
    void Exportasassemblersource1Click();
    void Runinemulator1Click();
    void Emulatorcommand1Click();
    void ImportImage1Click();
    void ExportasPng1Click();

    // Asks before an unsaved screen is replaced; true to go on.
    bool MayReplaceScreen();
    // Reads a screen file over the screen, as Open does once a file is chosen.
    void OpenScreenFile(const QString& path);
    // Puts a whole screen in place, saved or not, and shows it.
    void TakeScreen(const screen::ScreenData& screen, bool saved);

    // Runs `change`, which edits Designer.Screen (and the background panel), and records
    // it as one undo step called `name` when it changed anything. The caller redraws.
    void ChangeScreen(const QString& name, const std::function<void()>& change);
    QUndoStack& History() { return history_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ConnectHandlers();
    void ConnectEditing();
    void ShowKeySetCaption();
    void ClearScreen(std::uint8_t fill);
    void WriteCursorCell(std::uint8_t code);
    void WriteCell(int column, int row, std::uint8_t code);
    void PickCursorCell();
    void PlaceAlongStroke(int column, int row);
    void FinishStroke();
    void PushScreenStep(const QString& name, const screen::ScreenData& before, TColor panelBefore);
    void ShowHistoryStep();
    // Every change of the screen passes through here.
    void ScreenChanged();
    bool SaveBytes(const FileDialogSpec& dialog, const std::vector<std::uint8_t>& bytes);

    bool shownOnce_ = false;

    QUndoStack history_;
    // A press on the screen and the cells the pointer passes until its button is
    // released: one undo step.
    struct CellStroke {
        Qt::MouseButton Button;
        screen::ScreenData Before;
    };
    std::optional<CellStroke> stroke_;
    // Made at its first use, so start-up does not pay for it.
    TChooserForm* chooser_ = nullptr;
};

extern TDesignerForm* DesignerForm;
