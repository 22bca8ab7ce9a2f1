#pragma once

#include "core/formats/Project.h"
#include "core/machine/Palette.h"
#include "core/machine/TColor.h"
#include "core/screen/ScreenTools.h"
#include "document/ScreenDocument.h"
#include "document/SetDocument.h"
#include "document/TilesDocument.h"

#include <QObject>

#include <bitset>
#include <functional>
#include <memory>
#include <vector>

// One editing session: the set and its screens, one of them current, and what the
// windows show of them that no file keeps (the selected character, the colours the set is
// drawn in, the draw mode and grid, the designer's characters and colour). Made in
// main() and handed to every window, so that no window keeps state another one needs.
class Editor : public QObject {
    Q_OBJECT
public:
    Editor();

    SetDocument& Set() { return set_; }
    const SetDocument& Set() const { return set_; }
    // The screen the designer shows and edits: the current one, or the tile sheet while
    // the tiles are edited.
    ScreenDocument& Screen() { return editingTiles_ ? tileSheet_ : *screens_[std::size_t(current_)]; }
    const ScreenDocument& Screen() const { return editingTiles_ ? tileSheet_ : *screens_[std::size_t(current_)]; }

    // The screens in their order; there is always at least one.
    int ScreenCount() const { return int(screens_.size()); }
    ScreenDocument& ScreenAt(int index) { return *screens_[std::size_t(index)]; }
    const ScreenDocument& ScreenAt(int index) const { return *screens_[std::size_t(index)]; }
    int CurrentScreen() const { return current_; }
    void SetCurrentScreen(int index);
    // A screen made from `data` with its own empty history, placed at `index` and made
    // current.
    ScreenDocument& InsertScreen(int index, const QString& name, const screen::ScreenData& data);
    // The same for a map of the project's tiles, in the display settings and on the
    // background of `settings`.
    ScreenDocument& InsertMap(int index, const QString& name, const tiles::TileMap& map,
                              const screen::ScreenData& settings);
    // Drops the screen at `index`; the last one stays.
    void RemoveScreen(int index);
    void MoveScreen(int from, int to);
    // Drops every screen but the current one, which keeps its history.
    void KeepOnlyCurrentScreen();
    struct NamedScreen {
        QString Name;
        screen::ScreenData Data;
        std::optional<tiles::TileMap> Map = std::nullopt;
    };
    // Every screen replaced by `screens`, at least one, each with a history of its own at a
    // saved state, the first one current; `kept` are what a newer version wrote into the
    // project that this one keeps for its next save.
    void ReplaceScreens(const std::vector<NamedScreen>& screens, const std::vector<project::Chunk>& kept,
                        const tiles::TileSet& tiles = {});
    const std::vector<project::Chunk>& KeptChunks() const { return keptChunks_; }
    // The tiles the project's maps are built from.
    const tiles::TileSet& Tiles() const { return tileSet_.Tiles(); }
    TilesDocument& TileSet() { return tileSet_; }
    // The tile set laid out as one screen, whose history holds every change of the tiles.
    ScreenDocument& TileSheet() { return tileSheet_; }
    const ScreenDocument& TileSheet() const { return tileSheet_; }
    // Whether the designer shows the tile sheet rather than the current screen; the sheet
    // takes the display settings of the map it is opened from.
    bool EditsTiles() const { return editingTiles_; }
    void EditTiles(bool on);
    // Whether the set and the screens are one project, kept in ProjectPath (empty for a
    // project never saved). A second screen makes one of the loose set and screen.
    bool HasProject() const { return hasProject_; }
    const QString& ProjectPath() const { return projectPath_; }
    // The project file's name, or "Untitled".
    QString ProjectName() const;
    void StartProject();
    void EndProject();
    // The project was opened from or written to `path`: every screen and the set count as
    // saved with it.
    void MarkProjectSaved(const QString& path);
    // Whether anything the project file holds is unsaved: the set, a screen, or which
    // screens there are, their names and their order.
    bool ProjectModified() const;
    // The same without the set: a screen, or the list of screens.
    bool ScreensModified() const;
    // Whether which screens there are, their names or their order changed since saved.
    bool ListModified() const { return listModified_; }
    // The project as crash recovery kept it.
    void RestoreProject(bool hasProject, const QString& path, bool listModified);

    // Calls `link` with the current screen now and whenever another becomes current; what
    // `link` connects with `context` as receiver ends when its screen stops being current.
    void FollowScreen(QObject* owner, const std::function<void(ScreenDocument& screen, QObject* context)>& link);

    int Selected() const { return selected_; }
    void Select(int character);
    charset::Rows SelectedRows() const { return set_.Character(selected_); }

    // The main window's colours: the set is drawn in them, the files know nothing of them.
    TColor Ink() const { return ink_; }
    TColor Background() const { return background_; }
    void SetColors(TColor ink, TColor background);

