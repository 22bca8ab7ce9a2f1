/*
 * Turns a picture into the current screen's cells and the characters they need. ImportImage asks
 * for the picture, for where the characters go when the set is shared, and for the reduction
 * settings, and replaces cells and characters after the last question. The characters go into the
 * current set, into a new set of the screen's own, or into places no other screen shows. The
 * settings are remembered as a list that is written and read in the same order.
 */
#include "commands/PictureImport.h"

#include "commands/CommandContext.h"
#include "commands/ScreenChecks.h"
#include "core/reduction/PictureReduction.h"
#include "core/reduction/UnusedCharacters.h"
#include "document/ProjectDocument.h"
#include "document/ProjectSteps.h"
#include "document/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/PictureFile.h"
#include "platform/Settings.h"

namespace pictureimport {

namespace {

// The settings as remembered: the mode, the characters, the dithering and the four
// registers, each a palette index or empty when chosen automatically.
constexpr int RememberedCount = 3 + reduction::RegisterCount;

// Empty, unreadable or out-of-range text gives otherwise: for a range of 0 to 15, "7" gives 7,
// while "16" and "" give the fallback.
int RememberedNumber(const QString& text, int lowest, int highest, int otherwise)
{
    bool read = false;
    const int value = text.toInt(&read);
    return read && value >= lowest && value <= highest ? value : otherwise;
}

reduction::Settings RememberedImportSettings()
{
    const QStringList remembered = settings::ReadList(settings::PictureImport);
    reduction::Settings chosen;
    // Entries are known by their position alone, so a list of another length is dropped whole and
    // the defaults stand.
    if (remembered.size() != RememberedCount)
        return chosen;
    // The mode is read first because the limit on characters depends on it. A count beyond that
    // limit falls back to the limit itself.
    chosen.Mode = screen::DisplayMode(RememberedNumber(remembered[0], 0, screen::DisplayModeCount - 1, 0));
    chosen.Characters = RememberedNumber(remembered[1], 1, reduction::CharacterLimit(chosen.Mode),
                                         reduction::CharacterLimit(chosen.Mode));
    chosen.Dithering = dither::Dithering(RememberedNumber(remembered[2], 0, int(dither::Dithering::FloydSteinberg), 0));
    for (int i = 0; i < reduction::RegisterCount; ++i) {
        // -1 lies outside the palette and marks an empty entry, which leaves the register to be
        // chosen automatically. A remembered 0 is a palette index like the others, hence the test
        // for 0 and up.
        const int color = RememberedNumber(remembered[3 + i], 0, palette::PaletteSize - 1, -1);
        if (color >= 0)
            chosen.Fixed[std::size_t(i)] = std::uint8_t(color);
    }
    return chosen;
}

void RememberImportSettings(const reduction::Settings& chosen)
{
    // The mode and the dithering are kept as their enum numbers, so renumbering either enum
    // changes what a remembered list means.
    QStringList remembered{QString::number(int(chosen.Mode)), QString::number(chosen.Characters),
                           QString::number(int(chosen.Dithering))};
    for (const std::optional<std::uint8_t>& color : chosen.Fixed)
        remembered << (color ? QString::number(*color) : QString());
    settings::WriteList(settings::PictureImport, remembered);
}

// Where a picture's characters go when other screens show the screen's set: a set of
// the screen's own, or the characters no other screen shows.
enum class CharactersGo { IntoTheSet, IntoOwnSet, IntoUnused };

reduction::CharacterMarks ShownByOthers(const ProjectDocument& project, const ScreenDocument& screen)
{
    std::vector<const screen::ScreenData*> others;
    // Compares addresses: another screen counts when it shows the very same set document, not a
    // different set with equal characters.
    for (int i = 0; i < project.ScreenCount(); ++i)
        if (const ScreenDocument& other = project.ScreenAt(i);
            &other != &screen && &other.ShownIn() == &screen.ShownIn())
            others.push_back(&other.Data());
    return reduction::CharactersShown(others);
}

int UnusedCount(const reduction::CharacterMarks& usedByOthers)
{
    return charset::CharCount - int(usedByOthers.count());
}

std::optional<CharactersGo> AskWhereCharactersGo(const CommandContext& context, const ScreenDocument& screen,
                                                 const reduction::CharacterMarks& usedByOthers)
{
    if (!context.Documents.SetIsShared(screen))
        return CharactersGo::IntoTheSet;
    const int unused = UnusedCount(usedByOthers);
    const std::optional<int> chosen = CurrentDialogs().ChooseItem(
        context.Window, "Import picture",
        "Other screens are shown in the set \"" + screen.ShownIn().Name() + "\". The picture's characters go",
        {"into a set of this screen's own", QString("into the %1 characters no other screen shows").arg(unused)}, 0);
    if (!chosen)
        return std::nullopt;
    // The positions are those of the two texts above, so reordering the texts means changing this
    // test.
    return *chosen == 0 ? CharactersGo::IntoOwnSet : CharactersGo::IntoUnused;
}

// One step of the screen's history: the picture's characters in a set of the screen's
// own, shown from now on, and its cells.
void ImportIntoOwnSet(const CommandContext& context, ScreenDocument& screen, const reduction::Reduced& result)
{
    // Saved with the project as the screen's step is: the project holds it in no other file.
    auto set = std::make_unique<SetDocument>();
    set->Load(result.Set, screen.Name() + " set", {});
    // Read before the step below is pushed, while the screen still shows its old set.
    set->SetExportAddress(screen.ShownIn().ExportAddress());
    // Without the macro, the change of set and the change of cells would be undone separately.
    screen.History().beginMacro("Import image");
    screen.History().push(new ShowInSetStep("Import image", context.Documents, screen, std::move(set)));
    screen.ChangeWithBackground("Import image", result.Screen);
    screen.History().endMacro();
}

void ImportIntoUnused(const CommandContext& context, ScreenDocument& screen, const reduction::Reduced& result,
                      const reduction::CharacterMarks& usedByOthers)
{
    const Result<reduction::PlacedPicture> placed =
        reduction::PlaceInUnused(result.Screen, result.Set, screen.ShownIn().Bytes(), usedByOthers);
    // Nothing has been changed yet, so a failed placement leaves the screen and its set as they
    // were.
    if (!placed) {
        CurrentDialogs().Error(context.Window, QString::fromStdString(placed.error()));
        return;
    }
    screen.ChangeWithSet("Import image", placed->Screen, screen.ShownIn(), placed->Set);
}

}  // namespace

void ImportImage(const CommandContext& context)
{
    ScreenDocument* const screen = screenchecks::CellsToReadInto(context, "a picture");
    if (!screen)
        return;
    const std::optional<pixels::Image> picture = AskForPicture(context.Window);
    if (!picture)
        return;
    const reduction::ScreenSize size = reduction::ScreenSizeOf(*picture);
    // Checked before the remaining dialogs, so that no settings are chosen for a picture that
    // cannot fit. A side of exactly MaxSide is accepted.
    if (size.Columns > screen::MaxSide || size.Rows > screen::MaxSide) {
        CurrentDialogs().Error(context.Window,
                               QString("The picture makes a screen of %1 × %2 cells; a screen has at most %3 "
                                       "cells a side.")
                                   .arg(size.Columns)
                                   .arg(size.Rows)
                                   .arg(screen::MaxSide));
        return;
    }
    // The other screens keep their cells while the dialogs are open, so what they show is
    // read once.
    const reduction::CharacterMarks usedByOthers = ShownByOthers(context.Documents, *screen);
    const std::optional<CharactersGo> into = AskWhereCharactersGo(context, *screen, usedByOthers);
    if (!into)
        return;
    reduction::Settings start = RememberedImportSettings();
    // Starts the dialog at no more characters than there is room for: 40 unused and 200 remembered
    // give 40, 200 unused and 64 remembered give 64, and none unused gives 1, the lower bound of
    // the clamp.
    if (*into == CharactersGo::IntoUnused)
        start.Characters = std::clamp(UnusedCount(usedByOthers), 1, start.Characters);
    start.Palette = context.View.Palette();
    const std::optional<PictureImport> imported = CurrentDialogs().AskPictureImport(context.Window, *picture, start);
    if (!imported)
        return;
    // Remembered even when a question below is answered with no.
    RememberImportSettings(imported->Settings);
    ProjectDocument& project = context.Documents;
    if (screen->IsModified() &&
        !CurrentDialogs().Confirm(context.Window, "The screen is not saved. Replace it with the picture?"))
        return;
    // These two ways skip the question about an unsaved set: one makes a new set, the other fills
    // characters the other screens do not show.
    if (*into != CharactersGo::IntoTheSet) {
        context.EndGestures();
        if (*into == CharactersGo::IntoOwnSet)
            ImportIntoOwnSet(context, *screen, imported->Result);
        else
            ImportIntoUnused(context, *screen, imported->Result, usedByOthers);
        return;
    }
    if (project.Set().IsModified() &&
        !CurrentDialogs().Confirm(context.Window,
                                  "The character set is not saved. Replace it with the picture's characters?"))
        return;
    // Comes after the last question, so that declining leaves a gesture alone, and before the
    // change, so that the import's step does not land inside one.
    context.EndGestures();
    // One step of the screen's history takes back the picture's characters and the
    // screen's size too.
    screen->ChangeWithSet("Import image", imported->Result.Screen, project.Set(), imported->Result.Set);
}

}  // namespace pictureimport
