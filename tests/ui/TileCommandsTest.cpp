// The Tiles menu: maps made new, from screens and back into screens, tiles from a
// selection, the tile size, colouring, materials and tidying the set, each one step of the
// tile sheet's history; and the commands that would lay cells over a map's tiles kept off
// maps and the sheet.
#include "Forms.h"

#include "core/tiles/TileSheet.h"
#include "platform/ScreenClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>

namespace {

// What a Tiles command says away from the tile sheet, whose history holds its step.
QStringList AwayFromSheet(QStringList told)
{
    // A list without lines comes back empty, so a test that expects nothing told can pass its
    // empty list through here as well.
    for (QString& line : told)
        line += " Undo takes it back in Tiles > Edit tiles.";
    return told;
}

// The item is looked up by its object name in the designer's form, so the tests trigger the very
// actions the menus hold.
QAction* Action(const char* name) { return ActionOf(DesignerForm(), name); }

// The tile set as if a project had been read with it: no step of the sheet's history.
void SetUpTiles(const tiles::TileSet& set)
{
    // ChangeTiles goes through the sheet's history, so the history is cleared after it. Without
    // that, the tests that expect a count of 1 after one command would count the set-up too.
    TileSheetDocument& sheet = TheProject().TileSheet();
    sheet.ChangeTiles("Set up", set);
    sheet.History().clear();
}

// Tiles of 1 x 1 cell, tile t showing character `codes[t]` in colour `colors[t]`.
tiles::TileSet OneCellTiles(const screen::Codes& codes, const screen::Codes& colors)
{
    // With one cell to a tile, a tile's number is also its index in both lists, which must be
    // equally long. Codes {10, 11} with colours {1, 2} make tile 1 character 11 in colour 2.
    return {.TileWidth = 1, .TileHeight = 1, .Codes = codes, .ColorCodes = colors};
}

// An 8 x 4 screen of 2 x 2 tiles: rows of a, b, a, c tiles over rows of c, c, b, a, each
// tile's cells a letter and colours of their place in the tile, on background 6 in
// Multicolour.
void SetUpTiledScreen()
{
    // Equal letters must give equal tiles, so a cell's colour depends only on its place within the
    // tile, never on its place on the screen.
    SetUpScreen([](screen::ScreenData& s) {
        s = screen::BlankScreen(8, 4, 32, 0, 6);
        s.Display.Mode = screen::DisplayMode::Multicolour;
        const char* tilesOf[] = {"abac", "ccba"};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 8; ++column) {
                // Cell (3, 1) lies in tile column 3 / 2 = 1 of tile row 1 / 2 = 0, so it shows
                // 'b'. Its colour is 1 + 1 + 2 * 1 = 4, and the four cells of any tile get colours
                // 1, 2, 3 and 4.
                const auto i = std::size_t(s.Index(column, row));
                s.ScreenCodes[i] = std::uint8_t(tilesOf[row / 2][column / 2]);
                s.ColorCodes[i] = std::uint8_t(1 + column % 2 + 2 * (row % 2));
            }
    });
}

// The screen asked for must be a map, as the result of Map() is dereferenced unchecked. The list
// is returned by value, so it keeps its numbers when the map changes later.
std::vector<std::uint8_t> MapTiles(int screen) { return TheProject().ScreenAt(screen).Map()->Tiles; }

}  // namespace

