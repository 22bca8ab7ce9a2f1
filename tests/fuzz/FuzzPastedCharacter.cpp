// A character pasted from the clipboard: text of eight numbers, or a picture of grey
// levels whose size the first two bytes give.
#include "core/charset/CharacterTransfer.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<charset::Rows> rows = transfer::ParseRows(text))
        if (transfer::ParseRows(transfer::FormatRows(*rows)) != rows)
            __builtin_trap();
    if (size >= 2) {
        const std::span<const std::uint8_t> greys(data + 2, size - 2);
        const int width = data[0] % 64;
        const int height = width == 0 ? 0 : std::min<int>(data[1] % 64, int(greys.size()) / width);
        transfer::RowsFromGreys(width, height, greys.first(std::size_t(width) * std::size_t(height)));
    }
    return 0;
}
