/*
 * Holds what the tools place next, and turns the picked colour into the code a cell stores and
 * that code into the palette index it shows. The buttons and key set have one choice for screens
 * and one for maps, and Placed() selects between them by the current screen at each call, so a
 * setter changes only that one. The colour, flags and brush options are shared by both. Setters
 * signal even when the value is unchanged, and do not check its range.
 */
#include "document/PlacingState.h"

#include "core/machine/ColorCode.h"
#include "document/ProjectDocument.h"

// The project is held by reference and must outlive this object.
PlacingState::PlacingState(const ProjectDocument& project) : project_(project)
{
    // Screens and maps place characters and tiles of their own.
    connect(&project, &ProjectDocument::currentScreenChanged, this, &PlacingState::changed);
}

bool PlacingState::PlacesTiles() const { return project_.Screen().PlacesTiles(); }

void PlacingState::SetLeftChar(int code)
{
    Placed().Left = code;
    emit changed();
}

void PlacingState::SetRightChar(int code)
{
    Placed().Right = code;
    emit changed();
}

void PlacingState::SetKeySet(int keySet)
{
    Placed().KeySet = keySet;
    emit changed();
}

void PlacingState::SetCharColor(int index)
{
    charColor_ = index;
    emit changed();
}

void PlacingState::SetPlaceFlashing(bool flashing)
{
    placeFlashing_ = flashing;
    emit changed();
}

void PlacingState::SetPlaceMulticolour(bool multicolour)
{
    placeMulticolour_ = multicolour;
    emit changed();
}

void PlacingState::SetBrushOptions(const screentools::BrushOptions& options)
{
    brushOptions_ = options;
    emit changed();
}

std::uint8_t PlacingState::PlacedColor() const { return PlacedColorOf(charColor_); }

std::uint8_t PlacingState::PlacedColorOf(int index) const
{
    const auto picked = static_cast<std::uint8_t>(index & 0xFF);
    // The flags keep their values in every mode but count only where the mode uses them: flashing
    // in Standard and Reverse, the cell's kind in Multicolour, neither in ExtendedBackground.
    switch (project_.Screen().Look().Display.Mode) {
    case screen::DisplayMode::Standard:
    case screen::DisplayMode::Reverse: return colorcode::Flashing(picked, placeFlashing_);
    case screen::DisplayMode::Multicolour: return colorcode::MulticolourCell(picked, placeMulticolour_);
    case screen::DisplayMode::ExtendedBackground: return picked;
    }
    return picked;
}

int PlacingState::InkShown(std::uint8_t color) const
{
    const bool multicolour = project_.Screen().Look().Display.Mode == screen::DisplayMode::Multicolour;
    // Outside Multicolour the mask drops the bits above the palette index, which relies on
    // PaletteSize being a power of two.
    return multicolour ? colorcode::PairInk(color) : color & (palette::PaletteSize - 1);
}

int PlacingState::ShownCharColor() const { return InkShown(PlacedColor()); }

std::bitset<palette::PaletteSize> PlacingState::CharColorsShownInexactly() const
{
    std::bitset<palette::PaletteSize> inexact;
    for (int index = 0; index < palette::PaletteSize; ++index)
        inexact[std::size_t(index)] = InkShown(PlacedColorOf(index)) != index;
    return inexact;
}
