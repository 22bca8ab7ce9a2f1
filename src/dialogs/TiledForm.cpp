#include "dialogs/TiledForm.h"

#include "document/ViewState.h"

namespace {

constexpr int TileSize = 16;
// The lattice is laid for a 640 x 192 picture; the preview keeps the 20 x 7 tiles
// that fall inside it.
constexpr int LatticeRows = 12;
constexpr int LatticeColumns = 40;

}  // namespace

TTiledForm::TTiledForm(const ViewState& viewState, QWidget* parent) : FormDialog(parent), viewState_(viewState)
{
    ui_.SetUpUi(this);
    connect(ui_.OkButton, &QPushButton::clicked, this, &TTiledForm::close);
}

void TTiledForm::FormShow()
{
    Canvas tile(TileSize, TileSize);
    tile.DrawCharCell(0, 0, viewState_.SelectedRows().data(), viewState_.Ink(), viewState_.Background());
    Canvas& preview = ui_.PreviewImage->canvas();
    for (int i = 0; i < LatticeRows; ++i)
        for (int j = 0; j < LatticeColumns; ++j)
            preview.Draw(TileSize * j, TileSize * i, tile);
}
