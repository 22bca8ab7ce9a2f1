// Opening and saving projects as the program does, through the whole-file read and the
// atomic write of src/files, each beside plain file I/O of the same bytes: a project of
// a hundred 40 x 25 screens, one of a single 1024 x 1024 screen and one of a map of
// 1024 x 1024 tiles. The files lie on a
// memory file system, so that the disk's syncs, the same on both sides and a thousand
// times longer than the rest, leave the work the program adds to be seen.
#include "core/formats/FileFormats.h"
#include "core/formats/ProjectFile.h"
#include "files/FileBytes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

screen::ScreenData RandomScreen(std::mt19937& random, int width, int height)
{
    std::uniform_int_distribution<int> byte(0, 255);
    screen::ScreenData data = screen::BlankScreen(width, height, 0, 0, 0);
    for (std::size_t i = 0; i < std::size_t(data.CellCount()); ++i) {
        data.ScreenCodes[i] = std::uint8_t(byte(random));
        data.ColorCodes[i] = std::uint8_t(byte(random));
    }
    return data;
}

project::Project ProjectOf(int screens, int width, int height)
{
    std::mt19937 random(2024);
    project::Project result;
    result.SetName = "Font";
    result.ExportAddress = "3000";
    for (int i = 0; i < screens; ++i)
        result.Screens.push_back({.Name = "Screen " + std::to_string(i), .Data = RandomScreen(random, width, height)});
    return result;
}

const project::Project& ManyScreens()
{
    static const project::Project many = ProjectOf(100, screen::ColumnCount, screen::RowCount);
    return many;
}

const project::Project& LargeScreen()
{
    static const project::Project large = ProjectOf(1, screen::MaxSide, screen::MaxSide);
    return large;
}

// A level of 1024 x 1024 tiles of 2 x 2, of 256 random tiles.
const project::Project& LargeMap()
{
    static const project::Project large = [] {
        std::mt19937 random(2024);
        std::uniform_int_distribution<int> byte(0, 255);
        project::Project result = ProjectOf(1, 1, 1);
        const std::size_t cells = std::size_t(tiles::MaxTileCount) * result.Tiles.CellsPerTile();
        for (std::size_t i = 0; i < cells; ++i) {
            result.Tiles.Codes.push_back(std::uint8_t(byte(random)));
            result.Tiles.ColorCodes.push_back(std::uint8_t(byte(random)));
        }
        tiles::TileMap map = tiles::BlankMap(tiles::MaxMapSide, tiles::MaxMapSide, 0);
        for (std::uint8_t& tile : map.Tiles)
            tile = std::uint8_t(byte(random));
        result.Screens[0].Map = std::move(map);
        return result;
    }();
    return large;
}

// A folder for the benchmark's files, removed with them at the benchmark's end.
class ProjectFolder {
public:
    ProjectFolder()
    {
        if (mkdtemp(path_.data()) == nullptr)
            std::abort();
    }
    ~ProjectFolder()
    {
        for (const std::string& file : files_)
            std::remove(file.c_str());
        rmdir(path_.c_str());
    }
    ProjectFolder(const ProjectFolder&) = delete;
    ProjectFolder& operator=(const ProjectFolder&) = delete;

    std::string File(const std::string& name) { return *files_.insert(path_ + "/" + name).first; }

private:
    std::string path_ = "/dev/shm/mosaikon-bench-XXXXXX";
    std::set<std::string> files_;
};

ProjectFolder& Folder()
{
    static ProjectFolder folder;
    return folder;
}

void OpenProject(benchmark::State& state, const project::Project& saved, const char* name)
{
    const std::string path = Folder().File(name);
    filebytes::WriteFileAtomically(path, project::WriteProject(saved));
    for (auto _ : state) {
        const project::Project opened = project::ReadProject(filebytes::ReadFilePrefix(path, formats::LargestFile));
        benchmark::DoNotOptimize(opened.Screens.data());
    }
}

