#pragma once

#include "core/Render.h"
#include "core/ScreenTools.h"
#include "core/TColor.h"
#include "tools/Tool.h"

#include <QObject>
#include <QTimer>

#include <vector>

class Editor;
class Picture;
class QWidget;

namespace tools {
class ToolBox;
}

// The designer's screen picture: the screen document's cells drawn through the renderer
// in their display mode, the chosen tool's preview and marks over them and the outline of
// the hovered cell. Presses, moves and releases on the picture and the keys typed in its
// window go from here to the tools; what it shows follows the document's and the tools'
// signals, never a command's caller.
class ScreenView : public QObject {
    Q_OBJECT
public:
    // `cellImage` is the picture each cell is drawn in before it is copied onto the
    // screen; `window` is where the keys are typed.
    ScreenView(Editor& editor, tools::ToolBox& tools, Picture* screenImage, Picture* cellImage, QWidget* window);

    screen::Cell Hovered() const { return hovered_; }
    // Draws every cell afresh.
    void RedrawScreen();

    // A cell's size on the picture, in pixels.
    static constexpr int CellPixels = 16;

signals:
    // The pointer entered another cell, or the cell under it changed.
    void hoveredChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Moved(int x, int y, Qt::KeyboardModifiers modifiers);
    bool KeyPressed(const class QKeyEvent& event);

    screentools::Content ShownAt(screen::Cell cell) const;
    void DrawCell(screen::Cell cell);
    void DrawCells(const std::vector<int>& cells);
    void RedrawCharacters(const std::vector<int>& characters);
    void RedrawBackground();
    // Takes the tools' preview, marks and pointer as they are now.
    void FollowTools();
    void DrawMarks();
    void EraseMarks(const tools::ToolMarks& marks);
    void DrawHoverOutline();

    bool CellFlashes(int cell) const;
    // The flash timer runs only while the shown screen has a cell that flashes.
    void FollowFlashing();
    void FlashCells();
    void BlinkTextCursor();

    // What the cell picture was last drawn with; runs of one character in one colour are
    // drawn once. A TColor never has its top byte set, so the empty entry matches no ink.
    struct DrawnCell {
        enum class Look { Ink, InkHidden, Pairs };
        int Code = -1;
        TColor Ink = 0xFFFFFFFFu;
        Look Shown = Look::Ink;
        bool operator==(const DrawnCell&) const = default;
    };
    DrawnCell LookOfCell(const screen::DisplaySettings& display, screentools::Content content) const;

    Editor& editor_;
    tools::ToolBox& tools_;
    Picture* screenImage_;
    Picture* cellImage_;
    DrawnCell drawnCell_;
    render::FlashPhase flashPhase_ = render::FlashPhase::On;
    QTimer flashTimer_;
    QTimer textCursorBlink_;
    bool textCursorLit_ = false;
    screentools::Patch preview_;
    tools::ToolMarks marks_;
    screen::Cell hovered_{0, 0};
};
