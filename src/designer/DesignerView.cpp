// The Screen menu's commands of the view (zoom and cell grid) and Resize.
#include "designer/DesignerForm.h"

#include "core/CellPixels.h"
#include "core/ScreenResize.h"
#include "designer/ScreenView.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"
#include "tools/ToolBox.h"

void TDesignerForm::ConnectView()
{
    connect(ui_.ZoomInAction, &QAction::triggered, view_, &ScreenView::ZoomIn);
    connect(ui_.ZoomOutAction, &QAction::triggered, view_, &ScreenView::ZoomOut);
    connect(ui_.DefaultZoomAction, &QAction::triggered, view_, &ScreenView::DefaultZoom);
    connect(ui_.CellGridAction, &QAction::toggled, view_, &ScreenView::SetCellGrid);
    connect(view_, &ScreenView::zoomChanged, this, &TDesignerForm::ShowZoom);
    connect(ui_.ResizeScreenAction, &QAction::triggered, this, &TDesignerForm::ResizeScreen);
    ShowZoom(view_->Zoom());
}

void TDesignerForm::ShowZoom(int zoom)
{
    ui_.ZoomInAction->setEnabled(zoom < cellpixels::MaxZoom);
    ui_.ZoomOutAction->setEnabled(zoom > cellpixels::MinZoom);
}

void TDesignerForm::ResizeScreen()
{
    const screen::ScreenData& data = editor_.Screen().Data();
    const std::optional<ResizeRequest> asked = CurrentDialogs().AskScreenResize(this, data.Width, data.Height);
    if (!asked)
        return;
    tools_->Interrupt();
    editor_.Screen().Change("Resize screen",
                            screen::Resized(data, asked->Width, asked->Height, asked->Anchor, editor_.PlacedColor()));
}
