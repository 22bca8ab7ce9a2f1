#pragma once

#include "core/screen/ScreenTools.h"

#include <QPointer>
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>
#include <optional>

class ProjectDocument;
class GridDocument;
class PlacingState;

namespace tools {

// What every tool is handed: the cells it reads, what the buttons and keys place, and
// where its change goes. Tools know the screen only through this, so that the same tool
// works on a grid of any size.
class ToolContext {
public:
    ToolContext(ProjectDocument& project, PlacingState& placing);

    // The current screen's cells, whichever screen that is.
    const screentools::CellGrid& Grid() const { return grid_; }
    // What `button` places: its character in the colour cells are placed in.
    screentools::Content Placed(Qt::MouseButton button) const;
    std::uint8_t PlacedColor() const;
    // The code F1..F8 stand for in the chosen key set; nothing for any other key.
    std::optional<std::uint8_t> FunctionKeyCode(int key) const;
    screentools::BrushOptions BrushOptions() const;
    // The cell's character and colour become the left button's.
    void PickUp(screen::Cell cell);

    // One step of the screen's history; a patch that changes nothing is no step.
    void Commit(const QString& name, const screentools::Patch& patch);
    // A number for a gesture whose changes join into one step, such as a stroke of
    // placing or a run of typing.
    int NewGesture() { return ++gesturesMade_; }
    void CommitInGesture(const QString& name, int gesture, const screentools::Patch& patch);

    // The region the Select tool chose, which belongs to the grid it was chosen on: the
    // current grid's, and at most one grid holds one.
    const std::optional<screentools::Region>& Selection() const;
    void Select(const std::optional<screentools::Region>& region);

    // The region Edit > Copy left, which frames are cut from; the window reads the
    // clipboard, a test hands one in.
    void SetCopiedRegionSource(std::function<std::optional<screentools::Brush>()> source);
    std::optional<screentools::Brush> CopiedRegion() const;

private:
    // Reads whichever screen is current when asked, as the current one changes under a tool.
    class CurrentScreenGrid final : public screentools::CellGrid {
    public:
        explicit CurrentScreenGrid(const ProjectDocument& project) : project_(project) {}
        int Columns() const override;
        int Rows() const override;
        screentools::Content At(screen::Cell cell) const override;

    private:
        const ProjectDocument& project_;
    };

    ProjectDocument& project_;
    PlacingState& placing_;
    CurrentScreenGrid grid_;
    // The grid whose selection was set last, so that it is taken off however the current
    // grid changed since.
    QPointer<GridDocument> selected_;
    int gesturesMade_ = 0;
    std::function<std::optional<screentools::Brush>()> copiedRegion_;
};

}  // namespace tools
