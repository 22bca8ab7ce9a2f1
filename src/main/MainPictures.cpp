// The set as a PNG picture of the sheet, and a picture read into the set as characters.
#include "main/MainForm.h"

#include "core/formats/CharSetFile.h"
#include "core/render/SetPicture.h"
#include "document/Editor.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileIO.h"
#include "platform/PictureFile.h"

void TMainForm::ImportImage()
{
    const std::optional<pixels::Image> picture = AskForPicture(this);
    if (!picture)
        return;
    // Converted before the set is touched, so a picture that can't be used ends in an error box
    // with the set as it was.
    const Result<std::vector<std::uint8_t>> characters = setpicture::ImageToCharacters(*picture);
    if (!characters) {
        CurrentDialogs().Error(this, QString::fromStdString(characters.error()));
        return;
    }
    // The stroke ends before the bytes are copied, so its pixels are in the copy that replaces the
    // set.
    FinishStroke();
    SetDocument& set = editor_.Set();
    // The import is laid over a copy of the present set, and the result reaches the set in one
    // Change.
    charset::Bytes imported = set.Bytes();
    charsetfile::OverlayFilePrefix(imported, *characters);
    set.Change("Import image", imported, editor_.Selected(), editor_.Selected());
}

void TMainForm::ExportPng()
{
    const std::optional<int> scale = AskPictureScale(this, "PNG image");
    if (!scale)
        return;
    const std::optional<QString> path = CurrentDialogs().SaveFile(this, AtSet(ExportPngDialog));
    if (!path)
        return;
    const pixels::Image sheet =
        setpicture::RenderSheet(editor_.Set().Bytes(), editor_.Ink(), editor_.Background(), *scale);
    // Encoding runs inside the command too, so a failure there is handled like one in writing.
    RunFileCommand(this, [&] { WriteFileAtomically(*path, png::EncodePng(sheet)); });
}
