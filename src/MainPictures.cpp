// The set as a PNG picture of the sheet, and a picture read into the set as characters.
#include "Main.h"

#include "core/CharSetExport.h"
#include "core/SetPicture.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/PictureFile.h"

void TMainForm::ConnectPictures()
{
    connect(ImportImage1, &QAction::triggered, this, &TMainForm::ImportImage1Click);
    connect(PngImage1, &QAction::triggered, this, &TMainForm::PngImage1Click);
}

void TMainForm::ImportImage1Click()
{
    const std::optional<pixels::Image> picture = AskForPicture(this);
    if (!picture)
        return;
    const Result<std::vector<std::uint8_t>> characters = setpicture::ImageToCharacters(*picture);
    if (!characters) {
        CurrentDialogs().Error(this, QString::fromStdString(characters.error()));
        return;
    }
    // The characters go over a copy, so CharSet still holds the old set when ReplaceCharSet
    // starts; changed in place, it would leave the undo step no difference to record.
    charset::Bytes imported = CharSet;
    charsetexport::OverlayFilePrefix(imported, *characters);
    ReplaceCharSet(imported);
}

void TMainForm::ReplaceCharSet(const charset::Bytes& set)
{
    // The assignment runs inside ChangeCharSet, which first ends a held stroke and copies the old
    // set, then builds the undo step from the characters that differ.
    ChangeCharSet("Import image", [&] { CharSet = set; });
    DrawCharSet();
    DrawCurrentChar();
    // Set without comparing, so even a picture equal to the present set counts as unsaved work.
    Saved = false;
    UpdateCaption();
}

void TMainForm::PngImage1Click()
{
    const std::optional<int> scale = AskPictureScale(this, "PNG image");
    if (!scale)
        return;
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, ExportPngDialog);
    if (!path)
        return;
    const pixels::Image sheet =
        setpicture::RenderSheet(CharSet, InkColorPanel->Color(), BackColorPanel->Color(), *scale);
    // The picture is encoded before WriteFileAtomically is entered, so an encoding that throws
    // leaves the chosen path untouched.
    RunFileCommand(this, [&] { WriteFileAtomically(*path, png::EncodePng(sheet)); });
}
