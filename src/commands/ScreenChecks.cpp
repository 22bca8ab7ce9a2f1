#include "commands/ScreenChecks.h"

#include "commands/CommandContext.h"
#include "core/formats/FileFormats.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"

namespace screenchecks {

namespace {

// True for a screen of the machine's size; otherwise names its size and the refusal.
bool IsMachineSizeOrSay(const CommandContext& context, const QString& refusal)
{
    const screen::ScreenData& data = context.Documents.Screen().Data();
    if (data.IsMachineSize())
        return true;
    CurrentDialogs().Error(context.Window,
                           QString("The screen is %1 × %2 cells, and ").arg(data.Width).arg(data.Height) + refusal);
    return false;
}

}  // namespace

bool FitsMachineScreen(const CommandContext& context, const QString& what)
{
    return IsMachineSizeOrSay(context,
                              what + " " + QString::fromStdString(formats::HoldsMachineScreen(" × ")) +
                                  ". Save the project to keep it, or export it as PNG.");
}

bool TakesCells(const CommandContext& context, const QString& what)
{
    const ScreenDocument& screen = context.Documents.Screen();
    if (!screen.IsMap() && !screen.IsTileSheet())
        return true;
    CurrentDialogs().Error(context.Window,
                           what.left(1).toUpper() + what.mid(1) + " holds cells, and " +
                               (screen.IsMap() ? "a map" : "the tile sheet") +
                               " holds tiles. Choose a screen to read it into.");
    return false;
}

bool ReadsIntoScreen(const CommandContext& context, const QString& what)
{
    return TakesCells(context, what) &&
        IsMachineSizeOrSay(context, what + " fills a screen of 40 × 25. Make a new screen of 40 × 25 to read it into.");
}

}  // namespace screenchecks
