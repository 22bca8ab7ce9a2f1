#include "document/Editor.h"

#include "core/Palette.h"

// The multicolour view starts in the machine's start-up multicolours.
Editor::Editor()
    : multicolour1_(palette::PaletteColor(screen::StartMulticolour1)),
      multicolour2_(palette::PaletteColor(screen::StartMulticolour2))
{
    connect(&set_, &SetDocument::selectionWanted, this, &Editor::Select);
}

void Editor::SetMulticolourView(bool on)
{
    multicolourView_ = on;
    emit colorsChanged();
}

void Editor::SetMulticolours(TColor first, TColor second)
{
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

std::uint8_t Editor::PlacedColor() const
{
    constexpr std::uint8_t FlashBit = 0x80;
    constexpr std::uint8_t MulticolourBit = 0x08;
    constexpr std::uint8_t ColorWithoutKind = 0x77;
    const auto picked = static_cast<std::uint8_t>(charColor_ & 0xFF);
    switch (screen_.Data().Display.Mode) {
    case screen::DisplayMode::Standard:
    case screen::DisplayMode::Reverse: return placeFlashing_ ? picked | FlashBit : picked;
    case screen::DisplayMode::Multicolour:
        return (picked & ColorWithoutKind) | (placeMulticolour_ ? MulticolourBit : 0);
    case screen::DisplayMode::ExtendedBackground: return picked;
    }
    return picked;
}
