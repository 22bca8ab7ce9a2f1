# Turns an assembled viewer into a C++ header: its bytes and the addresses of the
# areas the editor fills, taken from the linker's label file so the two never drift.
# Run as: cmake -DPROGRAM=... -DLABELS=... -DOUTPUT=... -DSPACE=viewer -DNAMES="font;slides"
#   -DSOURCE=Viewer.s -P EmbedViewer.cmake
# where each name is exported by the source as SPACE_name and SPACE is the header's namespace.
file(READ "${PROGRAM}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
set(bytes "")
foreach(offset RANGE 0 ${hexLength} 32)
    string(SUBSTRING "${hex}" ${offset} 32 line)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," line "${line}")
    if(NOT line STREQUAL "")
        string(APPEND bytes "    ${line}\n")
    endif()
endforeach()

file(STRINGS "${LABELS}" labelLines)
set(addresses "")
foreach(name IN LISTS NAMES)
    set(found "")
    foreach(line IN LISTS labelLines)
        if(line MATCHES "^al ([0-9A-Fa-f]+) \\.${SPACE}_${name}$")
            set(found "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(found STREQUAL "")
        message(FATAL_ERROR "${SOURCE} exports no ${SPACE}_${name}")
    endif()
    # slide_count becomes SlideCount.
    string(REPLACE "_" ";" words "${name}")
    set(camel "")
    foreach(word IN LISTS words)
        string(SUBSTRING "${word}" 0 1 first)
        string(TOUPPER "${first}" first)
        string(SUBSTRING "${word}" 1 -1 rest)
        string(APPEND camel "${first}${rest}")
    endforeach()
    string(APPEND addresses "inline constexpr std::uint16_t ${camel}Address = 0x${found};\n")
endforeach()

file(WRITE "${OUTPUT}.new" "// Generated from src/viewer/${SOURCE} at build time; do not edit.
#pragma once

#include <array>
#include <cstdint>

namespace ${SPACE} {

// The assembled program file: load address first, then the bytes from $1001 on.
inline constexpr std::array<std::uint8_t, ${byteCount}> Program{
${bytes}};

${addresses}
}  // namespace ${SPACE}
")
# Keeps the header's time stamp when nothing changed, so the core is not rebuilt.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
