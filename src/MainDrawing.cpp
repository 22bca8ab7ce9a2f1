// The sheet, the zoomed view and the two colours they are drawn in.
#include "Main.h"

#include "platform/Dialogs.h"

namespace {

// Screen pixels for each side of a character pixel: eight blocks span 128, so the grid lines below
// end at 127.
constexpr int ZoomedBlock = 16;
constexpr int CellSize = 16;

// The sheet is stamped in the swatches' colours; reading one must not schedule it
// to be repainted.
TColor SwatchColor(const Picture* swatch) { return swatch->canvas().Pixel(0, 0); }

}  // namespace

// Sixteen characters make a row of the sheet: character 35 is in column 3 of row 2, so its cell
// starts at x 48, y 32.
void TMainForm::DrawCharSet()
{
    const TColor ink = SwatchColor(InkImage);
    const TColor background = SwatchColor(BackImage);
    Canvas& sheet = ChrsetImage->canvas();
    for (int c = 0; c < charset::CharCount; ++c)
        sheet.DrawCharCell((c % 16) * CellSize, (c / 16) * CellSize, &CharSet[charset::RowsPerChar * c], ink,
                           background);
}

// Reloads EditChar from CharSet first, so what is drawn is the stored character. The sheet cell
// takes the swatches' colours and the zoomed view the panels' own; the two agree only after
// UpdateSwatches has run.
void TMainForm::DrawCurrentChar()
{
    std::copy_n(CharSet.begin() + charset::RowsPerChar * CurrentIndex, charset::RowsPerChar, EditChar.begin());
    const TColor ink = InkColorPanel->Color();
    const TColor background = BackColorPanel->Color();

    ChrsetImage->canvas().DrawCharCell((CurrentIndex % 16) * CellSize, (CurrentIndex / 16) * CellSize, EditChar.data(),
                                       SwatchColor(InkImage), SwatchColor(BackImage));

    Canvas& zoomed = ZoomedImage->canvas();
    zoomed.SetBrushStyle(Canvas::BrushStyle::Solid);
    for (int r = 0; r < charset::RowsPerChar; ++r)
        for (int k = 0; k < 8; ++k) {
            const TColor color = charset::IsInk(EditChar[r], k) ? ink : background;
            // Pen and brush share the colour, so a block shows no outline of its own.
            zoomed.SetPenColor(color);
            zoomed.SetBrushColor(color);
            zoomed.Rectangle(ZoomedBlock * k, ZoomedBlock * r, ZoomedBlock * k + ZoomedBlock,
                             ZoomedBlock * r + ZoomedBlock);
        }

    // Drawn after the blocks, which would otherwise cover the lines. Each line runs along the left
    // or top edge of a block, at 48 for the fourth, and none closes the right or bottom side.
    if (ShowGrid) {
        zoomed.SetBrushColor(clGridGrey);
        zoomed.SetPenColor(clGridGrey);
        for (int i = 0; i < 8; ++i) {
            const int a = ZoomedBlock * i;
            zoomed.MoveTo(a, 0);
            zoomed.LineTo(a, 127);
            zoomed.MoveTo(0, a);
            zoomed.LineTo(127, a);
        }
    }
}

void TMainForm::PickPanelColor(ColorPanel* panel)
{
    // One dialog serves both panels and opens at the colour last accepted in it.
    const std::optional<TColor> chosen = CurrentDialogs().PickColor(this, lastAcceptedColor_);
    if (!chosen)
        return;
    // Reached only when a colour was accepted, so a cancel keeps both the panel and the colour the
    // dialog opens at next time.
    lastAcceptedColor_ = *chosen;
    panel->SetColor(*chosen);
    // Has to come before the two draws, which read the sheet's colours back from the swatches;
    // after them, the sheet would keep the old colours.
    UpdateSwatches();
    DrawCurrentChar();
    DrawCharSet();
}

void TMainForm::InkColorPanelClick() { PickPanelColor(InkColorPanel); }

void TMainForm::BackColorPanelClick() { PickPanelColor(BackColorPanel); }