// The test runner calls each private slot as a test of its own, once per row where a slot of the
// same name ending in _data supplies rows. A test makes a fresh FormsFixture, opens the designer
// and queues the answers its dialogs will need before it triggers the action; forms.dialogs then
// holds what was asked and told.
class TileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuFollowsScreenWithItsItems()
    {
        FormsFixture forms;
        OpenDesigner();
        QStringList menus;
        for (const QAction* menu : DesignerForm()->menuBar()->actions())
            menus << menu->text();
        // Were "&Screen" missing, indexOf would give -1 for it, and "T&iles" would then have to
        // come first in the menu bar to pass.
        QCOMPARE(menus.indexOf("T&iles"), menus.indexOf("&Screen") + 1);
        QStringList items;
        for (const QAction* item : Find<QMenu>(DesignerForm(), "TilesMenu")->actions())
            items << item->text();
        // A separator is an action with an empty text, so the empty strings here pin where the
        // menu's groups are divided.
        QCOMPARE(items,
                 (QStringList{"&New map...", "Map from scr&een...", "Screen from &map", "", "Edit &tiles",
                              "Tile from &selection", "Tile si&ze...", "&Remove unused tiles", "Merge &identical tiles",
                              "Colour per &character", "", "Sh&ow materials", "Set materia&l..."}));
    }

    // A screen cut into tiles and the map expanded again give back every cell, colour,
    // the background and the mode; the tiles are one step of the sheet's history.
    void aMapFromAScreenGivesTheScreenBack()
    {
        FormsFixture forms;
        OpenDesigner();
        SetUpTiledScreen();
        const screen::ScreenData original = CurrentScreen().Data();
        // The answer "=" takes the name the dialog offers: the map is later found to be called
        // "Screen 1 map", the suggestion recorded with the question.
        forms.dialogs.textAnswers.push_back(QString("="));
        // The width is asked for first, then the height. Tiles of 2 x 2 cut the 8 x 4 cells into a
        // map of 4 x 2.
        forms.dialogs.numberAnswers = {2, 2};
        Action("MapFromScreenAction")->trigger();

        ProjectDocument& project = TheProject();
        QCOMPARE(forms.dialogs.textDialogs, (QList<QPair<QString, QString>>{{"Name of the map:", "Screen 1 map"}}));
        QCOMPARE(forms.dialogs.numberQuestions,
                 QStringList({"Map from screen|Tile width in cells:|2 (1-8)",
                              "Map from screen|Tile height in cells:|2 (1-8)"}));
        QCOMPARE(forms.dialogs.informations, AwayFromSheet({"The map needed 3 new tiles."}));
        QCOMPARE(project.ScreenCount(), 2);
        QCOMPARE(project.CurrentScreen(), 1);
        QVERIFY(IsMap(project.Screen()));
        QCOMPARE(project.Screen().Name(), QString("Screen 1 map"));
        // Tiles are numbered as they are first met, row by row: a is 0, b is 1 and c is 2. The
        // rows "abac" and "ccba" thus become 0, 1, 0, 2 and 2, 2, 1, 0.
        QCOMPARE(MapTiles(1), (std::vector<std::uint8_t>{0, 1, 0, 2, 2, 2, 1, 0}));
        QCOMPARE(project.Tiles().TileCount(), 3);
        // The new tiles are a step of the sheet's history rather than of the map's, which is why
        // the message above has to say where Undo will find it.
        QCOMPARE(project.TileSheet().History().count(), 1);
        QCOMPARE(project.TileSheet().History().undoText(), QString("Map from screen"));
        // The new map is now the current screen, and a map cannot be cut into tiles again.
        QVERIFY(!Action("MapFromScreenAction")->isEnabled());

        Action("ScreenFromMapAction")->trigger();
        QCOMPARE(project.ScreenCount(), 3);
        QCOMPARE(project.CurrentScreen(), 2);
        QVERIFY(!IsMap(project.Screen()));
        QCOMPARE(project.Screen().Name(), QString("Screen 1 map screen"));
        // The whole screen data is compared, so a lost background colour or display mode fails
        // here just as a wrong cell does.
        QCOMPARE(CurrentScreen().Data(), original);

        // A second cut finds every tile in the set already.
        forms.dialogs.textAnswers.push_back(QString("Again"));
        // This cuts the screen just expanded, number 2, so the second map lands behind it as
        // number 3.
        Action("MapFromScreenAction")->trigger();
        QCOMPARE(forms.dialogs.informations.last(),
                 AwayFromSheet({"The map uses only tiles the set held already."})[0]);
        QCOMPARE(project.Tiles().TileCount(), 3);
        // A cut that adds no tile leaves no step on the sheet, so the count stays at that of the
        // first cut.
        QCOMPARE(project.TileSheet().History().count(), 1);
        QCOMPARE(MapTiles(3), MapTiles(1));
        // Both questions date from the first cut. Once the set holds tiles their size is fixed, so
        // the second cut asks for a name only.
        QCOMPARE(forms.dialogs.numberQuestions.size(), 2);
    }

    // The first cut takes the tile size asked for.
    void aFirstMapFromAScreenIsCutAtTheSizeAsked()
    {
        FormsFixture forms;
        OpenDesigner();
        SetUpTiledScreen();
        const screen::ScreenData original = CurrentScreen().Data();
        forms.dialogs.textAnswers.push_back(QString("Fine"));
        // Width and height differ here, so a cut that swapped the two would be caught by the
        // checks below.
        forms.dialogs.numberAnswers = {1, 2};
        Action("MapFromScreenAction")->trigger();
        QCOMPARE(TheProject().Tiles().TileWidth, 1);
        QCOMPARE(TheProject().Tiles().TileHeight, 2);
        Action("ScreenFromMapAction")->trigger();
        QCOMPARE(CurrentScreen().Data(), original);
    }

    // A set without tiles gets a tile of spaces to fill the map with; the next map finds
    // it again, and a set full of tiles that show something leaves tile 0.
    void aNewMapIsABlankTileInTheCurrentScreensLook()
    {
        FormsFixture forms;
        OpenDesigner();
        // Both values differ from a plain screen's, so the checks further down can tell a look
        // taken from the current screen from a default one.
        SetUpScreen([](screen::ScreenData& s) {
            screen::SetBackColor(s, 50);
            s.Display.Mode = screen::DisplayMode::ExtendedBackground;
        });
        // The map is 300 tiles wide, more than a byte can count, so a width cut down to 8 bits
        // would fail the comparison with BlankMap below.
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 300, 2, true});
        Action("NewMapAction")->trigger();

        QCOMPARE(forms.dialogs.newScreenDialogs.size(), 1);
        const NewScreenRequest offered = forms.dialogs.newScreenDialogs[0];
        QCOMPARE(offered.Name, QString("Map 1"));
        QVERIFY(offered.InTiles);
        // A screenful of the default 2 x 2 tiles.
        QCOMPARE(offered.Width, 20);
        // Thirteen rows of tiles 2 cells high span 26 rows of cells. An odd number of rows, such
        // as the 25 of a 40 x 25 text screen, is thus rounded up so that the last row is covered.
        QCOMPARE(offered.Height, 13);
        const ScreenDocument& map = CurrentScreen();
        QCOMPARE(TheProject().CurrentScreen(), 1);
        QVERIFY(IsMap(map));
        QCOMPARE(*map.Map(), tiles::BlankMap(300, 2, 0));
        QCOMPARE(map.Edited().BackColor, std::uint8_t{50});
        QCOMPARE(map.Edited().Display.Mode, screen::DisplayMode::ExtendedBackground);
        // The tile made has the default 2 x 2 cells, hence four spaces, and they take the colour
        // in hand for placing rather than a fixed one.
        QCOMPARE(TheProject().Tiles().Codes, std::vector<std::uint8_t>(4, tiles::BlankCode));
        QCOMPARE(TheProject().Tiles().ColorCodes, std::vector<std::uint8_t>(4, ThePlacing().PlacedColor()));
        QCOMPARE(forms.dialogs.informations.back(),
                 QString("The map is filled with tile 0, a tile of spaces made for it. Undo takes it back in Tiles > "
                         "Edit tiles."));

        // A tile number is a byte, so 256 tiles fill the set and no blank tile can be added. The
        // map must make do with a tile that is already there.
        tiles::TileSet full = OneCellTiles(std::vector<std::uint8_t>(256, 1), std::vector<std::uint8_t>(256, 2));
        full.Codes[7] = tiles::BlankCode;
        SetUpTiles(full);
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Second", 2, 2, true});
        Action("NewMapAction")->trigger();
        // Tile 7 is the only one that shows just a space, so it is found and reused, and the
        // message mentions no undo because the set was not changed.
        QCOMPARE(*CurrentScreen().Map(), tiles::BlankMap(2, 2, 7));
        QCOMPARE(forms.dialogs.informations.back(), QString("The map is filled with tile 7, a tile of spaces."));
        full.Codes[7] = 1;
        // Now no tile is blank and none can be made, so the map falls back on tile 0 although that
        // shows character 1. The set must come through unchanged.
        SetUpTiles(full);
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Third", 2, 2, true});
        Action("NewMapAction")->trigger();
        QCOMPARE(*CurrentScreen().Map(), tiles::BlankMap(2, 2, 0));
        QCOMPARE(TheProject().Tiles(), full);
    }

    // Dropped tiles and the maps' numbers of the ones kept come back with one undo in
    // the sheet's history.
    void removingUnusedTilesRenumbersEveryMapAndUndoes()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        // The three maps use tiles 0, 1 and 4 between them, so 2 and 3 go. Those kept close up in
        // order: 0 and 1 keep their numbers and 4 becomes 2.
        const tiles::TileSet before = OneCellTiles({10, 11, 12, 13, 14}, {1, 2, 3, 4, 5});
        SetUpTiles(before);
        // The uses are spread over several maps on purpose. Tile 0 is used by the last map alone,
        // and would be dropped if only some of the maps were searched.
        project.InsertMap(1, "One", {.Width = 2, .Height = 1, .Tiles = {4, 1}}, project.Screen().Look());
        project.InsertMap(2, "Two", {.Width = 1, .Height = 1, .Tiles = {4}}, project.Screen().Look());
        project.InsertMap(3, "Three", {.Width = 1, .Height = 1, .Tiles = {0}}, project.Screen().Look());
        Action("RemoveUnusedTilesAction")->trigger();

        QCOMPARE(forms.dialogs.informations, AwayFromSheet({"2 unused tiles removed."}));
        QCOMPARE(project.Tiles().Codes, (std::vector<std::uint8_t>{10, 11, 14}));
        QCOMPARE(MapTiles(1), (std::vector<std::uint8_t>{2, 1}));
        QCOMPARE(MapTiles(2), (std::vector<std::uint8_t>{2}));
        QCOMPARE(MapTiles(3), (std::vector<std::uint8_t>{0}));
        // The map's cells still show characters 14 and 11: its tiles were renumbered together with
        // the set, so what it shows does not change.
        QCOMPARE(project.ScreenAt(1).Data().ScreenCodes, (screen::Codes{14, 11}));

        // Undo acts on the history of what is being edited, so the sheet has to be shown before
        // the menu's Undo can reach this step.
        Action("EditTilesAction")->trigger();
        QCOMPARE(project.TileSheet().History().count(), 1);
        Action("UndoAction")->trigger();
        QCOMPARE(project.Tiles(), before);
        // The one undo on the sheet also puts the old numbers back into every map. Restoring the
        // tiles alone would leave the maps naming the wrong ones.
        QCOMPARE(MapTiles(1), (std::vector<std::uint8_t>{4, 1}));
        QCOMPARE(MapTiles(2), (std::vector<std::uint8_t>{4}));
        QCOMPARE(MapTiles(3), (std::vector<std::uint8_t>{0}));

        Action("RedoAction")->trigger();
        Action("RemoveUnusedTilesAction")->trigger();
        QCOMPARE(forms.dialogs.informations.last(), QString("No tile is unused."));
        // The one step is the redone removal. A run that finds nothing to remove adds none.
        QCOMPARE(project.TileSheet().History().count(), 1);
    }

    void mergingIdenticalTilesPointsTheMapsAtTheFirst()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        // Tiles 2 and 3 repeat 0 and 1 in both code and colour. Tile 4 has the code of tile 0 but
        // another colour, so it is not identical and must stay.
        SetUpTiles(OneCellTiles({10, 11, 10, 11, 10}, {1, 2, 1, 2, 3}));
        project.InsertMap(1, "One", {.Width = 5, .Height = 1, .Tiles = {4, 3, 2, 1, 0}}, project.Screen().Look());
        Action("EditTilesAction")->trigger();
        Action("MergeIdenticalTilesAction")->trigger();
        // On the sheet, Undo is at hand.
        QCOMPARE(forms.dialogs.informations, QStringList{"2 identical tiles merged away."});
        QCOMPARE(project.Tiles().Codes, (std::vector<std::uint8_t>{10, 11, 10}));
        // Tile 2 now points at 0 and tile 3 at 1, while tile 4 moves up to 2. So {4, 3, 2, 1, 0}
        // becomes {2, 1, 0, 1, 0}.
        QCOMPARE(MapTiles(1), (std::vector<std::uint8_t>{2, 1, 0, 1, 0}));
        QCOMPARE(project.TileSheet().History().undoText(), QString("Merge identical tiles"));
    }

    void tileSizeCutsAndSaysWhat_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("told");
        // From two 2 x 2 tiles "ab/ c" and "  /d ", a space being blank.
        QTest::newRow("narrower, blanks cut unsaid") << 1 << 2 << QStringList{"1 tile lost cells: 2 cells cut."};
        // The lower row of each tile goes: 'c' from the first and 'd' from the second. The spaces
        // beside them are not counted.
        QTest::newRow("lower") << 2 << 1 << QStringList{"2 tiles lost cells: 2 cells cut."};
        // Only the top-left cells remain, so the first tile loses 'b' and 'c' and the second loses
        // 'd': three cells of two tiles.
        QTest::newRow("smallest") << 1 << 1 << QStringList{"2 tiles lost cells: 3 cells cut."};
        // Growing cuts nothing, so no message at all may appear.
        QTest::newRow("larger") << 8 << 3 << QStringList{};
    }

    void tileSizeCutsAndSaysWhat()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, told);
        FormsFixture forms;
        OpenDesigner();
        // The cells are listed tile after tile, each tile row by row. The size is left at its
        // default of 2 x 2, which the questions below offer as the current one.
        const tiles::TileSet before{.Codes = {'a', 'b', 32, 'c', 32, 32, 'd', 32},
                                    .ColorCodes = std::vector<std::uint8_t>(8)};
        SetUpTiles(before);
        forms.dialogs.numberAnswers = {width, height};
        Action("TileSizeAction")->trigger();

        QCOMPARE(forms.dialogs.numberQuestions,
                 (QStringList{"Tile size|Width of a tile in cells:|2 (1-8)",
                              "Tile size|Height of a tile in cells:|2 (1-8)"}));
        QCOMPARE(forms.dialogs.informations, AwayFromSheet(told));
        QCOMPARE(TheProject().Tiles().TileWidth, width);
        QCOMPARE(TheProject().Tiles().TileHeight, height);
        QCOMPARE(TheProject().Tiles().Codes[0], 'a');
        QCOMPARE(TheProject().TileSheet().History().count(), 1);
        // The step is undone on the sheet's own history, so the sheet need not be shown. The cut
        // cells must come back with the old size.
        TheProject().TileSheet().History().undo();
        QCOMPARE(TheProject().Tiles(), before);
    }

    void cancellingTheTileSizeChangesNothing()
    {
        FormsFixture forms;
        OpenDesigner();
        // The width is answered and the height cancelled. The 4 already given must not be applied
        // on its own, so the width stays at 2.
        forms.dialogs.numberAnswers = {4, std::nullopt};
        Action("TileSizeAction")->trigger();
        QCOMPARE(TheProject().Tiles().TileWidth, 2);
        QCOMPARE(TheProject().TileSheet().History().count(), 0);
    }

    // Character 7 is in two cells of colour 1 and one of colour 2: it takes colour 1, and
    // its one other cell changes; going back to per-cell colours keeps what shows.
    void colourPerCharacterSaysWhatChangedAndUndoes()
    {
        FormsFixture forms;
        OpenDesigner();
        const tiles::TileSet before = OneCellTiles({7, 7, 7, 9}, {1, 2, 1, 5});
        SetUpTiles(before);
        // The item is kept to be looked at again after undo and redo, as its check mark has to
        // follow the set and not merely the clicks on it.
        QAction* item = Action("ColourPerCharacterAction");
        QVERIFY(!item->isChecked());
        item->trigger();

        // This refers to the project's own set, so the checks after undo and redo read the set as
        // it is by then.
        const tiles::TileSet& set = TheProject().Tiles();
        QVERIFY(item->isChecked());
        QCOMPARE(forms.dialogs.informations, AwayFromSheet({"1 tile cell took the colour of its character."}));
        QCOMPARE(set.Colours, tiles::Colouring::PerCharacter);
        QCOMPARE(set.CharacterColors[7], std::uint8_t{1});
        // Only the second cell changes, from 2 to 1. Character 9 appears once and simply keeps its
        // 5.
        QCOMPARE(set.ColorCodes, (std::vector<std::uint8_t>{1, 1, 1, 5}));

        TheProject().TileSheet().History().undo();
        QCOMPARE(TheProject().Tiles(), before);
        QVERIFY(!item->isChecked());

        TheProject().TileSheet().History().redo();
        // Switching back is a second step of the history. It changes no visible colour, so nothing
        // is told and the count of messages stays at one.
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(set.Colours, tiles::Colouring::PerTileCell);
        QCOMPARE(set.ColorCodes, (std::vector<std::uint8_t>{1, 1, 1, 5}));
        QCOMPARE(TheProject().TileSheet().History().count(), 2);
        QCOMPARE(forms.dialogs.informations.size(), 1);
    }

    void tilesFromASelection_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<int>("tiles");
        // The set already holds tile 0, so the first tile made is number 1 and the count becomes
        // 2.
        QTest::newRow("one tile") << 2 << 2 << QStringList{"Tile 1 made."} << QStringList{} << 2;
        // A selection of 4 x 4 cells holds two by two tiles, which follow tile 0 as numbers 1 to
        // 4.
        QTest::newRow("a row of tiles") << 4 << 4 << QStringList{"Tiles 1 to 4 made."} << QStringList{} << 5;
        // The height of 2 would fit, but one side that is no multiple is enough to refuse the
        // whole selection, and no tile is made from the part that fits.
        QTest::newRow("no multiple")
            << 3 << 2 << QStringList{}
            << QStringList{"The selection of 3 x 2 cells is no multiple of the tiles' 2 x 2 cells."} << 1;
    }

    // The whole screen selected becomes tiles after the one the set held.
    void tilesFromASelection()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QStringList, told);
        QFETCH(QStringList, refused);
        QFETCH(int, tiles);
        FormsFixture forms;
        OpenDesigner();
        SetUpTiles({.Codes = {1, 2, 3, 4}, .ColorCodes = {0, 0, 0, 0}});
        SetUpScreen([&](screen::ScreenData& s) {
            s = screen::BlankScreen(width, height, 0, 3, 0);
            // Every cell gets a code of its own, so a tile cut from the wrong place shows up in
            // the check below.
            for (std::size_t i = 0; i < s.ScreenCodes.size(); ++i)
                s.ScreenCodes[i] = std::uint8_t(100 + i);
        });
        // Without a selection the item is off. It is selecting that turns it on, whether or not
        // the size will fit.
        QVERIFY(!Action("TileFromSelectionAction")->isEnabled());
        Action("SelectAllAction")->trigger();
        QVERIFY(Action("TileFromSelectionAction")->isEnabled());
        Action("TileFromSelectionAction")->trigger();

        QCOMPARE(forms.dialogs.informations, AwayFromSheet(told));
        QCOMPARE(forms.dialogs.errors, refused);
        QCOMPARE(TheProject().Tiles().TileCount(), tiles);
        // In the refused case tile 1 does not exist, so its cells must not be read.
        if (tiles > 1) {
            const tiles::TileSet& set = TheProject().Tiles();
            // This is the left cell of tile 1's second row. It comes from the start of the
            // screen's second row, cell number `width`, so it holds 102 for a width of 2 and 104
            // for a width of 4.
            QCOMPARE(set.Codes[set.CellIndex(1, 0, 1)], std::uint8_t(100 + width));
            QCOMPARE(set.ColorCodes[set.CellIndex(1, 0, 0)], std::uint8_t{3});
            QCOMPARE(TheProject().TileSheet().History().undoText(), QString("Tile from selection"));
        }
    }

    // On a map the selection is of tiles, whose cells make the new tiles.
    void aTileFromAMapsSelectionHoldsItsCells()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        SetUpTiles(OneCellTiles({10, 11}, {1, 2}));
        project.InsertMap(1, "Map", {.Width = 2, .Height = 1, .Tiles = {1, 0}}, project.Screen().Look());
        // Widening the tiles from 1 to 2 cells adds a space in colour 0 to the right of each.
        // Nothing is cut, so this step adds no message to those checked below.
        forms.dialogs.numberAnswers = {2, 1};
        Action("TileSizeAction")->trigger();
        Action("SelectAllAction")->trigger();
        Action("TileFromSelectionAction")->trigger();
        QCOMPARE(forms.dialogs.informations, AwayFromSheet({"Tiles 2 to 3 made."}));
        const tiles::TileSet& set = project.Tiles();
        // The new tiles follow the order of the map, {1, 0}: first the cells of tile 1, then those
        // of tile 0. They are added even though the set holds identical tiles.
        QCOMPARE(set.Codes, (std::vector<std::uint8_t>{10, 32, 11, 32, 11, 32, 10, 32}));
        QCOMPARE(set.ColorCodes, (std::vector<std::uint8_t>{1, 0, 2, 0, 2, 0, 1, 0}));
    }

    void aDuplicatedMapIsAMap()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        SetUpTiles(OneCellTiles({10, 11}, {1, 2}));
        const tiles::TileMap tileMap{.Width = 3, .Height = 1, .Tiles = {1, 0, 1}};
        project.InsertMap(1, "Level", tileMap, project.Screen().Look());
        Action("DuplicateScreenAction")->trigger();
        QCOMPARE(project.ScreenCount(), 3);
        QCOMPARE(project.CurrentScreen(), 2);
        QCOMPARE(project.Screen().Name(), QString("Level copy"));
        QVERIFY(IsMap(project.Screen()));
        QCOMPARE(*project.Screen().Map(), tileMap);
        // The copy shows its tiles' characters as well: 1, 0, 1 gives 11, 10, 11.
        QCOMPARE(CurrentScreen().Data().ScreenCodes, (screen::Codes{11, 10, 11}));
    }

    // A map's region is copied and cleared in tiles; text, being characters, is not pasted
    // on it.
    void aMapsClipboardHoldsTiles()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        SetUpTiles({.Codes = {1, 2, 3, 4, 5, 6, 7, 8}, .ColorCodes = std::vector<std::uint8_t>(8, 1)});
        project.InsertMap(1, "Level", {.Width = 2, .Height = 1, .Tiles = {1, 0}}, project.Screen().Look());
        Action("SelectAllAction")->trigger();
        Action("CopyAction")->trigger();
        // Passing true asks for a brush of tiles. The same clipboard asked without it must offer
        // no brush, or tile numbers would be pasted on a screen as characters.
        const ClipboardOffer offer = OfferOnClipboard(true);
        QVERIFY(std::holds_alternative<screentools::Brush>(offer));
        // The brush measures 2 x 1 tiles and not the 4 x 2 cells they cover. Each entry starts
        // with the tile's number, here 1 and then 0.
        QCOMPARE(std::get<screentools::Brush>(offer),
                 (screentools::Brush{.Width = 2, .Height = 1, .Cells = {{1, 0}, {0, 0}}}));
        // Tile numbers are no cells of a screen.
        QVERIFY(!std::holds_alternative<screentools::Brush>(OfferOnClipboard()));
        // The selection outlives the copy, so the whole map is cleared. A map has no empty place,
        // so clearing means filling with tile 0.
        Action("DeleteAction")->trigger();
        QCOMPARE(*project.Screen().Map(), tiles::BlankMap(2, 1, 0));

        // The text replaces the copied tiles on the clipboard, so Paste has nothing but characters
        // to offer.
        QGuiApplication::clipboard()->setText("Go");
        Action("PasteAction")->trigger();
        QCOMPARE(forms.dialogs.informations,
                 QStringList{"The clipboard holds text, and a map holds tiles: paste text on a screen."});
        QCOMPARE(*project.Screen().Map(), tiles::BlankMap(2, 1, 0));
    }

    void aMapIsResizedInTiles()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        SetUpTiles(OneCellTiles({10, 11}, {1, 2}));
        project.InsertMap(1, "Level", {.Width = 2, .Height = 1, .Tiles = {1, 1}}, project.Screen().Look());
        forms.dialogs.resizeAnswers.push_back(ResizeRequest{3, 2, screen::Anchor::TopLeft});
        Action("ResizeScreenAction")->trigger();
        QCOMPARE(forms.dialogs.resizeQuestions, QStringList{"2 x 1 tiles"});
        // The old row stays at the top left and the added places get tile 0: the first row becomes
        // 1, 1, 0 and the second 0, 0, 0.
        QCOMPARE(*project.Screen().Map(), (tiles::TileMap{.Width = 3, .Height = 2, .Tiles = {1, 1, 0, 0, 0, 0}}));
        QCOMPARE(project.Screen().History().undoText(), QString("Resize map"));
    }

    // What lays cells over a grid, or needs a grid of cells, keeps off maps and the sheet.
    void commandsFollowWhatTheGridHolds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<bool>("onMap");
        QTest::addColumn<bool>("onSheet");
        QTest::newRow("open") << "OpenAction" << true << false << false;
        QTest::newRow("import prg") << "ImportPrgAction" << true << false << false;
        QTest::newRow("import image") << "ImportImageAction" << true << false << false;
        QTest::newRow("optimise") << "OptimiseCharactersAction" << true << false << false;
        // The sheet is made of cells with characters, so text can be typed on it. A map's places
        // hold tile numbers, which letters are not.
        QTest::newRow("text tool") << "TextToolAction" << true << false << true;
        QTest::newRow("resize") << "ResizeScreenAction" << true << true << false;
        QTest::newRow("map from screen") << "MapFromScreenAction" << true << false << false;
        QTest::newRow("screen from map") << "ScreenFromMapAction" << false << true << false;
        // On the sheet this item stays on, but it copies the screen that was current before the
        // sheet was shown.
        QTest::newRow("duplicate") << "DuplicateScreenAction" << true << true << true;
    }

    void commandsFollowWhatTheGridHolds()
    {
        QFETCH(QString, item);
        QFETCH(bool, onScreen);
        QFETCH(bool, onMap);
        QFETCH(bool, onSheet);
        FormsFixture forms;
        OpenDesigner();
        QAction* action = Action(item.toLatin1().constData());
        // The same action is looked at in four states: on the first screen, on a new map, on the
        // sheet and back on the screen. The last check makes sure that the item recovers after
        // being off.
        QCOMPARE(action->isEnabled(), onScreen);
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 4, 4, true});
        Action("NewMapAction")->trigger();
        QCOMPARE(action->isEnabled(), onMap);
        Action("EditTilesAction")->trigger();
        QCOMPARE(action->isEnabled(), onSheet);
        // The map stays the current screen behind the sheet, so the one before it is the ordinary
        // screen the test began with.
        Action("PreviousScreenAction")->trigger();
        QCOMPARE(action->isEnabled(), onScreen);
    }

    // The Text tool in hand is put down when a map becomes current.
    void theTextToolIsPutDownOnAMap()
    {
        FormsFixture forms;
        OpenDesigner();
        // The tool has to be chosen while a screen is current, as the item is off on a map. The
        // Draw tool then takes its place, so that some tool is always in hand.
        Action("TextToolAction")->trigger();
        QVERIFY(Action("TextToolAction")->isChecked());
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 4, 4, true});
        Action("NewMapAction")->trigger();
        QVERIFY(!Action("TextToolAction")->isChecked());
        QVERIFY(Action("DrawToolAction")->isChecked());
    }

    // A dropped or recent screen file is refused as the menu's Open is.
    void aScreenFileIsNotReadOverAMap()
    {
        FormsFixture forms;
        OpenDesigner();
        forms.dialogs.newScreenAnswers.push_back(NewScreenRequest{"Level", 4, 4, true});
        Action("NewMapAction")->trigger();
        // The path does not exist, yet the error told is the one about maps. So the refusal comes
        // before the file is looked for.
        QVERIFY(!DesignerForm()->OpenScreenFile("/nonexistent/screen.scr"));
        QCOMPARE(forms.dialogs.errors,
                 QStringList{"A .scr file holds cells, and a map holds tiles. Choose a screen to read it into."});
        QCOMPARE(*TheProject().Screen().Map(), tiles::BlankMap(4, 4, 0));
    }

    void optimiseIsRefusedWhereTilesHoldCharacters()
    {
        FormsFixture forms;
        OpenDesigner();
        // One tile is enough for the refusal, even though no map uses it and the current screen is
        // an ordinary one. The item itself stays on, so the command has to explain itself with an
        // error.
        SetUpTiles(OneCellTiles({10}, {1}));
        Action("OptimiseCharactersAction")->trigger();
        QCOMPARE(forms.dialogs.errors.size(), 1);
        QCOMPARE(forms.dialogs.optimiseDialogs, 0);
    }

    // The sheet is shown while the item is checked, and the title says so; choosing a
    // screen leaves it.
    void editTilesShowsTheSheetUntilAScreenIsChosen()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        project.StartProject();
        QAction* item = Action("EditTilesAction");
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(project.EditsTiles());
        QVERIFY(IsTileSheet(project.Screen()));
        QCOMPARE(DesignerForm()->windowTitle(), QString("Screen designer - Untitled: Tiles *"));
        // Copying from the sheet makes a copy of the screen behind it and leaves the sheet, which
        // unchecks the item.
        Action("DuplicateScreenAction")->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(project.Screen().Name(), QString("Screen 1 copy"));
        item->trigger();
        // The copy is the last of the two screens, so the next one wraps round to the first.
        Action("NextScreenAction")->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!project.EditsTiles());
        QCOMPARE(project.CurrentScreen(), 0);
    }

    void materialsAreShownAndSet()
    {
        FormsFixture forms;
        OpenDesigner();
        ProjectDocument& project = TheProject();
        SetUpTiles(OneCellTiles({10, 65}, {1, 2}));
        Action("ShowMaterialsAction")->trigger();
        QVERIFY(TheView().ShowsMaterials());
        // The menu item and the view have to agree both ways: the item switches the view, and a
        // change made on the view itself unchecks the item.
        TheView().SetShowMaterials(false);
        QVERIFY(!Action("ShowMaterialsAction")->isChecked());

        // On a screen the left button's number is a character, so 65 is the one asked about, with
        // its present material 0 offered.
        ThePlacing().SetLeftChar(65);
        forms.dialogs.numberAnswers = {7};
        Action("SetMaterialAction")->trigger();
        QCOMPARE(forms.dialogs.numberQuestions, QStringList{"Set material|Material of character 65:|0 (0-15)"});
        QCOMPARE(project.Tiles().Materials[65], std::uint8_t{7});
        QCOMPARE(project.TileSheet().History().undoText(), QString("Set material"));

        // On a map the left button's tile names its top-left cell's character.
        project.InsertMap(1, "Level", tiles::BlankMap(1, 1, 0), project.Screen().Look());
        // On a map the same number names a tile. Tile 1 shows character 65, so the question is
        // about 65 again and offers the 7 set before.
        ThePlacing().SetLeftChar(1);
        forms.dialogs.numberAnswers = {9};
        Action("SetMaterialAction")->trigger();
        QCOMPARE(forms.dialogs.numberQuestions.last(), QString("Set material|Material of character 65:|7 (0-15)"));
        QCOMPARE(project.Tiles().Materials[65], std::uint8_t{9});
        // The set holds tiles 0 and 1 only. No further number is queued, because the refusal has
        // to come before any question is asked.
        ThePlacing().SetLeftChar(5);
        Action("SetMaterialAction")->trigger();
        QCOMPARE(forms.dialogs.errors,
                 QStringList{"The set holds no tile 5 for the left button to name a character by."});
    }
};

// The macro supplies main with a GUI application for the forms. The moc file has to be included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TileCommandsTest)
#include "TileCommandsTest.moc"
