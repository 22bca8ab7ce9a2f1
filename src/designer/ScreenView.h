#pragma once

#include "core/machine/TColor.h"
#include "core/render/Render.h"
#include "core/screen/CellPixels.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileSet.h"
#include "designer/Viewport.h"
#include "platform/Canvas.h"
#include "tools/Tool.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Editor;
class PlacingState;
class Picture;
class QWidget;

namespace tools {
class ToolBox;
}

// The controls a ScreenView shows the screen in.
struct ScreenViewControls {
    // The visible part of the screen, which `Port` scrolls and zooms.
    Picture* Screen;
    Viewport* Port;
    // The picture each cell is drawn in, at the default zoom, before it is copied onto
    // the screen.
    Picture* Cell;
};

// The designer's screen picture: the part of the screen document's cells that its frame
// has room for, drawn through the renderer in their display mode at the chosen zoom, the
// chosen tool's preview and marks over them, the cells' materials when they are shown and
// the outline of the hovered cell, in the part of the screen its viewport shows. Presses, moves
// and releases on the picture and the keys typed in its window go from here to the tools;
// what it shows follows the document's and the tools' signals, never a command's caller.
// It keeps no pixels but those shown.
class ScreenView : public QObject {
    Q_OBJECT
public:
    // `window` is where the keys are typed.
    ScreenView(Editor& editor, const PlacingState& placing, tools::ToolBox& tools, const ScreenViewControls& controls,
               QWidget* window);

    screen::Cell Hovered() const { return hovered_; }
    // The shown cell under the pointer: the hovered one, or on a map one of the hovered
    // tile's cells.
    screen::Cell HoveredShownCell() const;
    // Draws every shown cell afresh.
    void RedrawScreen();

    bool ShowsCellGrid() const { return cellGrid_; }

public slots:
    // A line of one pixel between the cells, drawn over them in dashes of black and white.
    void SetCellGrid(bool shown);

signals:
    // The pointer entered another cell, or the cell under it changed.
    void hoveredChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CellPixels() const { return viewport_.CellSide(); }
    // How many cells across and down one cell of the tools' grid covers: a map's tools
    // work in tiles.
    QSize ToolCellSize() const;
    screen::Cell ToolCellOf(screen::Cell cell) const;
    // Draws every cell the tools' cell covers.
    void DrawToolCell(screen::Cell toolCell);
    void RedrawTiles(const std::vector<int>& tiles);
    // On the tile sheet, a line between the tiles so that each one's extent shows.
    void DrawTileEdges(screen::Cell cell, QPoint at);
    QRect BoxOf(const screentools::Region& region) const;
    // Calls `draw` for each cell the view shows, whole or in part.
    template <typename Draw>
    void ForEachShownCell(Draw draw) const;
    // Sizes the viewport to the screen's extent.
    void FitToScreen();
    // The viewport moved: drawn and hovered anew.
    void Scrolled();
    void FollowZoom();
    void ScrollTowardsPointer();
    // The cell under the pointer may be another one once the view moved under it.
    void FollowPointer();
    void FollowSize();

    void Pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Moved(int x, int y, Qt::KeyboardModifiers modifiers);
    bool KeyPressed(const class QKeyEvent& event);

    screentools::Content ShownAt(const screen::ScreenData& data, screen::Cell cell) const;
    void DrawCell(screen::Cell cell);
    void DrawCells(const std::vector<int>& cells);
    void RedrawCharacters(const std::vector<int>& characters);
    void RedrawBackground();
    // Takes the tools' preview, marks and pointer as they are now.
    void FollowTools();
    void DrawMarks();
    void EraseMarks(const tools::ToolMarks& marks);
    void DrawHoverOutline();
    void DrawCellGrid(QPoint at);
    // The material of the cell's character written over its top-left corner; none for 0.
    void DrawMaterial(std::uint8_t code, QPoint at);
    // After the tiles changed: the cells whose character got another material.
    void FollowMaterials();

    bool CellFlashes(screen::Cell cell) const;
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
    Viewport& viewport_;
    Picture* cellImage_;
    bool cellGrid_ = false;
    // The cell drawn at a zoom other than the default one.
    Canvas zoomedCell_{cellpixels::CellSide(cellpixels::DefaultZoom), cellpixels::CellSide(cellpixels::DefaultZoom)};
    // Where the pointer was last over the picture, in its pixels; nothing once it left.
    std::optional<QPoint> pointer_;
    // A button is held on the picture; held beyond it, the view scrolls towards the pointer.
    bool dragging_ = false;
    QTimer edgeScroll_;
    DrawnCell drawnCell_;
    render::FlashPhase flashPhase_ = render::FlashPhase::On;
    QTimer flashTimer_;
    QTimer textCursorBlink_;
    bool textCursorLit_ = false;
    screentools::Patch preview_;
    tools::ToolMarks marks_;
    screen::Cell hovered_{0, 0};
    // The shown cell the pointer entered last, which a map's hovered tile may not hold
    // once the screen changed under it.
    screen::Cell pointed_{0, 0};
    // The materials the shown cells were last drawn with.
    std::array<std::uint8_t, tiles::CharacterCount> materialsShown_{};
};
