#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <cstdint>
#include <string>
#include <vector>

// A screen's disk for a real machine or an emulator's drive: the runnable program that
// shows it, the set and the screen as program files, on a 1541 image.
namespace diskexport {

// The image named `name` (cut to 16 characters) holding "NAME", "NAME SET" at
// `setAddress` and "NAME SCREEN", the program first so that LOAD"*",8 finds it; a screen
// of another size than the machine's is refused.
Result<std::vector<std::uint8_t>> BuildScreenDisk(const std::string& name, const charset::Bytes& set,
                                                  const screen::ScreenData& screen, std::uint16_t setAddress);

}  // namespace diskexport
