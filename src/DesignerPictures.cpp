// The screen as a PNG picture, and a picture read into a screen and the set it needs.
#include "Designer.h"

#include "Main.h"
#include "core/Palette.h"
#include "core/ScreenPicture.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/PictureFile.h"

// Nothing changes until the picture has been read and converted and both questions are answered,
// so a cancel or an error on the way leaves the set and the screen as they were.
void TDesignerForm::ImportImage1Click()
{
    const std::optional<pixels::Image> picture = AskForPicture(this);
    if (!picture)
        return;
    const Result<screenpicture::ImportedScreen> imported =
        screenpicture::ImageToScreen(*picture, LossyImport1->isChecked());
    if (!imported) {
        CurrentDialogs().Error(this, QString::fromStdString(imported.error()));
        return;
    }
    if (!Designer.ScreenSaved &&
        !CurrentDialogs().Confirm(this, "The screen is not saved. Replace it with the picture?"))
        return;
    if (!Saved &&
        !CurrentDialogs().Confirm(this, "The character set is not saved. Replace it with the picture's characters?"))
        return;
    // The new set and the new screen are two steps in two histories, the main window's and the
    // designer's, so taking back one leaves the other in place.
    MainForm->ReplaceCharSet(imported->Set);
    ChangeScreen("Import image", [&] {
        Designer.Screen = imported->Screen;
        BackColorPanel->SetColor(palette::PaletteColor(Designer.Screen.BackColor));
    });
    // The choosers copy their characters from the main window's sheet, now redrawn.
    FormShow();
    ScreenChanged();
    if (imported->ChangedCells > 0)
        CurrentDialogs().Inform(
            this,
            QString("%1 cells kept only their most common colour besides the background.").arg(imported->ChangedCells));
}

// The picture is encoded before SaveBytes asks for a path. A cancelled scale question ends the
// export, and ScreenSaved stays as it is because a PNG does not count as saving the screen.
void TDesignerForm::ExportasPng1Click()
{
    if (const std::optional<int> scale = AskPictureScale(this, "PNG image"))
        SaveBytes(ExportPngDialog, png::EncodePng(screenpicture::RenderScreen(Designer.Screen, CharSet, *scale)));
}
