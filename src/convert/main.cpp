// mosaikon-convert: the editor's conversions from the command line, for build scripts;
// a thin layer of files and exit codes over the same core functions the windows call.
#include "convert/CommandLine.h"
#include "convert/Conversion.h"
#include "convert/Help.h"
#include "core/formats/FileFormats.h"
#include "core/formats/ProjectFile.h"
#include "files/FileBytes.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ConversionFailed = 1;
constexpr int WrongCommandLine = 2;

void Say(const std::string& line) { std::fprintf(stderr, "mosaikon-convert: %s\n", line.c_str()); }

// A failed file step, with the file it failed on.
struct FileFailure {
    std::string path;
    std::string reason;
};

std::vector<std::uint8_t> ReadInputFile(const std::string& path)
{
    try {
        std::vector<std::uint8_t> bytes = path == convert::StandardStream
            ? filebytes::ReadFrom(STDIN_FILENO, formats::LargestFile + 1)
            : filebytes::ReadFilePrefix(path, formats::LargestFile + 1);
        if (bytes.size() > formats::LargestFile)
            throw FileFailure{path, "The file is larger than 64 MiB, too large for a set, a screen or a picture."};
        return bytes;
    } catch (const IoError& error) {
        throw FileFailure{path, error.text() + "."};
    }
}

// The outputs to files are written all or none; one to standard output follows them.
void WriteOutputs(const std::vector<convert::OutputFile>& outputs)
{
    std::vector<filebytes::FileToWrite> files;
    for (const convert::OutputFile& output : outputs)
        if (output.Path != convert::StandardStream)
            files.push_back({output.Path, output.Bytes});
    try {
        filebytes::WriteFilesAtomically(files);
    } catch (const IoError& error) {
        const std::string untouched = files.size() > 1
            ? " None of the " + std::to_string(files.size()) + " files is written; those there are as they were."
            : "";
        throw FileFailure{error.path(), error.text() + "." + untouched};
    }
    for (const convert::OutputFile& output : outputs) {
        try {
            if (output.Path == convert::StandardStream)
                filebytes::WriteTo(STDOUT_FILENO, output.Bytes);
        } catch (const IoError& error) {
            throw FileFailure{output.Path, error.text() + "."};
        }
    }
}

// An input named with no format it tells is a project when it begins as one; one that
// cannot be read is left for the read to report.
bool BeginsAsProject(const std::string& path)
{
    try {
        return project::BeginsAsProject(filebytes::ReadFilePrefix(path, project::MagicSize));
    } catch (const IoError&) {
        return false;
    }
}

// The folder raw files go to, with the folders it is in; whether it was made now.
bool MakeFolder(const std::string& path)
{
    std::error_code error;
    const bool made = std::filesystem::create_directories(path, error);
    if (error)
        throw FileFailure{path, IoError::FromErrno(error.value(), FileStep::Write, path).text() + "."};
    return made;
}

int Run(const convert::Request& request)
{
    const std::vector<std::uint8_t> input = ReadInputFile(request.Input);
    const std::vector<std::uint8_t> charset =
        request.Charset.empty() ? std::vector<std::uint8_t>{} : ReadInputFile(request.Charset);
    std::vector<std::vector<std::uint8_t>> addedScreens;
    for (const std::string& path : request.AddedScreens)
        addedScreens.push_back(ReadInputFile(path));
    const convert::Outcome converted = convert::Convert(request, input, charset, addedScreens);
    if (!converted) {
        Say(converted.error().Reason);
        return converted.error().ByCommandLine ? WrongCommandLine : ConversionFailed;
    }
    // Everything is made before anything is written, so a refused input writes nothing.
    const bool madeFolder =
        request.To == convert::Format::Raw && request.What == convert::Action::Convert && MakeFolder(request.Output);
    try {
        WriteOutputs(converted->Outputs);
    } catch (const FileFailure&) {
        // A folder made for files none of which was written goes too.
        if (madeFolder) {
            std::error_code ignored;
            std::filesystem::remove(request.Output, ignored);
        }
        throw;
    }
    for (const std::string& note : converted->Notes)
        Say(note);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Result<convert::Request> request = convert::ParseCommandLine(args, BeginsAsProject);
    if (!request) {
        Say(request.error());
        std::fprintf(stderr, "Try 'mosaikon-convert --help' for more information.\n");
        return WrongCommandLine;
    }
    if (request->What == convert::Action::Help) {
        std::fputs(convert::HelpText().c_str(), stdout);
        return 0;
    }
    if (request->What == convert::Action::Version) {
        std::puts("mosaikon-convert " MOSAIKON_VERSION);
        return 0;
    }
    try {
        return Run(*request);
    } catch (const FileFailure& failure) {
        Say(failure.path + ": " + failure.reason);
        return ConversionFailed;
    }
}
