#pragma once

#include "document/ProjectDocument.h"
#include "main/MainForm.h"

#include <QStringList>

// The editor as the program runs it: the editor object, the real dialogs and the main
// window, made in that order and destroyed in the reverse.
class Session {
public:
    Session();

    ::ProjectDocument& ProjectDocument() { return project_; }
    TMainForm& Window() { return window_; }

    // Shows the main window; once it is painted, offers the work of an editor that did
    // not close and then opens `files` as the main window's OpenDocuments does.
    void Start(const QStringList& files = {});

private:
    // Names the application, gives it its icon and font and installs the real dialogs,
    // before the windows are built.
    struct ProgramSetUp {
        ProgramSetUp();
    };

    ProgramSetUp setUp_;
    ::ProjectDocument project_;
    TMainForm window_;
};
