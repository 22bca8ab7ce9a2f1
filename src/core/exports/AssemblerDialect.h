#pragma once

#include "core/exports/AssemblerSource.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What differs from one assembler to the next, and the lines every exported source is
// written in: labels, data lines and constants.
namespace asmsource {

struct Dialect {
    std::string_view name;
    std::string_view byteDirective;
    std::string_view wordDirective;
    std::string_view labelEnd;
    // Lines the assembler needs before any data.
    std::string_view prologue;
};

const Dialect& DialectOf(Assembler assembler);

// "$" and the value in `digits` hexadecimal digits.
std::string Hex(unsigned value, int digits);

void AppendLabel(std::string& text, const Dialect& dialect, std::string_view label);
// One line of bytes, with a comment after them when one is given.
void AppendData(std::string& text, const Dialect& dialect, std::span<const std::uint8_t> bytes,
                std::string_view comment = {});

// The comment that begins a source: what it holds and for which assembler.
std::string Header(const Dialect& dialect, std::string_view what);

}  // namespace asmsource
