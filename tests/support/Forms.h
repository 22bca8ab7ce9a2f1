#pragma once

#include "ScriptedDialogs.h"

// Fresh windows and scripted dialogs for one test: the five windows are created as
// the program creates them, the main window is shown so its start-up runs, and all
// are destroyed again at the end.
class FormsFixture {
public:
    FormsFixture();
    ~FormsFixture();
    FormsFixture(const FormsFixture&) = delete;
    FormsFixture& operator=(const FormsFixture&) = delete;

    ScriptedDialogs& dialogs;
};
