/*
 * Sends the paths, in the order given, to the command for their kind, after that command's
 * question about replacing work. A declined question skips that one file and the loop goes on.
 */
#include "commands/ArrivingFiles.h"

#include "commands/ProjectFiles.h"
#include "commands/ScreenFiles.h"
#include "commands/SetFiles.h"
#include "platform/DroppedFiles.h"

bool arrivingfiles::Open(const CommandContext& set, const CommandContext& screens, const QStringList& paths)
{
    bool screenOpened = false;
    for (const QString& path : paths) {
        if (IsProjectFile(path)) {
            // A project counts as opened when OpenFile reports success, a screen once its OpenFile
            // has run.
            if (projectfiles::MayReplace(screens) && projectfiles::OpenFile(screens, path))
                screenOpened = true;
        } else if (IsScreenFile(path)) {
            if (screenfiles::MayReplace(screens)) {
                screenfiles::OpenFile(screens, path);
                screenOpened = true;
            }
        } else if (setfiles::MayReplace(set)) {
            setfiles::OpenFile(set, path);
        }
    }
    return screenOpened;
}
