// Selecting regions of the screen, cutting, copying, pasting and deleting them, and the
// brush a paste gives: it follows the pointer and each left click stamps it.
#include "designer/DesignerForm.h"

#include "core/ScreenText.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"
#include "platform/ScreenClipboard.h"

// Each action runs its slot directly. Selecting all is the exception: it changes to the select
// tool first and only then selects the whole grid.
void TDesignerForm::ConnectClipboard()
{
    connect(ui_.CutAction, &QAction::triggered, this, &TDesignerForm::Cut);
    connect(ui_.CopyAction, &QAction::triggered, this, &TDesignerForm::Copy);
    connect(ui_.PasteAction, &QAction::triggered, this, &TDesignerForm::Paste);
    connect(ui_.DeleteAction, &QAction::triggered, this, &TDesignerForm::DeleteSelection);
    connect(ui_.SelectAllAction, &QAction::triggered, this, [this] {
        ChooseTool(Tool::Select);
        SelectRegion(screentools::WholeGrid(screentools::ScreenGrid(editor_.Screen().Data())));
    });
    // Flipping or masking changes what a stamp would give, so every option in the brush menu
    // rebuilds the preview at once.
    for (QAction* option : ui_.BrushMenu->actions())
        connect(option, &QAction::toggled, this, &TDesignerForm::RefreshPreview);
    // Starts with nothing selected, which also disables Cut, Copy and Delete.
    SelectRegion(std::nullopt);
}

void TDesignerForm::SelectRegion(std::optional<screentools::Region> region)
{
    // Has to come before the assignment: the cells to redraw are worked out from the region still
    // in selection_, so the old outline would otherwise stay on the picture.
    EraseMarks();
    selection_ = region;
    DrawMarks();
    for (QAction* action : {ui_.CutAction, ui_.CopyAction, ui_.DeleteAction})
        action->setEnabled(selection_.has_value());
}

void TDesignerForm::Copy()
{
    if (selection_)
        PutRegionOnClipboard(editor_.Screen().Data(), editor_.Set().Bytes(), *selection_);
}

void TDesignerForm::Cut()
{
    // ClearedSelection dereferences selection_ unchecked, so callers leave early when nothing is
    // selected.
    if (!selection_)
        return;
    Copy();
    editor_.Screen().Change("Cut", ClearedSelection());
}

void TDesignerForm::DeleteSelection()
{
    if (selection_)
        editor_.Screen().Change("Delete", ClearedSelection());
}

// The selection as spaces in the colour characters are placed in.
screen::ScreenData TDesignerForm::ClearedSelection() const
{
    const screentools::Region& region = *selection_;
    const screentools::Content space{screentools::SpaceCode, editor_.PlacedColor()};
    const screen::ScreenData& data = editor_.Screen().Data();
    // The second corner is the region's last cell, hence the - 1: a region at column 3 that is 4
    // wide runs from column 3 to column 6.
    const std::vector<screen::Cell> cells = screentools::BoxCells(
        {region.Column, region.Row}, {region.Column + region.Width - 1, region.Row + region.Height - 1}, true);
    return screentools::Applied(data, screentools::Painted(screentools::ScreenGrid(data), cells, space));
}

void TDesignerForm::Paste()
{
    // Ends a stroke still held, so what is pasted becomes a step of its own in the history.
    FinishStroke();
    const ClipboardOffer offer = OfferOnClipboard();
    if (const auto* brush = std::get_if<screentools::Brush>(&offer)) {
        TakeBrush(*brush);
        return;
    }
    // With the text tool, text is typed at once; with another tool it becomes a brush in the
    // placed colour. Text that gives no brush falls through to the message below.
    if (const auto* text = std::get_if<QString>(&offer)) {
        if (tool_ == Tool::Text) {
            TypeText(*text);
            return;
        }
        if (std::optional<screentools::Brush> brush =
                screentext::BrushOfText(text->toStdU32String(), editor_.PlacedColor())) {
            TakeBrush(std::move(*brush));
            return;
        }
    }
    CurrentDialogs().Inform(this, "The clipboard holds no screen region and no text, so there is nothing to paste.");
}

void TDesignerForm::TakeBrush(screentools::Brush brush)
{
    brush_ = std::move(brush);
    RefreshPreview();
}

void TDesignerForm::DropBrush()
{
    brush_.reset();
    RefreshPreview();
}

screentools::BrushOptions TDesignerForm::ChosenBrushOptions() const
{
    // Filled in by position, so the order here must match the order of the fields in BrushOptions.
    return {ui_.FlipBrushXAction->isChecked(), ui_.FlipBrushYAction->isChecked(), ui_.CharactersOnlyAction->isChecked(),
            ui_.ColorsOnlyAction->isChecked(), ui_.TransparentSpacesAction->isChecked()};
}

// Needs a brush in hand, as brush_ is dereferenced unchecked. The brush is kept afterwards, so it
// can be stamped again; each stamp is a "Stamp" change with the options ticked at that moment.
void TDesignerForm::StampBrush()
{
    const screen::ScreenData& data = editor_.Screen().Data();
    editor_.Screen().Change(
        "Stamp",
        screentools::Applied(
            data, screentools::Stamped(screentools::ScreenGrid(data), *brush_, CursorCell(), ChosenBrushOptions())));
}
