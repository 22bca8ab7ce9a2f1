#pragma once

#include "core/render/Render.h"
#include "core/screen/ScreenTools.h"
#include "core/tiles/TileGeometry.h"
#include "core/tiles/TileSet.h"
#include "designer/CellPainter.h"
#include "tools/Tool.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <array>
#include <cstdint>
#include <vector>

class ProjectDocument;
class ViewState;
class Picture;
class QWidget;
class ScreenInput;
class Viewport;

namespace tools {
class ToolBox;
struct ToolState;
}  // namespace tools

// The controls a ScreenView shows the screen in.
struct ScreenViewControls {
    // The visible part of the screen, which `Port` scrolls and zooms.
    Picture* Screen;
    Viewport* Port;
    // The picture each cell is drawn in, at the default zoom, before it is copied onto
    // the screen.
    Picture* Cell;
};

// The designer's screen picture: the part of the screen document's cells that its
// viewport shows, each drawn by a CellPainter, the chosen tool's preview and marks over
// them and the outline of the hovered cell. What it shows follows the document's signals,
// the state the tools hand over and the viewport's moves, never a command's caller; the
// pointer and the keys reach the tools through its ScreenInput. It keeps no pixels but
// those shown.
class ScreenView : public QObject {
    Q_OBJECT
public:
    // `window` is where the keys are typed.
    ScreenView(ProjectDocument& project, const ViewState& viewState, tools::ToolBox& tools,
               const ScreenViewControls& controls, QWidget* window);

    // The shown cell under the pointer: the hovered one, or on a map one of the hovered
    // tile's cells.
    screen::Cell HoveredShownCell() const;
    // Draws every shown cell afresh.
    void RedrawScreen();
    bool ShowsCellGrid() const { return painter_.ShowsCellGrid(); }

public slots:
    // A line of one pixel between the cells, drawn over them in dashes of black and white.
    void SetCellGrid(bool shown);

signals:
    // The pointer entered another cell, or the cell under it changed.
    void hoveredChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tiles::TileGeometry ToolGeometry() const;
    // Draws every cell the tools' cell covers.
    void DrawToolCell(screen::Cell toolCell);
    void RedrawTiles(const std::vector<int>& tiles);
    // Where a region of the tools' cells lies in the view.
    QRect BoxOf(const screentools::Region& region) const;
    // Calls `draw` for each cell the view shows, whole or in part.
    template <typename Draw>
    void ForEachShownCell(Draw draw) const;
    // Sizes the viewport to the screen's extent.
    void FitToScreen();
    // The viewport moved: drawn and hovered anew.
    void Scrolled();
    void FollowSize();
    // The hovered cell moved off `left`.
    void FollowHover(screen::Cell left);

    screentools::Content ShownAt(screen::Cell cell) const;
    void DrawCell(screen::Cell cell);
    void DrawCells(const std::vector<int>& cells);
    void RedrawCharacters(const std::vector<int>& characters);
    void RedrawBackground();
    // Takes over what the tools show, drawing again the cells and marks that changed.
    void FollowTools(const tools::ToolState& state);
    void DrawMarks();
    void EraseMarks(const tools::ToolMarks& marks);
    void DrawHoverOutline();
    // After the tiles changed: the cells whose character got another material.
    void FollowMaterials();

    bool CellFlashes(screen::Cell cell) const;
    // The flash timer runs only while the shown screen has a cell that flashes.
    void FollowFlashing();
    void FlashCells();
    void BlinkTextCursor();

    ProjectDocument& project_;
    const ViewState& viewState_;
    tools::ToolBox& tools_;
    Picture* screenImage_;
    Viewport& viewport_;
    CellPainter painter_;
    ScreenInput* input_;
    render::FlashPhase flashPhase_ = render::FlashPhase::On;
    QTimer flashTimer_;
    QTimer textCursorBlink_;
    bool textCursorLit_ = false;
    // What the tools showed when they last handed it over.
    screentools::Patch preview_;
    tools::ToolMarks marks_;
    // The materials the shown cells were last drawn with.
    std::array<std::uint8_t, tiles::CharacterCount> materialsShown_{};
};
