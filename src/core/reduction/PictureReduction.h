#pragma once

#include "core/base/Result.h"
#include "core/charset/CharSet.h"
#include "core/machine/Palette.h"
#include "core/reduction/Dither.h"
#include "core/reduction/ReductionColors.h"
#include "core/render/Pixels.h"
#include "core/screen/Screen.h"

// Any picture turned into a screen of its size in cells and a set that fits a budget of
// characters, in any of the machine's text modes, as near to the picture as the mode
// allows by the perceptual distance.
namespace reduction {

struct Settings {
    screen::DisplayMode Mode = screen::DisplayMode::Standard;
    // How many characters the set may use: 1 to 256, 128 in Reverse, 64 in Extended
    // background.
    int Characters = 256;
    dither::Dithering Dithering = dither::Dithering::None;
    // The background, multicolour 1, multicolour 2 and background 3 the user fixed
    // (palette indexes 0..127); the others are chosen for the least error. Multicolour
    // uses the first three, Extended background all four, the others the background.
    FixedRegisters Fixed{};
    // The palette the picture is matched in: the one the screen is to be seen in.
    palette::PaletteKind Palette = palette::PaletteKind::Listed;

    bool operator==(const Settings&) const = default;
};

// How far a screen's picture is from the picture it was made of, per pixel.
struct Error {
    double Perceptual = 0;
    double Rgb = 0;
};

struct Reduced {
    screen::ScreenData Screen;
    charset::Bytes Set{};
    // Measured on the screen as the renderer draws it in the settings' palette, over the
    // picture's pixels.
    Error Measured;
    // The different characters the screen shows.
    int CharactersUsed = 0;
};

// The error of `shown` against `picture`, over the picture's pixels (shown may be larger).
Error MeasureError(const pixels::Image& picture, const pixels::Image& shown);

// The screen a picture makes, in cells, before any work is done on it: what
// ReducePicture gives it.
struct ScreenSize {
    int Columns = 0;
    int Rows = 0;
};

ScreenSize ScreenSizeOf(const pixels::Image& image);

// The most characters a mode's set can show.
int CharacterLimit(screen::DisplayMode mode);

// The picture as a screen of ⌈width / 8⌉ x ⌈height / 8⌉ cells and its set. A picture that
// is a whole multiple of 320 x 200 in one-coloured blocks is read at 320 x 200. One that
// fits exactly (Standard, one or two colours a cell, at most the budget of shapes) gives
// the bytes ImageToScreen gives it. Deterministic, and pure, so a preview may run it
// off the window's thread. Fails, saying why, for an empty picture, one too large for a
// screen or settings out of range.
Result<Reduced> ReducePicture(const pixels::Image& image, const Settings& settings);

// The machine's own limit for a picture in a mode: no budget, every cell in its best
// colours and its own character over the best shared colours (in Standard, Reverse and
// Multicolour every background the palette has; multicolour 1 and 2 and the four
// extended backgrounds among the picture's most used colours), each cell drawn by the
// renderer.
Result<Error> MachineLimit(const pixels::Image& image, const Settings& settings);

}  // namespace reduction
