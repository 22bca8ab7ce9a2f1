#include "main/ZoomedCharacter.h"

#include "core/charset/MulticolourPairs.h"
#include "core/screen/CellPixels.h"
#include "core/screen/GridLine.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "main/MainFormUi.h"
#include "platform/Picture.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int ZoomedBlock = MainFormUi::ZoomedBlock;
constexpr int ZoomedSide = MainFormUi::ZoomedSide;
constexpr int ZoomedLast = ZoomedSide - 1;

std::uint8_t DrawnRow(ViewState::DrawMode mode, std::uint8_t row, std::uint8_t mask, Qt::MouseButton button)
{
    if (mode == ViewState::DrawMode::Invert)
        return button == Qt::LeftButton ? row ^ mask : row;
    switch (button) {
    case Qt::LeftButton: return row | mask;
    case Qt::RightButton: return row & ~mask;
    default: return row;
    }
}

}  // namespace

render::PairColors PairColorsOf(const ViewState& view)
{
    return {view.Background(), view.Multicolour1(), view.Multicolour2(), view.Ink()};
}

ZoomedCharacter::ZoomedCharacter(ProjectDocument& project, const ViewState& view, Picture* picture)
    : QObject(picture), project_(project), view_(view), picture_(picture)
{
    connect(picture_, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, int x, int y) { Pressed(button, x, y); });
    connect(picture_, &Picture::mouseMove, this, [this](int x, int y) { Moved(x, y); });
    connect(picture_, &Picture::mouseUp, this, [this](Qt::MouseButton button) { Released(button); });
    project_.FollowSet(this, [this](SetDocument& set, QObject* context) {
        connect(&set, &SetDocument::charactersChanged, context, [this](const std::vector<int>& characters) {
            if (std::ranges::find(characters, view_.Selected()) != characters.end())
                Draw();
        });
        Draw();
    });
    connect(&view_, &ViewState::selectionChanged, this, &ZoomedCharacter::Draw);
    connect(&view_, &ViewState::gridChanged, this, &ZoomedCharacter::Draw);
    connect(&view_, &ViewState::colorsChanged, this, &ZoomedCharacter::Draw);
    Draw();
}

void ZoomedCharacter::Draw()
{
    const charset::Rows rows = view_.SelectedRows();
    Canvas& zoomed = picture_->canvas();
    const bool pairs = view_.MulticolourView();
    if (pairs)
        render::DrawMulticolourCharacter(zoomed.RenderTarget(), 0, 0, rows, PairColorsOf(view_), ZoomedBlock);
    else
        render::DrawCharacter(zoomed.RenderTarget(), 0, 0, rows, view_.Ink(), view_.Background(), ZoomedBlock);
    if (!view_.ShowGrid())
        return;
    zoomed.SetBrushColor(clGridGrey);
    zoomed.SetPenColor(clGridGrey);
    for (int i = 0; i < 8; ++i) {
        const int a = ZoomedBlock * i;
        // In pairs the grid parts pairs, not the pixels within one.
        if (!pairs || i % 2 == 0) {
            zoomed.MoveTo(a, 0);
            zoomed.LineTo(a, ZoomedLast);
        }
        zoomed.MoveTo(0, a);
        zoomed.LineTo(ZoomedLast, a);
    }
}

void ZoomedCharacter::Pressed(Qt::MouseButton button, int x, int y)
{
    FinishStroke();
    // A second button pressed while the first keeps the mouse captured reports the
    // pointer wherever it is; off the view it names no pixel.
    if (x < 0 || y < 0 || x >= ZoomedSide || y >= ZoomedSide)
        return;
    const int column = x / ZoomedBlock;
    const int row = y / ZoomedBlock;
    stroke_ = PixelStroke{button, ++strokesMade_, column, row, 0};
    PaintStroke(column, row);
}

void ZoomedCharacter::Moved(int x, int y)
{
    if (!stroke_)
        return;
    const grid::Point to{cellpixels::CellOfPixel(x, ZoomedBlock), cellpixels::CellOfPixel(y, ZoomedBlock)};
    const grid::Point from{stroke_->LastColumn, stroke_->LastRow};
    if (to == from)
        return;
    // The mouse reports in jumps when it moves fast; the line between fills them.
    const std::vector<grid::Point> passed = grid::LineBetween(from, to);
    for (auto p = passed.begin() + 1; p != passed.end(); ++p)
        PaintStroke(p->X, p->Y);
    stroke_->LastColumn = to.X;
    stroke_->LastRow = to.Y;
}

void ZoomedCharacter::Released(Qt::MouseButton button)
{
    if (stroke_ && stroke_->Button == button)
        FinishStroke();
}

// Paints one pixel the stroke passes; a pixel off the view is passed over. The first
// pixel makes the stroke's step even when it changes nothing, as every touch of a
// character counts as unsaved work.
void ZoomedCharacter::PaintStroke(int column, int row)
{
    if (column < 0 || row < 0 || column > 7 || row > 7)
        return;
    if (view_.MulticolourView()) {
        PaintPair(column / 2, row);
        return;
    }
    if (view_.Mode() == ViewState::DrawMode::Invert && stroke_->Button == Qt::LeftButton) {
        // Inverting twice would undo the stroke where the pointer crosses back.
        const std::uint64_t bit = std::uint64_t{1} << (8 * row + column);
        if (stroke_->Inverted & bit)
            return;
        stroke_->Inverted |= bit;
    }
    charset::Rows rows = view_.SelectedRows();
    rows[std::size_t(row)] =
        DrawnRow(view_.Mode(), rows[std::size_t(row)], charset::ColumnMask(column), stroke_->Button);
    project_.Set().ChangeInStroke(
        stroke_->Number, charset::WithCharacter(project_.Set().Bytes(), view_.Selected(), rows), view_.Selected());
}

// The left button paints the pen and the right one 00; draw mode 1 turns a pair into
// the pen, or the pen back into 00, once per stroke.
void ZoomedCharacter::PaintPair(int pair, int row)
{
    charset::Rows rows = view_.SelectedRows();
    const std::uint8_t old = rows[std::size_t(row)];
    int value = multicolour::PairOf(old, pair);
    if (stroke_->Button == Qt::RightButton) {
        value = 0;
    } else if (stroke_->Button == Qt::LeftButton && view_.Mode() == ViewState::DrawMode::Invert) {
        const std::uint64_t bit = std::uint64_t{1} << (8 * row + 2 * pair);
        if (stroke_->Inverted & bit)
            return;
        stroke_->Inverted |= bit;
        value = value == view_.Pen() ? 0 : view_.Pen();
    } else if (stroke_->Button == Qt::LeftButton) {
        value = view_.Pen();
    }
    rows[std::size_t(row)] = multicolour::WithPair(old, pair, value);
    project_.Set().ChangeInStroke(
        stroke_->Number, charset::WithCharacter(project_.Set().Bytes(), view_.Selected(), rows), view_.Selected());
}

// Ends the stroke held, so that the next change is a step of its own.
void ZoomedCharacter::FinishStroke() { stroke_.reset(); }
