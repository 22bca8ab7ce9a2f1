/*
 * Turns a request and the bytes already read for it into the output files, held in memory, plus
 * notes for the user. Convert reads the named set first, then splits by input format: inputs that
 * hold screens go to ConvertProject, the others become one Document. Both ways mostly end in
 * WriteDocument, which settles display, optimising and size limits before a writer builds the
 * bytes; projects, maps, animations and Tiled output of a project leave earlier. One Converted
 * value is moved from step to step, so notes gathered while reading survive into the result, while
 * a Failure discards it along with its notes.
 */
#include "convert/Conversion.h"

#include "convert/FileInput.h"
#include "convert/ProjectInput.h"
#include "core/base/FileFormatError.h"
#include "core/exports/AnimationPrg.h"
#include "core/exports/AssemblerSource.h"
#include "core/exports/BasicProgram.h"
#include "core/exports/CharSetExport.h"
#include "core/exports/DiskExport.h"
#include "core/exports/MapExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/CharSetFile.h"
#include "core/formats/PetmateWriter.h"
#include "core/formats/ProjectFile.h"
#include "core/formats/ScreenFile.h"
#include "core/formats/SeqFile.h"
#include "core/formats/TiledFiles.h"
#include "core/machine/ExportAddress.h"
#include "core/reduction/CharacterOptimise.h"
#include "core/reduction/PictureReduction.h"
#include "core/render/ScreenPicture.h"
#include "core/render/SetPicture.h"
#include "core/tiles/TileMapping.h"
#include "picture/Png.h"

#include <cctype>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace convert {

