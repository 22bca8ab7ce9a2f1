/*
 * Shows a sheet of 16 by 16 characters or tiles and reports a left or right press on it as a
 * number from 0 to 255 through `picked`. What a pick leads to is up to the signal's receiver. The
 * sheet is drawn from the current project, view and placing state when FormShow runs.
 */
#include "dialogs/ChooserForm.h"

#include "document/PlacingState.h"
#include "document/ProjectDocument.h"
#include "document/ViewState.h"
#include "platform/CharacterPictures.h"

#include <QKeyEvent>

namespace {

constexpr int CellSize = characterpictures::CellSize;

}  // namespace

TChooserForm::TChooserForm(const ProjectDocument& project, const ViewState& viewState, const PlacingState& placing,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool), project_(project), viewState_(viewState), placing_(placing)
{
    ui_.SetUpUi(this);
    connect(ui_.SheetImage, &Picture::mouseDown, this, &TChooserForm::SheetImageMouseDown);
}

void TChooserForm::FormShow()
{
    const GridDocument& screen = project_.Screen();
    const palette::PaletteTable& colors = viewState_.Colors();
    setWindowTitle(placing_.PlacesTiles() ? "Choose tiles" : "Choose characters");
    // Tiles are asked about before the display mode, so a standard display gets the tile sheet too
    // while tiles are placed.
    if (placing_.PlacesTiles())
        characterpictures::DrawTileSheet(ui_.SheetImage->canvas(), project_.Tiles(), project_.Set().Bytes(),
                                         {screen.Look().Display, screen.ShownBackground(colors), colors});
    else if (screen.Look().Display.Mode == screen::DisplayMode::Standard)
        characterpictures::DrawSheet(ui_.SheetImage->canvas(), project_.Set().Bytes(), viewState_.Ink(),
                                     viewState_.Background());
    else
        characterpictures::DrawSheetAsPlaced(
            ui_.SheetImage->canvas(), project_.Set().Bytes(),
            {screen.Look().Display, placing_.PlacedColor(), screen.ShownBackground(colors), colors});
}

void TChooserForm::SheetImageMouseDown(Qt::MouseButton button, int x, int y)
{
    // A press whose button is held elsewhere can report a point off the sheet.
    if (x < 0 || y < 0 || x >= 16 * CellSize || y >= 16 * CellSize)
        return;
    // Numbers run along the rows: column 2 of row 1 is 16 * 1 + 2 = 18. Other buttons pick
    // nothing.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        emit picked(button, 16 * (y / CellSize) + x / CellSize);
}

void TChooserForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
