// The screen as a PNG picture, with or without the machine's border around it, and a picture read into a screen and the
// set it needs.
#include "designer/DesignerForm.h"

#include "commands/ExportPlaces.h"
#include "commands/ScreenChecks.h"
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"
#include "document/Editor.h"
#include "picture/Png.h"
#include "platform/Dialogs.h"
#include "platform/PictureFile.h"
#include "platform/Settings.h"
#include "tools/ToolBox.h"

namespace {

// The settings as remembered: the mode, the characters, the dithering and the four
// registers, each a palette index or empty when chosen automatically.
constexpr int RememberedCount = 3 + reduction::RegisterCount;

// Text that is no number and a number out of range both give `otherwise`: "9" with the range 0 to
// 3 does. `otherwise` itself is not checked, so a caller may pass a value outside the range to
// recognise a failed read.
int RememberedNumber(const QString& text, int lowest, int highest, int otherwise)
{
    bool read = false;
    const int value = text.toInt(&read);
    return read && value >= lowest && value <= highest ? value : otherwise;
}

// A list of the wrong length is dropped whole and the defaults returned, since its entries could
// not be matched to settings by position. In a list of the right length each unusable entry falls
// back on its own.
reduction::Settings RememberedImportSettings()
{
    const QStringList remembered = settings::ReadList(settings::PictureImport);
    reduction::Settings chosen;
    if (remembered.size() != RememberedCount)
        return chosen;
    chosen.Mode = screen::DisplayMode(RememberedNumber(remembered[0], 0, screen::DisplayModeCount - 1, 0));
    // The mode has to be read before this, because the limit depends on it. A count above the
    // limit of that mode, or one that cannot be read, becomes the limit.
    chosen.Characters = RememberedNumber(remembered[1], 1, reduction::CharacterLimit(chosen.Mode),
                                         reduction::CharacterLimit(chosen.Mode));
    chosen.Dithering = dither::Dithering(RememberedNumber(remembered[2], 0, int(dither::Dithering::FloydSteinberg), 0));
    for (int i = 0; i < reduction::RegisterCount; ++i) {
        // No palette index is negative, so -1 marks an entry without a usable colour, and that
        // register stays as it was constructed.
        const int color = RememberedNumber(remembered[3 + i], 0, palette::PaletteSize - 1, -1);
        if (color >= 0)
            chosen.Fixed[std::size_t(i)] = std::uint8_t(color);
    }
    return chosen;
}

// Writes the entries in the order RememberedImportSettings reads them. A register without a colour
// still gets its entry; left out, it would shorten the list and make the reader drop all of it.
void RememberImportSettings(const reduction::Settings& chosen)
{
    QStringList remembered{QString::number(int(chosen.Mode)), QString::number(chosen.Characters),
                           QString::number(int(chosen.Dithering))};
    for (const std::optional<std::uint8_t>& color : chosen.Fixed)
        remembered << (color ? QString::number(*color) : QString());
    settings::WriteList(settings::PictureImport, remembered);
}

}  // namespace

void TDesignerForm::ConnectPictures()
{
    connect(ui_.ImportImageAction, &QAction::triggered, this, &TDesignerForm::ImportImage);
    connect(ui_.ExportPngAction, &QAction::triggered, this, &TDesignerForm::ExportPng);
    connect(ui_.ExportPngWithBorderAction, &QAction::triggered, this, &TDesignerForm::ExportPngWithBorder);
}

// Every question comes before the first change to the documents, so giving up at any of them
// leaves the screen and the set as they were.
void TDesignerForm::ImportImage()
{
    ScreenDocument* const screen = screenchecks::CellsToReadInto(commands_, "a picture");
    if (!screen)
        return;
    const std::optional<pixels::Image> picture = AskForPicture(this);
    if (!picture)
        return;
    // Checked before the settings are asked for, so nobody chooses settings for a picture that
    // cannot fit. A side of exactly MaxSide cells passes.
    const reduction::ScreenSize size = reduction::ScreenSizeOf(*picture);
    if (size.Columns > screen::MaxSide || size.Rows > screen::MaxSide) {
        CurrentDialogs().Error(this,
                               QString("The picture makes a screen of %1 × %2 cells; a screen has at most %3 "
                                       "cells a side.")
                                   .arg(size.Columns)
                                   .arg(size.Rows)
                                   .arg(screen::MaxSide));
        return;
    }
    // The answer carries the finished screen and set beside the chosen settings, so nothing is
    // reduced again here.
    const std::optional<PictureImport> imported =
        CurrentDialogs().AskPictureImport(this, *picture, RememberedImportSettings());
    if (!imported)
        return;
    // Remembered before the confirmations, so the settings are kept for the next import even if
    // the replacement is then declined.
    RememberImportSettings(imported->Settings);
    if (screen->IsModified() &&
        !CurrentDialogs().Confirm(this, "The screen is not saved. Replace it with the picture?"))
        return;
    if (editor_.Set().IsModified() &&
        !CurrentDialogs().Confirm(this, "The character set is not saved. Replace it with the picture's characters?"))
        return;
    // Left until the last question is answered, so an import given up earlier never gets here.
    tools_->Interrupt();
    // One step of the screen's history takes back the picture's characters and the
    // screen's size too.
    screen->ChangeWithSet("Import image", imported->Result.Screen, editor_.Set(), imported->Result.Set);
}

// The arguments are evaluated before the call, so the picture is already rendered and encoded when
// SaveBytes receives it. Without a scale nothing is rendered or saved.
void TDesignerForm::ExportPng()
{
    if (const std::optional<int> scale = AskPictureScale(this, "PNG image"))
        exportplaces::SaveBytes(
            commands_, exportplaces::AtScreen(editor_, ExportPngDialog),
            png::EncodePng(screenpicture::RenderScreen(editor_.Screen().ShownCells(), editor_.Set().Bytes(), *scale)));
}

// Takes the same path as ExportPng and differs only in the renderer and the title of the scale
// question.
void TDesignerForm::ExportPngWithBorder()
{
    if (const std::optional<int> scale = AskPictureScale(this, "PNG image with border"))
        exportplaces::SaveBytes(commands_, exportplaces::AtScreen(editor_, ExportPngDialog),
                                png::EncodePng(screenpicture::RenderScreenWithBorder(editor_.Screen().ShownCells(),
                                                                                     editor_.Set().Bytes(), *scale)));
}