namespace {

// The screen's set made smaller for it, its codes rewritten to match.
void Optimise(const Request& request, Document& document, std::vector<std::string>& notes)
{
    // The document must hold a screen here, as it is dereferenced without a test. A request
    // without a tolerance counts as 0.
    const optimise::Optimised optimised = optimise::OptimiseCharacters(
        document.Set, {*document.Screen}, {.Tolerance = request.Tolerance.value_or(0), .Pack = false, .Keep = {}});
    // Set and screen are replaced together: the new codes number characters in the new set, so
    // either one paired with its old partner would show wrong characters. One screen went in, so
    // the front one is its rewritten form.
    document.Set = optimised.Set;
    document.Screen = optimised.Screens.front();
    notes.push_back(request.Charset + ": " + optimise::Summary(optimised));
}

// Copies the text char by char, with no terminating zero and no change of line ends.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> SetBytes(const charset::Bytes& set) { return {set.begin(), set.end()}; }

// A document with a screen is written as that screen, and the set beside it serves only to draw or
// accompany it; without one the set itself is the output. WriteDocument has already taken Basic,
// Disk, Seq and Tiled, so the default branches do not see them.
std::vector<OutputFile> WriteOutput(const Request& request, const Document& document)
{
    const std::string& path = request.Output;
    const palette::PaletteTable& colors = palette::TableOf(request.Palette);
    if (document.Screen) {
        switch (request.To) {
        case Format::Scr:
            // Only a picture and an optimised screen make a set of their own beside the screen.
            if (request.From == Format::Png || request.Optimise)
                return {{request.CharsetOut, SetBytes(document.Set)},
                        {path, screen::BuildScreenFile(*document.Screen)}};
            // A screen read from a file and not optimised still uses the set it came with, so the
            // screen goes out alone.
            return {{path, screen::BuildScreenFile(*document.Screen)}};
        case Format::Png:
            return {{path,
                     png::EncodePng(
                         request.WithBorder
                             ? screenpicture::RenderScreenWithBorder(*document.Screen, document.Set, request.Scale,
                                                                     render::FlashPhase::On, colors)
                             : screenpicture::RenderScreen(*document.Screen, document.Set, request.Scale, colors))}};
        case Format::C: return {{path, Bytes(charsetexport::BuildScreenCSource(*document.Screen))}};
        case Format::Asm: return {{path, Bytes(asmsource::BuildScreenSource(request.Assembler, *document.Screen))}};
        // The program needs both parts, since the screen holds character codes and the set holds
        // their shapes.
        case Format::Runnable: return {{path, runnable::BuildRunnablePrg(document.Set, *document.Screen)}};
        default: return {{path, screen::BuildScreenPrg(*document.Screen)}};
        }
    }
    switch (request.To) {
    // The set's program file carries the request's address, where the screen's program above is
    // built without one.
    case Format::Prg: return {{path, charsetexport::BuildCharSetPrg(request.Address, document.Set)}};
    case Format::C: return {{path, Bytes(charsetexport::BuildCSource(document.Set))}};
    case Format::Asm:
        return {{path, Bytes(asmsource::BuildCharSetSource(request.Assembler, document.Set, request.Address))}};
    // The main window's runnable program shows the whole set as a sheet.
    case Format::Runnable: return {{path, runnable::BuildRunnablePrg(document.Set, runnable::CharSetSheetScreen())}};
    case Format::Png:
        return {
            {path, png::EncodePng(setpicture::RenderSheet(document.Set, request.Ink, request.Paper, request.Scale))}};
    // What is left is the plain set, byte for byte.
    default: return {{path, SetBytes(document.Set)}};
    }
}

// Shared by TakeDisplay and WriteMapViewer, so both cases are reported in the same words.
void NoteOwnDisplay(const std::string& name, std::vector<std::string>& notes)
{
    notes.push_back(name + ": the screen keeps its own display mode and colours");
}

// The command line's mode and colours for a screen whose input `name` said none; a
// note for one that has its own.
void TakeDisplay(const Request& request, const std::string& name, Document& document, std::vector<std::string>& notes)
{
    // Three cases: a screen without its own display takes the request's; one with its own keeps it
    // and the user is told, if the request gave a mode or colour; a document without a screen is
    // left alone. A picture gets no note, because its reduction has already used those options.
    if (document.Screen && !document.OwnDisplay)
        document.Screen->Display = DisplayOf(request, document.Screen->BackColor);
    else if (document.Screen && GivesDisplay(request) && request.From != Format::Png)
        NoteOwnDisplay(name, notes);
}

// The most pixels a screen's picture may have: a screen of 1024 x 1024 cells at scale 2,
// a gigabyte of colours.
constexpr std::uint64_t LargestPicture = std::uint64_t{1} << 28;

// The picture's width and height in pixels, border included when it is asked for.
std::pair<std::uint64_t, std::uint64_t> PictureSize(const Request& request, const screen::ScreenData& data)
{
    // Used as a factor, so the frame's extra pixels count once or not at all.
    const int border = request.WithBorder ? 1 : 0;
    // Cells are square, so RowsPerChar serves for the width as well. A screen of 40 x 25 cells
    // without border at scale 2 gives 40 * 8 * 2 = 640 by 25 * 8 * 2 = 400. The scale is
    // multiplied in 64 bits, and the caller multiplies the two results in 64 bits too, so a huge
    // picture is measured rather than wrapped round to a small one.
    return {std::uint64_t(data.Width * charset::RowsPerChar +
                          border * (screenpicture::FrameWidth - screenpicture::MachineWidth)) *
                std::uint64_t(request.Scale),
            std::uint64_t(data.Height * charset::RowsPerChar +
                          border * (screenpicture::FrameHeight - screenpicture::MachineHeight)) *
                std::uint64_t(request.Scale)};
}

// The path beside `path` with its extension replaced by `extension`.
std::string BesidePath(const std::string& path, std::string_view extension)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot counts only inside the last part of the path, and not as its first character after a
    // slash. In "maps.v1/level" the dot at 4 lies before the slash at 7, so the extension is
    // appended: "maps.v1/level.png". In "out/.map" the dot follows the slash directly, so the name
    // is kept whole.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + std::string(extension);
}

