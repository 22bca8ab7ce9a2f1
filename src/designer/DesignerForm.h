#pragma once

#include "core/Render.h"
#include "core/ScreenFile.h"
#include "core/ScreenTools.h"
#include "core/TColor.h"
#include "designer/DesignerFormUi.h"
#include "designer/DesignerModeUi.h"

#include <QMainWindow>
#include <QPoint>
#include <QTimer>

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
    // False when it could not be read, which the error box has said.
    bool OpenScreenFile(const QString& path);
    // Draws every cell afresh, as opening the designer does.
    void RedrawScreen();
    // The cell the pointer entered last, which keys and the middle button act on.
    screen::Cell CursorCell() const { return {cursorX_, cursorY_}; }

    // What the mouse and the keys do on the screen picture.
    enum class Tool { Draw, Text, Select, Fill, Line, Box };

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
    void ScreenImageMouseMove(int x, int y, Qt::KeyboardModifiers modifiers);
    void ShowHoveredCell();
    void ShowTitle();
    // Cells drawn as `data` holds them, which may be a preview of the screen.
    void DrawCellOf(const screen::ScreenData& data, int column, int row);
    // What the screen picture shows: the document, or the preview of a tool's gesture.
    const screen::ScreenData& Shown() const;
    // Draws the screen as the tool's gesture would leave it, or the document's own
    // cells again once there is no gesture.
    void RefreshPreview();
    // The selection's outline and the text cursor, which no cell looks like.
    void DrawMarks();
    void EraseMarks();
    void DrawOutline();

    // Choosing and placing characters, colours and clearing (DesignerInput).
    void ConnectInput();
    void KeySetImageMouseDown(Qt::MouseButton button, int x);
    void StepKeySet(int step);
    void ScreenImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The code F1..F8 stand for in the key set chosen.
    std::uint8_t FunctionKeyCode(int key) const;
    void PickCursorCell();
    void FormKeyDown(int key);
    void ChooseCharacters();
    void ChooserPick(Qt::MouseButton button, int character);
    void ChrColorPanelClick();
    void BackColorPanelClick();
    void ClearScreen(std::uint8_t fill);
    // The screen with one cell holding `code` in the colour cells are placed in.
    screen::ScreenData WithCell(int column, int row, std::uint8_t code) const;

    // The display mode and its colours, the colour of placed cells, flashing cells and the
    // hovered cell's kind (DesignerModes).
    void ConnectModes();
    void ChooseMode(screen::DisplayMode mode);
    void PickDisplayColor(QAction* item, std::uint8_t screen::DisplaySettings::*color);
    void ShowModes();
    void ShowCharColor();
    bool CellFlashes(int cell) const;
    void FollowFlashing();
    void FlashCells();
    void ShowCellKind(int cell);

    // Placing by dragging, and taking changes back (DesignerEditing).
    void ConnectEditing();
    void ScreenImageMouseUp(Qt::MouseButton button);
    void PlaceInStroke(int column, int row);
    void PlaceAlongStroke(int column, int row);
    void FinishStroke();
    void Undo();
    void Redo();

    // The Tools menu: choosing a tool and what a gesture does in it (DesignerTools).
    void ConnectTools();
    void ChooseTool(Tool tool);
    void ToolMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ToolMouseMove(Qt::KeyboardModifiers modifiers);
    void ToolMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The screen a line or box being dragged or the brush under the pointer gives.
    std::optional<screen::ScreenData> ToolPreview() const;
    screentools::Content ButtonContent(Qt::MouseButton button) const;

    // The Text tool's cursor and typing (DesignerText).
    void TextKeyDown(const QKeyEvent& event);
    void PlaceTextCursor(screen::Cell cell);
    void TypeCode(std::uint8_t code);
    void TypeText(const QString& text);
    void MoveTextCursor(int step);

    // Selecting, the clipboard and brushes (DesignerClipboard).
    void ConnectClipboard();
    void SelectRegion(std::optional<screentools::Region> region);
    void Cut();
    void Copy();
    void Paste();
    void DeleteSelection();
    screen::ScreenData ClearedSelection() const;
    void TakeBrush(screentools::Brush brush);
    void DropBrush();
    screentools::BrushOptions ChosenBrushOptions() const;
    void StampBrush();
    // Esc ends what the tool is in the middle of: true when there was something.
    bool LeaveGesture();

    // The screen's files and exports (DesignerFiles) and pictures (DesignerPictures).
    void ConnectFiles();
    void Open();
    void FillRecentMenu();
    void OpenRecentScreen(const QString& path);
    void RememberRecentScreen(const QString& path);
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
    DesignerModeUi modeUi_;
    bool shownOnce_ = false;
    int cursorX_ = 0;
    int cursorY_ = 0;
    // Pixel origin of the cell outlined last.
    QPoint hoverCell_{0, 0};
    // What the current-character picture was last drawn with; runs of one character in
    // one colour are drawn once. A TColor never has its top byte set, so the empty
    // entry matches no ink.
    struct DrawnCell {
        enum class Look { Ink, InkHidden, Pairs };
        int Code = -1;
        TColor Ink = 0xFFFFFFFFu;
        Look Shown = Look::Ink;
        bool operator==(const DrawnCell&) const = default;
    };
    DrawnCell LookOfCell(const screen::DisplaySettings& display, std::uint8_t code, std::uint8_t color) const;
    DrawnCell drawnCell_;
    // A press on the screen and the cells the pointer passes until its button is
    // released: one undo step.
    struct CellStroke {
        Qt::MouseButton Button;
        int Number;
    };
    std::optional<CellStroke> stroke_;
    int strokesMade_ = 0;
    // Flips the phase of flashing cells while the shown screen has any.
    QTimer flashTimer_;
    render::FlashPhase flashPhase_ = render::FlashPhase::On;
    Tool tool_ = Tool::Draw;
    // A line or a box being dragged: the button and the cell it was pressed on.
    struct ShapeDrag {
        Qt::MouseButton Button;
        screen::Cell Anchor;
    };
    std::optional<ShapeDrag> shapeDrag_;
    // A selection being dragged starts at this cell.
    std::optional<screen::Cell> selectionAnchor_;
    std::optional<screentools::Region> selection_;
    std::optional<screen::Cell> textCursor_;
    // The typed run the next key joins: one undo step until the cursor is placed again.
    int textRun_ = 0;
    bool textCursorLit_ = false;
    QTimer textCursorBlink_;
    std::optional<screentools::Brush> brush_;
    // The preview shown and its cells that differ from the document.
    std::optional<screen::ScreenData> preview_;
    std::vector<int> previewCells_;
    // Shift held at the last move makes the box dragged a filled one.
    Qt::KeyboardModifiers dragModifiers_;
    // Made at its first use, so that opening the designer does not pay for it.
    TChooserForm* chooser_ = nullptr;
};
