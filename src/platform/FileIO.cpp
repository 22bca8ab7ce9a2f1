/*
 * Turns each QString path into the encoded name the file system uses and leaves the reading and
 * writing to the filebytes functions, whose exceptions pass through to the caller uncaught.
 */
#include "platform/FileIO.h"

#include <QFile>

namespace {

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

std::vector<std::uint8_t> ReadFilePrefix(const QString& path, std::size_t maxBytes)
{
    return filebytes::ReadFilePrefix(NativePath(path), maxBytes);
}

void WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes)
{
    filebytes::WriteFileAtomically(NativePath(path), bytes);
}

void WriteFileAtomically(const QString& path, std::string_view text)
{
    // The span only views the text's bytes, so `text` has to stay alive until the call returns.
    WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void WriteFilesAtomically(const std::vector<OutputFile>& files)
{
    std::vector<filebytes::FileToWrite> native;
    for (const OutputFile& file : files)
        native.push_back({NativePath(file.Path), file.Bytes});
    filebytes::WriteFilesAtomically(native);
}

std::vector<std::uint8_t> BytesOfText(std::string_view text) { return {text.begin(), text.end()}; }