// The part after the last slash, or the whole path when there is none.
std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The project's screen `index` as a Tiled map with its tile set and the tile set's
// picture beside it, in Tiled's JSON when the map's name ends in .tmj.
Outcome WriteTiledOutput(const Request& request, const project::Project& made, std::size_t index, Converted converted)
{
    // Cutting the stem's length off the front leaves the extension with its dot: "maps/level.tmj"
    // without "maps/level" is ".tmj". A name without an extension leaves an empty string.
    const std::string extension = request.Output.substr(BesidePath(request.Output, "").size());
    // The length is tested first, so index 3 exists. The cast keeps tolower defined for chars that
    // would be negative. ".tmj" and ".TMJ" give JSON; ".tmx" or no extension gives XML.
    const bool json = extension.size() == 4 && std::tolower(static_cast<unsigned char>(extension[3])) == 'j';
    const std::string tileset = BesidePath(request.Output, json ? ".tsj" : ".tsx");
    const std::string picture = BesidePath(request.Output, ".png");
    // The tile set and picture are passed by bare name, because all three files are written to the
    // same folder and a path from the working folder would not lead from one to the other.
    const tiled::Files files =
        tiled::WriteTiled(made, index, {made.Screens[index].Name, FileNameOf(tileset), FileNameOf(picture)},
                          json ? tiled::Encoding::Json : tiled::Encoding::Xml, palette::TableOf(request.Palette));
    converted.Outputs = {
        {request.Output, Bytes(files.Map)}, {tileset, Bytes(files.Tileset)}, {picture, png::EncodePng(files.Picture)}};
    return converted;
}

// The screen's BASIC program, with its listing as text beside it unless it goes to
// standard output, and a note of its size against the machines' memory.
Outcome WriteBasicOutput(const Request& request, const Document& document, Converted converted)
{
    // A null set means the request did not ask for the set to go with the program.
    const Result<basic::Program> program =
        basic::BuildBasicProgram(*document.Screen, request.WithSet ? &document.Set : nullptr);
    if (!program)
        return Outcome::Failure(request.Input + ": " + program.error());
    converted.Outputs = {{request.Output, program->Prg}};
    const std::string listing = BesidePath(request.Output, ".bas");
    // An output that itself ends in .bas would have a listing of the same path, and the second
    // file would replace the program, so the listing is left out then.
    if (request.Output != StandardStream && listing != request.Output)
        converted.Outputs.push_back({listing, Bytes(program->Listing)});
    converted.Notes.push_back(request.Output + ": " + basic::SizeText(*program));
    return converted;
}

// The screen's disk, named after the output, its set at --address.
Outcome WriteDiskOutput(const Request& request, const Document& document, Converted converted)
{
    // Not const, so that the image can be moved out of the result below instead of copied.
    Result<std::vector<std::uint8_t>> image =
        diskexport::BuildScreenDisk(NameOfFile(request.Output), document.Set, *document.Screen, request.Address);
    if (!image)
        return Outcome::Failure(request.Output + ": " + image.error());
    converted.Outputs = {{request.Output, std::move(*image)}};
    return converted;
}

