#pragma once

#include "core/machine/TColor.h"
#include "core/render/Render.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenTools.h"
#include "platform/Canvas.h"

#include <QPoint>

#include <cstdint>

class ProjectDocument;
class ViewState;
class Picture;
class Viewport;

// One cell of the designer's view drawn onto its picture where the viewport shows it:
// the character through the renderer at the viewport's zoom, a run of cells that look
// alike drawn once, and over it the cell grid, the tile sheet's edges and the cell's
// material when they are shown.
class CellPainter {
public:
    // `cell` is the picture a cell is drawn in at the default zoom before it is copied.
    CellPainter(const ProjectDocument& project, const ViewState& viewState, const Viewport& viewport, Picture* screen,
                Picture* cell);

    void Draw(screen::Cell cell, screentools::Content content, render::FlashPhase phase);
    // The next cell is drawn afresh: the set, the background, the display or the zoom
    // changed, which the cells drawn last are not compared by.
    void Forget() { drawnCell_ = {}; }
    void FollowZoom();
    // A line of one pixel between the cells, drawn over them in dashes of black and white.
    bool ShowsCellGrid() const { return cellGrid_; }
    void SetCellGrid(bool shown) { cellGrid_ = shown; }

private:
    // What the cell picture was last drawn with; runs of one character in one colour are
    // drawn once. A TColor never has its top byte set, so the empty entry matches no ink.
    struct DrawnCell {
        enum class Look { Ink, InkHidden, Pairs };
        int Code = -1;
        TColor Ink = 0xFFFFFFFFu;
        Look Shown = Look::Ink;
        bool operator==(const DrawnCell&) const = default;
    };
    DrawnCell LookOfCell(const screen::DisplaySettings& display, screentools::Content content,
                         render::FlashPhase phase) const;
    void DrawCellGrid(QPoint at);
    // On the tile sheet, a line between the tiles so that each one's extent shows.
    void DrawTileEdges(screen::Cell within, QPoint at);
    // The material of the cell's character written over its top-left corner; none for 0.
    void DrawMaterial(std::uint8_t code, QPoint at);

    const ProjectDocument& project_;
    const ViewState& viewState_;
    const Viewport& viewport_;
    Picture* screenImage_;
    Picture* cellImage_;
    bool cellGrid_ = false;
    // The cell drawn at a zoom other than the default one.
    Canvas zoomedCell_;
    DrawnCell drawnCell_;
};
