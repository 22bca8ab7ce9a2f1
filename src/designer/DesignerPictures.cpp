// The screen as a PNG picture, with or without the machine's border around it, and a picture read into a screen and the
// set it needs.
#include "designer/DesignerForm.h"

#include "core/ScreenPicture.h"
#include "designer/ExportPlaces.h"
#include "document/Editor.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/PictureFile.h"
#include "tools/ToolBox.h"

void TDesignerForm::ConnectPictures()
{
    connect(ui_.ImportImageAction, &QAction::triggered, this, &TDesignerForm::ImportImage);
    connect(ui_.ExportPngAction, &QAction::triggered, this, &TDesignerForm::ExportPng);
    connect(ui_.ExportPngWithBorderAction, &QAction::triggered, this, &TDesignerForm::ExportPngWithBorder);
}

void TDesignerForm::ImportImage()
{
    if (!ReadsIntoScreen("an imported picture"))
        return;
    const std::optional<pixels::Image> picture = AskForPicture(this);
    if (!picture)
        return;
    const Result<screenpicture::ImportedScreen> imported =
        screenpicture::ImageToScreen(*picture, ui_.LossyImportAction->isChecked());
    if (!imported) {
        CurrentDialogs().Error(this, QString::fromStdString(imported.error()));
        return;
    }
    if (editor_.Screen().IsModified() &&
        !CurrentDialogs().Confirm(this, "The screen is not saved. Replace it with the picture?"))
        return;
    if (editor_.Set().IsModified() &&
        !CurrentDialogs().Confirm(this, "The character set is not saved. Replace it with the picture's characters?"))
        return;
    tools_->Interrupt();
    // One step of the screen's history takes back the picture's characters too.
    editor_.Screen().ChangeWithSet("Import image", imported->Screen, editor_.Set(), imported->Set);
    if (imported->ChangedCells > 0)
        CurrentDialogs().Inform(
            this,
            QString("%1 cells kept only their most common colour besides the background.").arg(imported->ChangedCells));
}

void TDesignerForm::ExportPng()
{
    if (const std::optional<int> scale = AskPictureScale(this, "PNG image"))
        SaveBytes(exportplaces::AtScreen(editor_, ExportPngDialog),
                  png::EncodePng(screenpicture::RenderScreen(editor_.Screen().Data(), editor_.Set().Bytes(), *scale)));
}

void TDesignerForm::ExportPngWithBorder()
{
    if (const std::optional<int> scale = AskPictureScale(this, "PNG image with border"))
        SaveBytes(exportplaces::AtScreen(editor_, ExportPngDialog),
                  png::EncodePng(
                      screenpicture::RenderScreenWithBorder(editor_.Screen().Data(), editor_.Set().Bytes(), *scale)));
}
