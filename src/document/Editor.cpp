/*
 * Holds what the windows share about the editing session and announces changes to it. Each setter
 * stores the new value first and then emits its signal, so a slot that reads the editor back sees
 * the new state. The signal goes out even when the value is unchanged, so a slot must not call the
 * same setter unconditionally. The methods at the end work out how the picked colour is stored in
 * a cell and which ink that cell then shows.
 */
#include "document/Editor.h"

#include "core/ColorCode.h"
#include "core/Palette.h"

// The multicolour view starts in the machine's start-up multicolours.
Editor::Editor()
    : multicolour1_(palette::PaletteColor(screen::StartMulticolour1)),
      multicolour2_(palette::PaletteColor(screen::StartMulticolour2))
{
    // Lets the set document ask for a selection without knowing the editor.
    connect(&set_, &SetDocument::selectionWanted, this, &Editor::Select);
}

void Editor::SetMulticolourView(bool on)
{
    multicolourView_ = on;
    emit colorsChanged();
}

void Editor::SetMulticolours(TColor first, TColor second)
{
    // Both colours are stored before the one signal, so no listener sees a new first colour beside
    // an old second one.
    multicolour1_ = first;
    multicolour2_ = second;
    emit colorsChanged();
}

void Editor::SetPen(int pen)
{
    pen_ = pen;
    emit colorsChanged();
}

void Editor::Select(int character)
{
    selected_ = character;
    emit selectionChanged(character);
}

void Editor::SetColors(TColor ink, TColor background)
{
    ink_ = ink;
    background_ = background;
    emit colorsChanged();
}

void Editor::SetShowGrid(bool show)
{
    showGrid_ = show;
    emit gridChanged();
}

void Editor::SetLeftChar(int code)
{
    leftChar_ = code;
    emit toolsChanged();
}

void Editor::SetRightChar(int code)
{
    rightChar_ = code;
    emit toolsChanged();
}

void Editor::SetKeySet(int keySet)
{
    keySet_ = keySet;
    emit toolsChanged();
}

void Editor::SetCharColor(int index)
{
    charColor_ = index;
    emit toolsChanged();
}

void Editor::SetPlaceFlashing(bool flashing)
{
    placeFlashing_ = flashing;
    emit toolsChanged();
}

void Editor::SetPlaceMulticolour(bool multicolour)
{
    placeMulticolour_ = multicolour;
    emit toolsChanged();
}

void Editor::SetBrushOptions(const screentools::BrushOptions& options)
{
    brushOptions_ = options;
    emit toolsChanged();
}

std::uint8_t Editor::PlacedColor() const { return PlacedColorOf(charColor_); }

std::uint8_t Editor::PlacedColorOf(int index) const
{
    // The mask keeps the low byte, as a cell's colour code is one byte.
    const auto picked = static_cast<std::uint8_t>(index & 0xFF);
    switch (screen_.Data().Display.Mode) {
    case screen::DisplayMode::Standard:
    case screen::DisplayMode::Reverse: return colorcode::Flashing(picked, placeFlashing_);
    case screen::DisplayMode::Multicolour: return colorcode::MulticolourCell(picked, placeMulticolour_);
    case screen::DisplayMode::ExtendedBackground: return picked;
    }
    return picked;
}

int Editor::InkShown(std::uint8_t color) const
{
    const bool multicolour = screen_.Data().Display.Mode == screen::DisplayMode::Multicolour;
    // The mask keeps the palette index and drops higher bits such as flashing, so a flashing cell
    // reports its plain hue.
    return multicolour ? colorcode::PairInk(color) : color & (palette::PaletteSize - 1);
}

int Editor::ShownCharColor() const { return InkShown(PlacedColor()); }

std::bitset<palette::PaletteSize> Editor::CharColorsShownInexactly() const
{
    std::bitset<palette::PaletteSize> inexact;
    for (int index = 0; index < palette::PaletteSize; ++index)
        inexact[std::size_t(index)] = InkShown(PlacedColorOf(index)) != index;
    return inexact;
}
