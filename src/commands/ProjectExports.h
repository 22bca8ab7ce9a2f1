#pragma once

struct CommandContext;

// The exports of the project's screens and maps from the designer's File menu: every
// screen at once, each as a PNG picture and all of them as one assembler source in a
// chosen folder; the 40 x 25 ones as one runnable slideshow; and the current map's set,
// tiles and numbers in the layout the Export map dialog chose; the current screen or map
// as a Tiled map; and from the main window's Project menu, the Standard screens as a
// Petmate workspace.
namespace projectexports {

void ExportAllScreens(const CommandContext& context);
void ExportSlideshow(const CommandContext& context);
void ExportMap(const CommandContext& context);
void ExportTiledMap(const CommandContext& context);
void ExportPetmateWorkspace(const CommandContext& context);

}  // namespace projectexports