// The document is taken by value because the display and the optimiser change it. Those changes
// come first, so that each writer below sees the final screen and set; then come the refusals,
// before any output is built.
Outcome WriteDocument(const Request& request, Document document, Converted converted)
{
    TakeDisplay(request, request.Input, document, converted.Notes);
    if (request.Optimise)
        Optimise(request, document, converted.Notes);
    // An empty holder means the format sets no limit on the screen's size. Otherwise it is the
    // wording for what can hold only a screen of the machine's size, and it goes into the message.
    const std::string_view holder = formats::FormatOf(request.To).MachineScreenHolder;
    if (document.Screen && !document.Screen->IsMachineSize() && !holder.empty())
        return Outcome::Failure(request.Input + ": " + document.Label + " is " +
                                std::to_string(document.Screen->Width) + " x " +
                                std::to_string(document.Screen->Height) + " cells, and " + std::string(holder) + " " +
                                formats::HoldsMachineScreen(" x ") + "; write it as a project, a picture or a source");
    // Measured from the cell counts before anything is drawn, so an oversized picture costs no
    // memory.
    if (document.Screen && request.To == Format::Png) {
        const auto [width, height] = PictureSize(request, *document.Screen);
        // The limit itself is allowed. 1024 x 1024 cells at scale 2 make 16384 x 16384 = 268435456
        // pixels, exactly 2 to the 28th, and pass; at scale 3 they make 24576 x 24576 = 603979776
        // and are refused.
        if (width * height > LargestPicture)
            return Outcome::Failure(request.Input + ": the picture of " + document.Label + " would be " +
                                    std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
                                    std::to_string(LargestPicture) + " a picture may have; take a smaller --scale");
    }
    if (request.To == Format::Basic)
        return WriteBasicOutput(request, document, std::move(converted));
    if (request.To == Format::Disk)
        return WriteDiskOutput(request, document, std::move(converted));
    if (request.To == Format::Seq) {
        seq::Written stream = seq::WriteSeq(*document.Screen);
        // What the stream could not express becomes a note, not a failure. The note is made before
        // the bytes are moved out of the stream.
        if (!stream.Unsaid.empty())
            converted.Notes.push_back(request.Output + ": " + seq::UnsaidText(stream));
        converted.Outputs = {{request.Output, std::move(stream.Bytes)}};
        return converted;
    }
    // The Tiled writer takes a project, so the lone screen is wrapped in one that holds just it
    // and its set, and is written as index 0.
    if (request.To == Format::Tiled) {
        project::Project made;
        made.Set = document.Set;
        made.Screens.push_back({NameOfFile(request.Input), *document.Screen});
        return WriteTiledOutput(request, made, 0, std::move(converted));
    }
    converted.Outputs = WriteOutput(request, document);
    return converted;
}

// A set input's project, before its screens are added.
project::Project ProjectOfSet(const Request& request, const charset::Bytes& set)
{
    project::Project made;
    made.Set = set;
    // Standard input has no file name to call the set after.
    made.SetName = request.Input == StandardStream ? std::string("Untitled") : NameOfFile(request.Input);
    made.ExportAddress = exportaddress::FormatExportAddress(request.Address);
    return made;
}

// The project as the output asks: a project file, or a Petmate workspace of the screens
// it can hold, with a note naming the others.
Outcome WriteScreensFile(const Request& request, const project::Project& made, Converted converted)
{
    // WriteProject reports trouble by throwing and WriteWorkspace by its result; both end as a
    // Failure here, so callers of Convert need not catch this exception.
    if (request.To == Format::Project) {
        try {
            converted.Outputs = {{request.Output, project::WriteProject(made)}};
        } catch (const FileFormatError& error) {
            return Outcome::Failure(request.Output + ": " + error.what() + "; nothing is written.");
        }
        return converted;
    }
    Result<petmate::WrittenWorkspace> workspace = petmate::WriteWorkspace(made);
    if (!workspace)
        return Outcome::Failure(request.Input + ": " + workspace.error());
    // Screens the workspace cannot hold do not stop the conversion; they are named in a note on
    // the output.
    if (!workspace->LeftOut.empty())
        converted.Notes.push_back(request.Output + ": " + workspace->LeftOut);
    converted.Outputs = {{request.Output, std::move(workspace->Bytes)}};
    return converted;
}

// These two outputs take the whole project and the added screens, so they skip the choice of a
// single screen.
bool WritesEveryScreen(const Request& request)
{
    return request.To == Format::Project || request.To == Format::Petmate;
}

// The project with the added screens after its own, each named after its file.
Outcome WriteProjectOutput(const Request& request, project::Project made,
                           std::span<const std::vector<std::uint8_t>> addedScreens, Converted converted)
{
    // Name i belongs to bytes i, and the loop stops at the shorter of the two lists. One
    // unreadable file fails the whole conversion, so no project is written with some of its
    // screens absent.
    for (std::size_t i = 0; i < request.AddedScreens.size() && i < addedScreens.size(); ++i) {
        const std::string& name = request.AddedScreens[i];
        // The set passed here only completes the Document; the screen alone is added below.
        const Read read = ReadScreenFile(name, addedScreens[i], made.Set, converted.Notes);
        if (!read)
            return Outcome::Failure(name + ": " + read.error());
        // A copy, because TakeDisplay may change the screen and the result read is const. It runs
        // once per file, so each added screen without a display of its own takes the request's.
        Document added = *read;
        TakeDisplay(request, name, added, converted.Notes);
        made.Screens.push_back({NameOfFile(name), *added.Screen});
    }
    return WriteScreensFile(request, made, std::move(converted));
}