void SaveProject(benchmark::State& state, const project::Project& project, const char* name)
{
    const std::string path = Folder().File(name);
    for (auto _ : state)
        filebytes::WriteFileAtomically(path, project::WriteProject(project));
}

// The bytes of the project's file, read with the C library into a buffer of their size.
void ReadPlainBytes(benchmark::State& state, const project::Project& saved, const char* name)
{
    const std::string path = Folder().File(name);
    const std::vector<std::uint8_t> bytes = project::WriteProject(saved);
    filebytes::WriteFileAtomically(path, bytes);
    for (auto _ : state) {
        std::vector<std::uint8_t> read(bytes.size());
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr || std::fread(read.data(), 1, read.size(), file) != read.size())
            std::abort();
        std::fclose(file);
        benchmark::DoNotOptimize(read.data());
    }
}

// The bytes of the project's file saved as safely with plain system calls: written to a
// new file beside the target, synced, renamed over it, and the folder synced.
void WritePlainBytes(benchmark::State& state, const project::Project& project, const char* name)
{
    const std::string path = Folder().File(name);
    const std::string temporary = Folder().File(std::string(name) + ".new");
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::vector<std::uint8_t> bytes = project::WriteProject(project);
    for (auto _ : state) {
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0 || ::write(file, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(file) != 0 ||
            ::close(file) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
            std::abort();
        const int entries = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (entries < 0 || ::fsync(entries) != 0 || ::close(entries) != 0)
            std::abort();
    }
}

void OpenProjectOfManyScreens(benchmark::State& state) { OpenProject(state, ManyScreens(), "many.mosaikon"); }
void ReadBytesOfManyScreens(benchmark::State& state) { ReadPlainBytes(state, ManyScreens(), "many.bytes"); }
void SaveProjectOfManyScreens(benchmark::State& state) { SaveProject(state, ManyScreens(), "saved-many.mosaikon"); }
void WriteBytesOfManyScreens(benchmark::State& state) { WritePlainBytes(state, ManyScreens(), "written-many.bytes"); }
void OpenProjectOfLargeScreen(benchmark::State& state) { OpenProject(state, LargeScreen(), "large.mosaikon"); }
void ReadBytesOfLargeScreen(benchmark::State& state) { ReadPlainBytes(state, LargeScreen(), "large.bytes"); }
void SaveProjectOfLargeScreen(benchmark::State& state) { SaveProject(state, LargeScreen(), "saved-large.mosaikon"); }
void WriteBytesOfLargeScreen(benchmark::State& state) { WritePlainBytes(state, LargeScreen(), "written-large.bytes"); }
void OpenProjectOfLargeMap(benchmark::State& state) { OpenProject(state, LargeMap(), "map.mosaikon"); }
void ReadBytesOfLargeMap(benchmark::State& state) { ReadPlainBytes(state, LargeMap(), "map.bytes"); }
void SaveProjectOfLargeMap(benchmark::State& state) { SaveProject(state, LargeMap(), "saved-map.mosaikon"); }
void WriteBytesOfLargeMap(benchmark::State& state) { WritePlainBytes(state, LargeMap(), "written-map.bytes"); }

}  // namespace

BENCHMARK(OpenProjectOfManyScreens);
BENCHMARK(ReadBytesOfManyScreens);
BENCHMARK(SaveProjectOfManyScreens);
BENCHMARK(WriteBytesOfManyScreens);
BENCHMARK(OpenProjectOfLargeScreen);
BENCHMARK(ReadBytesOfLargeScreen);
BENCHMARK(SaveProjectOfLargeScreen);
BENCHMARK(WriteBytesOfLargeScreen);
BENCHMARK(OpenProjectOfLargeMap);
BENCHMARK(ReadBytesOfLargeMap);
BENCHMARK(SaveProjectOfLargeMap);
BENCHMARK(WriteBytesOfLargeMap);
