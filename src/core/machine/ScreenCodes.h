#pragma once

#include <cstdint>
#include <optional>

// The keyboard as the machine's screen codes see it: which code a typed key places and
// which key a code is typed with. Only keys whose character the machine's sets put at a
// fixed code are in the table, so text typed or copied means the same on the machine.
namespace screencodes {

// `@` 0, a-z 1-26, `[` 27, `]` 29, space and `!` to `?` 32-63, A-Z 65-90; any other key
// has no code.
std::optional<std::uint8_t> CodeOfKey(char32_t key);

// The key that places `code`, for the codes the table above gives a key.
std::optional<char32_t> KeyOfCode(std::uint8_t code);

}  // namespace screencodes