// The C source's header: its name with the extension .h, beside it.
std::string HeaderPathOf(const std::string& sourcePath) { return BesidePath(sourcePath, ".h"); }

// Adds a slash only where the folder lacks one: "out" and "out/" both give "out/map.bin" for
// "map.bin".
std::string FolderEntry(const std::string& folder, const std::string& name)
{
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// The set a project's screen is drawn with: the one --charset names, or else its own.
const charset::Bytes& DrawnWith(const project::Project& project, std::size_t index,
                                const std::optional<charset::Bytes>& namedSet)
{
    // The result is a reference, so the project and the named set must both outlive its use.
    return namedSet ? *namedSet : project::SetOf(project, project.Screens[index]);
}

// The chosen map's export: its source for the assembler or C, or its raw files.
Outcome WriteMap(const Request& request, const project::Project& read, const std::optional<charset::Bytes>& namedSet,
                 Converted converted)
{
    const Result<std::size_t> chosen = ChosenMap(read, request.Map, request.Input);
    // A choice the input cannot meet is marked as the command line's fault, unlike the failures
    // that name a file.
    if (!chosen)
        return Outcome::Failure(Refusal(chosen.error(), true));
    const project::ProjectScreen& screen = read.Screens[*chosen];
    // The map is dereferenced without a test, which relies on ChosenMap to pick only screens that
    // have one.
    const mapexport::MapSource source{.Set = DrawnWith(read, *chosen, namedSet),
                                      .Tiles = read.Tiles,
                                      .Map = *screen.Map,
                                      .Mode = screen.Data.Display.Mode};
    const mapexport::TileLayout layout = request.Tiles.value_or(mapexport::TileLayout::TileAfterTile);
    // For raw files the output path is a folder and several files go into it; for C it is the
    // source file, with the header written beside it.
    if (request.To == Format::Raw) {
        for (mapexport::RawFile& file : mapexport::BuildMapRawFiles(source, layout))
            converted.Outputs.push_back({FolderEntry(request.Output, file.Name), std::move(file.Bytes)});
    } else if (request.To == Format::C) {
        // "out/level.c" gives "out/level.h", since just the extension is swapped.
        const std::string header = HeaderPathOf(request.Output);
        const mapexport::CSources sources = mapexport::BuildMapCSources(source, layout, NameOfFile(header) + ".h");
        converted.Outputs = {{header, Bytes(sources.Header)}, {request.Output, Bytes(sources.Source)}};
    } else {
        converted.Outputs = {{request.Output, Bytes(mapexport::BuildMapSource(request.Assembler, source, layout))}};
    }
    return converted;
}

// The runnable program that scrolls over the chosen map, in its own display mode and
// colours; a map too large for the machine's memory is refused with the size it needs.
Outcome WriteMapViewer(const Request& request, const project::ProjectScreen& screen, const charset::Bytes& set,
                       const tiles::TileSet& tiles, Converted converted)
{
    // The viewer is built from the map's own display, so a mode or colour in the request has no
    // effect and is answered with a note.
    if (GivesDisplay(request))
        NoteOwnDisplay(request.Input, converted.Notes);
    Result<std::vector<std::uint8_t>> program =
        runnable::BuildMapViewerPrg(set, tiles, *screen.Map, screen.Data.BackColor, screen.Data.Display);
    if (!program)
        return Outcome::Failure(request.Input + ": " + program.error());
    converted.Outputs = {{request.Output, std::move(*program)}};
    return converted;
}

// A map's cells are its tiles' as the designer shows them; a screen's are its own.
Result<screen::ScreenData> CellsOf(const project::Project& project, std::size_t index)
{
    const project::ProjectScreen& screen = project.Screens[index];
    // A screen without a map already holds its cells and cannot fail here; only building cells
    // from tiles can.
    if (!screen.Map)
        return screen.Data;
    return tiles::ScreenFromMap(project.Tiles, *screen.Map, screen.Data.BackColor, screen.Data.Display);
}

// The chosen animation's runnable program, with the project's character cycles, or a
// picture of each frame in the set as the cycles stand when it first shows.
Outcome WriteAnimation(const Request& request, const project::Project& read,
                       const std::optional<charset::Bytes>& namedSet, Converted converted)
{
    const Result<std::size_t> chosen = ChosenAnimation(read, request.Animation, request.Input);
    if (!chosen)
        return Outcome::Failure(Refusal(chosen.error(), true));
    const project::ProjectAnimation& played = read.Animations[*chosen];
    // Set number 0 is the project's first set and the others count from 1, so number 2 is
    // OtherSets[1]. A set named in the request replaces whichever the animation uses.
    const charset::Bytes& set = namedSet ? *namedSet
        : played.SetNumber == 0          ? read.Set
                                         : read.OtherSets[played.SetNumber - 1].Set;
    if (request.To == Format::Runnable) {
        Result<runnable::AnimationProgram> program = runnable::BuildAnimationPrg(set, played.Animation, read.Cycles);
        if (!program)
            return Outcome::Failure(request.Input + ": " + program.error());
        // The report reads the program, so it is made before the file's bytes are moved out.
        converted.Notes.push_back(request.Output + ": " + runnable::SizeReport(*program));
        converted.Outputs = {{request.Output, std::move(program->File)}};
        return converted;
    }
    const palette::PaletteTable& colors = palette::TableOf(request.Palette);
    const std::size_t dot = request.Output.rfind('.');
    // "walk.png" gives the stem "walk", and its frames become "walk-1.png", "walk-2.png" and so
    // on.
    const std::string stem = request.Output.substr(0, dot == std::string::npos ? request.Output.size() : dot);
    const std::vector<animation::Frame>& frames = played.Animation.Frames;
    // -1 marks a frame not reached yet; 0 would not do, as it is the tick at which the first frame
    // shows.
    std::vector<long> firstShown(frames.size(), -1);
    long tick = 0;
    // Walks one play of the animation, adding up frame times. With times 5, 3 and 4 and the order
    // 0, 1, 2, 1, the first ticks are 0, 5 and 8; frame 1 comes round again at tick 12 but keeps
    // 5.
    for (const int index : animation::PlayOrder(played.Animation)) {
        if (firstShown[std::size_t(index)] < 0)
            firstShown[std::size_t(index)] = tick;
        tick += frames[std::size_t(index)].Time;
    }
    // Pictures follow the order of the frames, not the order of play, so a frame played twice
    // gives one file.
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const screen::ScreenData& frame = frames[index].Screen;
        // The set is cycled afresh from the original for each frame, so one frame's state does not
        // leak into the next.
        const charset::Bytes cycled = animation::CycledSet(set, read.Cycles, firstShown[index]);
        converted.Outputs.push_back(
            {stem + "-" + std::to_string(index + 1) + ".png",
             png::EncodePng(request.WithBorder ? screenpicture::RenderScreenWithBorder(frame, cycled, request.Scale,
                                                                                       render::FlashPhase::On, colors)
                                               : screenpicture::RenderScreen(frame, cycled, request.Scale, colors))});
    }
    return converted;
}

