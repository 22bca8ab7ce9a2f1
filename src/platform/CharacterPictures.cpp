#include "platform/CharacterPictures.h"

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
    canvas.DrawCharCell((character % SheetColumns) * CellSize, (character / SheetColumns) * CellSize,
                        RowsOf(set, character), ink, background);
}

void DrawSheet(Canvas& canvas, const charset::Bytes& set, TColor ink, TColor background)
{
    for (int c = 0; c < charset::CharCount; ++c)
        DrawSheetCell(canvas, set, c, ink, background);
}

}  // namespace characterpictures
