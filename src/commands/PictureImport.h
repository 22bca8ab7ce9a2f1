#pragma once

struct CommandContext;

// The designer's Import image: a picture read into the current screen and the set it
// needs, through the Import picture dialog, which starts at the settings chosen last.
namespace pictureimport {

void ImportImage(const CommandContext& context);

}  // namespace pictureimport