// The tests run from the widest request to the narrowest: the list, an animation, the whole
// project, a set, a map's data, and last one screen or map. Each returns, so the later ones may
// assume the earlier did not apply.
Outcome ConvertProject(const Request& request, std::span<const std::uint8_t> input,
                       const std::optional<charset::Bytes>& namedSet,
                       std::span<const std::vector<std::uint8_t>> addedScreens, Converted converted)
{
    const Result<project::Project> read = ReadProjectInput(request, input, namedSet, converted.Notes);
    if (!read)
        return Outcome::Failure(request.Input + ": " + read.error());
    if (request.What == Action::List) {
        // The list goes to standard output, whatever output the request names.
        converted.Outputs = {{std::string(StandardStream), Bytes(ScreenList(*read))}};
        return converted;
    }
    if (!request.Animation.empty())
        return WriteAnimation(request, *read, namedSet, std::move(converted));
    if (WritesEveryScreen(request))
        return WriteProjectOutput(request, *read, addedScreens, std::move(converted));
    if (request.To == Format::Chr) {
        // The set of the screen --screen names, or else the project's first.
        const Result<std::size_t> chosen = ChosenScreen(*read, request.Screen, request.Input);
        // A failed choice counts only when a screen was named. Otherwise the project's first set
        // is taken without looking at the choice, so a project with no screen to choose can still
        // give its set.
        if (!request.Screen.empty() && !chosen)
            return Outcome::Failure(Refusal(chosen.error(), true));
        const charset::Bytes& set = request.Screen.empty() ? read->Set : DrawnWith(*read, *chosen, namedSet);
        return WriteDocument(request, Document{.Set = set, .Screen = std::nullopt}, std::move(converted));
    }
    if (WritesMap(request))
        return WriteMap(request, *read, namedSet, std::move(converted));
    // Only the runnable program is left of what --map asks for.
    const Result<std::size_t> chosen = request.Map.empty() ? ChosenScreen(*read, request.Screen, request.Input)
                                                           : ChosenMap(*read, request.Map, request.Input);
    if (!chosen)
        return Outcome::Failure(Refusal(chosen.error(), true));
    // Handled before the cells are worked out, because the Tiled writer gets the project itself
    // and the index in it.
    if (request.To == Format::Tiled)
        return WriteTiledOutput(request, *read, *chosen, std::move(converted));
    const charset::Bytes& set = DrawnWith(*read, *chosen, namedSet);
    // Decided by the chosen screen having a map, so one picked by --screen gets the scrolling
    // viewer too.
    if (request.To == Format::Runnable && read->Screens[*chosen].Map)
        return WriteMapViewer(request, read->Screens[*chosen], set, read->Tiles, std::move(converted));
    const Result<screen::ScreenData> cells = CellsOf(*read, *chosen);
    if (!cells)
        return Outcome::Failure(request.Input + ": " + ScreenLabel(*read, *chosen) + ": " + cells.error());
    // OwnDisplay is set because a project's screen carries its mode and colours; TakeDisplay then
    // leaves them and adds a note if the request gave others.
    return WriteDocument(
        request, Document{.Set = set, .Screen = *cells, .OwnDisplay = true, .Label = ScreenLabel(*read, *chosen)},
        std::move(converted));
}

}  // namespace

