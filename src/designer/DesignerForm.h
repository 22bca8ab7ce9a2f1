#pragma once

#include "core/ScreenFile.h"
#include "core/TColor.h"
#include "designer/DesignerFormUi.h"

#include <QMainWindow>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

class Editor;
class TChooserForm;

// The screen designer: lays out the editor's 40 x 25 text screen from the current set
// in the machine's colours, and saves, opens and exports it. It shows the screen
// document and sends its commands to it.
class TDesignerForm : public QMainWindow {
    Q_OBJECT
public:
    TDesignerForm(Editor& editor, QWidget* parent);

    // Shows the designer above every other window of the program until it is closed.
    void ShowModal();
    // Asks before an unsaved screen is replaced; true to go on.
    bool MayReplaceScreen();
    // Reads a screen file over the screen, as Open does once a file is chosen.
    void OpenScreenFile(const QString& path);
    // Draws every cell afresh, as opening the designer does.
    void RedrawScreen();
    // The cell the pointer entered last, which keys and the middle button act on.
    screen::Cell CursorCell() const { return {cursorX_, cursorY_}; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The screen picture, the outline that follows the mouse and the character
    // pictures (DesignerDrawing).
    void ConnectDrawing();
    void FormShow();
    void DrawCell(int column, int row);
    void DrawCells(const std::vector<int>& cells);
    void RedrawCharacters(const std::vector<int>& characters);
    void ShowBackground();
    void ShowTools();
    void ScreenImageMouseMove(int x, int y);

    // Choosing and placing characters, colours and clearing (DesignerInput).
    void ConnectInput();
    void KeySetImageMouseDown(Qt::MouseButton button, int x);
    void StepKeySet(int step);
    void ScreenImageMouseDown(Qt::MouseButton button);
    void PickCursorCell();
    void FormKeyDown(int key);
    void ChooseCharacters();
    void ChooserPick(Qt::MouseButton button, int character);
    void ChrColorPanelClick();
    void BackColorPanelClick();
    void ClearScreen(std::uint8_t fill);
    // The screen with one cell holding `code` in the character colour.
    screen::ScreenData WithCell(int column, int row, std::uint8_t code) const;

    // Placing by dragging, and taking changes back (DesignerEditing).
    void ConnectEditing();
    void ScreenImageMouseUp(Qt::MouseButton button);
    void PlaceInStroke(int column, int row);
    void PlaceAlongStroke(int column, int row);
    void FinishStroke();
    void Undo();
    void Redo();

    // The screen's files and exports (DesignerFiles) and pictures (DesignerPictures).
    void ConnectFiles();
    void Open();
    void SaveAs();
    void ExportPrg();
    void ImportPrg();
    void ExportRunnable();
    void ExportAssembler();
    void ExportCSource();
    void RunInEmulator();
    void ImportImage();
    void ExportPng();
    void ExportPngWithBorder();
    bool SaveBytes(const FileDialogSpec& dialog, const std::vector<std::uint8_t>& bytes);

    Editor& editor_;
    DesignerFormUi ui_;
    bool shownOnce_ = false;
    int cursorX_ = 0;
    int cursorY_ = 0;
    // Pixel origin of the cell outlined last.
    QPoint hoverCell_{0, 0};
    // What the current-character picture was last drawn with; runs of one character in
    // one colour are drawn once. A TColor never has its top byte set, so the empty
    // entry matches no ink.
    struct DrawnCell {
        int Code = -1;
        TColor Ink = 0xFFFFFFFFu;
        bool operator==(const DrawnCell&) const = default;
    };
    DrawnCell drawnCell_;
    // A press on the screen and the cells the pointer passes until its button is
    // released: one undo step.
    struct CellStroke {
        Qt::MouseButton Button;
        int Number;
    };
    std::optional<CellStroke> stroke_;
    int strokesMade_ = 0;
    // Made at its first use, so that opening the designer does not pay for it.
    TChooserForm* chooser_ = nullptr;
};
