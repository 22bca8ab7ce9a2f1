#pragma once

#include "files/FileBytes.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The file steps of the windows, on the paths their dialogs return; failures throw
// IoError, whose text the error box shows.

// Reads at most `maxBytes` from the start of a regular file; a shorter file is no error.
std::vector<std::uint8_t> ReadFilePrefix(const QString& path, std::size_t maxBytes);

// Replaces the file with `bytes` atomically, through symbolic links: an existing file
// survives any failure.
void WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes);
// A file among several written together.
struct OutputFile {
    QString Path;
    std::vector<std::uint8_t> Bytes;
};

// Writes all the files or, on a failure, none of them, every existing one as it was.
void WriteFilesAtomically(const std::vector<OutputFile>& files);

// The bytes of a text, a source's, as they are written.
std::vector<std::uint8_t> BytesOfText(std::string_view text);

// The same for a text, a source's, written as its bytes.
void WriteFileAtomically(const QString& path, std::string_view text);
