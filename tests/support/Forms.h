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

// The character set as bytes, to compare with files and expectations.
QByteArray SetBytes();

// Shows the designer as the main window's button does, without its modal loop, and
// waits until it has the keyboard.
void OpenDesigner();
