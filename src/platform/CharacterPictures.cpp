#include "platform/CharacterPictures.h"

#include "core/Render.h"
#include "platform/Canvas.h"

namespace characterpictures {

namespace {

const std::uint8_t* RowsOf(const charset::Bytes& set, int character)
{
    return &set[std::size_t(charset::RowsPerChar * (character & 0xFF))];
}

}  // namespace

void DrawRun(Canvas& canvas, const charset::Bytes& set, int first, int count, TColor ink, TColor background)
{
    for (int i = 0; i < count; ++i)
        canvas.DrawCharCell(CellSize * i, 0, RowsOf(set, first + i), ink, background);
}

void DrawSheetCell(Canvas& canvas, const charset::Bytes& set, int character, TColor ink, TColor background)
{
    render::DrawSheetCharacter(canvas.RenderTarget(), set, static_cast<std::uint8_t>(character), ink, background,
                               CellSize / charset::RowsPerChar);
}

void DrawSheet(Canvas& canvas, const charset::Bytes& set, TColor ink, TColor background)
{
    render::DrawSheet(canvas.RenderTarget(), set, ink, background, CellSize / charset::RowsPerChar);
}

}  // namespace characterpictures
