#pragma once

#include "core/render/Render.h"

#include <QObject>
#include <Qt>

#include <cstdint>
#include <optional>

class Picture;
class ProjectDocument;
class ViewState;

// The colours the multicolour view draws a character's pairs in: the background, the two
// multicolours and the ink.
render::PairColors PairColorsOf(const ViewState& view);

// The main window's zoomed view of the selected character: drawn from the set in the
// window's colours, as pixels or as the multicolour view's pairs, with the grid when it is
// shown, and painted on with the mouse, a press and the moves after it one stroke and one
// step of the set's history.
class ZoomedCharacter : public QObject {
    Q_OBJECT
public:
    ZoomedCharacter(ProjectDocument& project, const ViewState& view, Picture* picture);

    void Draw();
    // Ends the stroke held, so that the next change is a step of its own.
    void FinishStroke();

private:
    void Pressed(Qt::MouseButton button, int x, int y);
    void Moved(int x, int y);
    void Released(Qt::MouseButton button);
    void PaintStroke(int column, int row);
    void PaintPair(int pair, int row);

    ProjectDocument& project_;
    const ViewState& view_;
    Picture* picture_;

    // A press on the view and the moves that follow it until its button is released: one
    // undo step, in pixels of the character.
    struct PixelStroke {
        Qt::MouseButton Button;
        int Number;
        int LastColumn;
        int LastRow;
        // Pixels the stroke has inverted, bit 8 * row + column; each once per stroke.
        std::uint64_t Inverted;
    };
    std::optional<PixelStroke> stroke_;
    int strokesMade_ = 0;
};
