#pragma once

#include "platform/Dialogs.h"

#include <memory>

// The real boxes and dialogs: Qt's message boxes, file, colour and input dialogs, and
// the program's own palette picker.
std::unique_ptr<Dialogs> MakeQtDialogs();