Outcome Convert(const Request& request, std::span<const std::uint8_t> input, std::span<const std::uint8_t> charset,
                std::span<const std::vector<std::uint8_t>> addedScreens)
{
    Converted converted;
    // The set a screen is drawn with, when one is named.
    Result<charset::Bytes> drawnWith = charset::Bytes{};
    // Without a named set the result stays a successful, empty set, so the test below passes.
    if (!request.Charset.empty())
        drawnWith = ReadSetFile(request.Charset, charset, converted.Notes);
    if (!drawnWith)
        return Outcome::Failure(request.Charset + ": " + drawnWith.error());
    // A project must know whether a set was named, hence the optional: nullopt leaves each screen
    // with its own set. The other inputs simply get the set, empty or not.
    if (formats::FormatOf(request.From).HoldsScreens)
        return ConvertProject(request, input,
                              request.Charset.empty() ? std::nullopt : std::optional<charset::Bytes>(*drawnWith),
                              addedScreens, std::move(converted));
    const Read read = ReadInput(request, input, *drawnWith, converted.Notes);
    if (!read)
        return Outcome::Failure(request.Input + ": " + read.error());
    // The project starts from the set that was read, and its screens come from the added files.
    if (WritesEveryScreen(request))
        return WriteProjectOutput(request, ProjectOfSet(request, read->Set), addedScreens, std::move(converted));
    return WriteDocument(request, *read, std::move(converted));
}

}  // namespace convert
