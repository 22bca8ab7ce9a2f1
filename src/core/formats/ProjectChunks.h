#pragma once

#include "core/base/FileFormatError.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the project file's chunks share: their tags, little-endian numbers, the words for
// a number of bytes, and the taking of a chunk's fields front to back, with the words of
// where it lies made only for a message.
namespace project::chunks {

using ChunkTag = std::array<char, 4>;

inline constexpr std::size_t ChunkHeadSize = 4 + 4;

inline std::uint32_t NumberAt(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint32_t{bytes[i]} << (8 * i);
    return value;
}

inline void AppendNumber(std::vector<std::uint8_t>& file, std::uint32_t value, int bytes)
{
    for (int shift = 0; shift < 8 * bytes; shift += 8)
        file.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void AppendChunkHead(std::vector<std::uint8_t>& file, const ChunkTag& tag, std::size_t size)
{
    file.insert(file.end(), tag.begin(), tag.end());
    AppendNumber(file, static_cast<std::uint32_t>(size), 4);
}

inline std::string ByteCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

// Takes a chunk's fields front to back; `Namer` names the chunk, as a message begins.
template <typename Namer>
class ChunkFields {
public:
    ChunkFields(std::span<const std::uint8_t> bytes, Namer where) : rest_(bytes), where_(where) {}

    std::span<const std::uint8_t> Take(std::size_t count, const char* what)
    {
        if (count > rest_.size())
            throw FileFormatError(where_() + " ends inside its " + what);
        const std::span<const std::uint8_t> taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    std::uint32_t Number(int bytes, const char* what) { return NumberAt(Take(std::size_t(bytes), what)); }

    std::string Text(const char* lengthWhat, const char* what)
    {
        const std::span<const std::uint8_t> text = Take(Number(4, lengthWhat), what);
        return {text.begin(), text.end()};
    }

    std::size_t Left() const { return rest_.size(); }
    std::string Where() const { return where_(); }

private:
    std::span<const std::uint8_t> rest_;
    Namer where_;
};

}  // namespace project::chunks
