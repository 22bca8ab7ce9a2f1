/*
 * Paints the selected character at double size into one image, then stamps that image over a
 * second one in a lattice. Both steps run in this order at each showing, because the second copies
 * what the first has left in DrawImage.
 */
#include "Preview.h"

#include "Main.h"
#include "core/CharSet.h"

TTiledForm* TiledForm = nullptr;

namespace {

// Twice the 8 pixels of a character's side, matching the doubling in BuildTile; changing only one
// would leave gaps or overlaps.
constexpr int TileSize = 16;
// The lattice is laid for a 640 x 192 picture; the preview keeps the 20 x 7 tiles
// that fall inside it.
constexpr int LatticeRows = 12;
constexpr int LatticeColumns = 40;

}  // namespace

TTiledForm::TTiledForm(QWidget* parent) : FormDialog(parent)
{
    SetUpUi(this);
    connect(Button1, &QPushButton::clicked, this, &TTiledForm::Button1Click);
}

void TTiledForm::FormShow()
{
    BuildTile();
    TileThePreview();
}

void TTiledForm::Button1Click() { close(); }

void TTiledForm::BuildTile()
{
    const TColor ink = MainForm->InkColorPanel->Color();
    const TColor background = MainForm->BackColorPanel->Color();
    Canvas& tile = DrawImage->canvas();
    // Each pixel becomes a 2 x 2 block: row 3, column 5 fills x 10 to 11 and y 6 to 7.
    for (int r = 0; r < charset::RowsPerChar; ++r)
        for (int k = 0; k < 8; ++k) {
            const TColor color = charset::IsInk(EditChar[r], k) ? ink : background;
            tile.SetPixel(2 * k, 2 * r, color);
            tile.SetPixel(2 * k + 1, 2 * r, color);
            tile.SetPixel(2 * k, 2 * r + 1, color);
            tile.SetPixel(2 * k + 1, 2 * r + 1, color);
        }
}

void TTiledForm::TileThePreview()
{
    const Canvas& tile = DrawImage->canvas();
    Canvas& preview = PreviewImage->canvas();
    for (int i = 0; i < LatticeRows; ++i)
        for (int j = 0; j < LatticeColumns; ++j)
            preview.Draw(TileSize * j, TileSize * i, tile);
}
