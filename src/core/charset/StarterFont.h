#pragma once

#include "core/charset/CharSet.h"

// A clear 8 x 8 font of our own drawing, laid out as the machine lays out its sets: `@`
// at 0, the lower-case letters at 1-26, `[`, `]` and arrows at 27-31, space, punctuation
// and digits at 32-63, the upper-case letters at 65-90, a few lines, corners and a
// checkerboard for frames among 64-127, and 128-255 the reversed copies of 0-127. It
// gives text typed in the screen designer letters before any font is drawn or imported.
charset::Bytes StarterFont();

// What the windows and the converter call it.
inline constexpr const char* StarterFontName = "Starter font";
