/*
 * Translates between typed characters and screen codes, each function undoing the other over the
 * same ranges. Neither keeps state, and whatever falls outside the ranges gives nullopt.
 */
#include "core/machine/ScreenCodes.h"

namespace screencodes {

namespace {

constexpr std::uint8_t FirstLowerCode = 1;
constexpr std::uint8_t FirstUpperCode = 65;
constexpr std::uint8_t LeftBracketCode = 27;
constexpr std::uint8_t RightBracketCode = 29;

// Space, punctuation and digits keep their character's number as their code.
constexpr bool KeepsItsNumber(char32_t key) { return key >= U' ' && key <= U'?'; }

}  // namespace

std::optional<std::uint8_t> CodeOfKey(char32_t key)
{
    if (key == U'@')
        return 0;
    // The offset within the alphabet carries over: c is two past a, so its code is 1 + 2 = 3.
    if (key >= U'a' && key <= U'z')
        return static_cast<std::uint8_t>(FirstLowerCode + (key - U'a'));
    if (key >= U'A' && key <= U'Z')
        return static_cast<std::uint8_t>(FirstUpperCode + (key - U'A'));
    if (key == U'[')
        return LeftBracketCode;
    if (key == U']')
        return RightBracketCode;
    if (KeepsItsNumber(key))
        return static_cast<std::uint8_t>(key);
    return std::nullopt;
}

std::optional<char32_t> KeyOfCode(std::uint8_t code)
{
    if (code == 0)
        return U'@';
    if (code >= FirstLowerCode && code < FirstLowerCode + 26)
        return U'a' + (code - FirstLowerCode);
    if (code >= FirstUpperCode && code < FirstUpperCode + 26)
        return U'A' + (code - FirstUpperCode);
    if (code == LeftBracketCode)
        return U'[';
    if (code == RightBracketCode)
        return U']';
    // Codes 32 to 63 pass straight through; the rest, such as 28, 30, 31, 64 and everything from
    // 91 up, have no key.
    if (KeepsItsNumber(code))
        return static_cast<char32_t>(code);
    return std::nullopt;
}

}  // namespace screencodes