    // The main window's multicolour view: the set drawn and edited as pixel pairs in the
    // background (00), multicolour 1 (01), multicolour 2 (10) and the ink (11); the pen is
    // the pair the left button paints.
    bool MulticolourView() const { return multicolourView_; }
    void SetMulticolourView(bool on);
    TColor Multicolour1() const { return multicolour1_; }
    TColor Multicolour2() const { return multicolour2_; }
    void SetMulticolours(TColor first, TColor second);
    int Pen() const { return pen_; }
    void SetPen(int pen);

    enum class DrawMode { Draw, Invert };
    DrawMode Mode() const { return mode_; }
    void SetMode(DrawMode mode) { mode_ = mode; }
    bool ShowGrid() const { return showGrid_; }
    void SetShowGrid(bool show);
    // Whether the designer writes each cell's material over it.
    bool ShowsMaterials() const { return showMaterials_; }
    void SetShowMaterials(bool show);

    // The designer's tools: the character each mouse button places, the keyboard set
    // F1..F8 place from, and the palette index characters are placed in. On a map they
    // are tile numbers, kept apart from the characters placed on screens.
    // F1..F8 place the eight characters of one of the 32 key sets.
    static constexpr int CharsPerKeySet = 8;
    static constexpr int KeySetCount = 32;
    // The first character of the chosen key set.
    int KeySetStart() const { return KeySet() * CharsPerKeySet; }
    int LeftChar() const { return Placing().Left; }
    int RightChar() const { return Placing().Right; }
    int KeySet() const { return Placing().KeySet; }
    // Whether the buttons and keys place tiles: the current screen is a map.
    bool PlacesTiles() const { return Screen().IsMap(); }
    int CharColor() const { return charColor_; }
    void SetLeftChar(int code);
    void SetRightChar(int code);
    void SetKeySet(int keySet);
    void SetCharColor(int index);
    // How the designer colours the cells it places beyond the picked colour: flashing,
    // and as multicolour cells in Multicolour mode.
    bool PlaceFlashing() const { return placeFlashing_; }
    bool PlaceMulticolour() const { return placeMulticolour_; }
    void SetPlaceFlashing(bool flashing);
    void SetPlaceMulticolour(bool multicolour);
    // How a pasted region is stamped.
    const screentools::BrushOptions& BrushOptions() const { return brushOptions_; }
    void SetBrushOptions(const screentools::BrushOptions& options);
    // The colour code cells are placed in: the character colour with the flash bit in
    // the modes that flash, and in Multicolour mode with bit 3 saying the cell's kind.
    std::uint8_t PlacedColor() const;
    // The palette index placed cells show their ink in, which in Multicolour mode lacks
    // bit 3 of the hue: there that bit says whether a cell is a multicolour one.
    int ShownCharColor() const;
    // The palette indexes that, as the character colour, placed cells would show as
    // another colour.
    std::bitset<palette::PaletteSize> CharColorsShownInexactly() const;

signals:
    void selectionChanged(int character);
    void colorsChanged();
    void gridChanged();
    void materialsShownChanged();
    void toolsChanged();
    // Another screen became current.
    void currentScreenChanged();
    // A screen came, went, moved or was renamed.
    void screensChanged();
    // Any screen changed or became saved or unsaved.
    void screenStateChanged();
    // A project began or ended, or was saved or changed its file.
    void projectChanged();

private:
    std::uint8_t PlacedColorOf(int index) const;
    int InkShown(std::uint8_t color) const;

    void Adopt(ScreenDocument& screen);
    // A screen or map of `named`, followed by the editor, with a history of its own at a
    // saved state or none.
    std::unique_ptr<ScreenDocument> MadeScreen(const NamedScreen& named, bool saved);
    // Places `screen` at `index` and makes it current.
    ScreenDocument& Insert(int index, std::unique_ptr<ScreenDocument> screen);
    void ListChanged();
    void ResetTiles(const tiles::TileSet& tiles);

    // What the buttons and F1..F8 place, on screens or on maps.
    struct Placed {
        int Left = 0;
        int Right = 0;
        int KeySet = 0;
    };
    const Placed& Placing() const { return PlacesTiles() ? tilePlacing_ : charPlacing_; }
    Placed& Placing() { return PlacesTiles() ? tilePlacing_ : charPlacing_; }

    SetDocument set_;
    std::vector<std::unique_ptr<ScreenDocument>> screens_;
    int current_ = 0;
    bool hasProject_ = false;
    bool listModified_ = false;
    QString projectPath_;
    std::vector<project::Chunk> keptChunks_;
    TilesDocument tileSet_;
    ScreenDocument tileSheet_;
    bool editingTiles_ = false;
    int selected_ = 0;
    TColor ink_ = clBlack;
    TColor background_ = clWhite;
    bool multicolourView_ = false;
    TColor multicolour1_;
    TColor multicolour2_;
    int pen_ = 3;
    DrawMode mode_ = DrawMode::Draw;
    bool showGrid_ = false;
    bool showMaterials_ = false;
    Placed charPlacing_{.Left = 0, .Right = 32, .KeySet = 0};
    Placed tilePlacing_{.Left = 0, .Right = 1, .KeySet = 0};
    int charColor_ = 0;
    bool placeFlashing_ = false;
    bool placeMulticolour_ = false;
    screentools::BrushOptions brushOptions_;
};
