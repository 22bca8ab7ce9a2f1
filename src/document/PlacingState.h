#pragma once

#include "core/machine/Palette.h"
#include "core/screen/ScreenTools.h"

#include <QObject>

#include <bitset>
#include <cstdint>

class ProjectDocument;

// What the designer's tools place: the character each mouse button places, the keyboard
// set F1..F8 place from, the palette index characters are placed in and how placed cells
// are coloured beyond it, and how a pasted region is stamped. On a map the buttons and
// keys place tile numbers, kept apart from the characters placed on screens. No file
// keeps any of it.
class PlacingState : public QObject {
    Q_OBJECT
public:
    // Follows whichever screen of `project` is current: what it places and in which mode.
    explicit PlacingState(const ProjectDocument& project);

    // F1..F8 place the eight characters of one of the 32 key sets.
    static constexpr int CharsPerKeySet = 8;
    static constexpr int KeySetCount = 32;
    // The first character of the chosen key set.
    int KeySetStart() const { return KeySet() * CharsPerKeySet; }
    int LeftChar() const { return Placed().Left; }
    int RightChar() const { return Placed().Right; }
    int KeySet() const { return Placed().KeySet; }
    // Whether the buttons and keys place tiles: the current screen is a map.
    bool PlacesTiles() const;
    int CharColor() const { return charColor_; }
    void SetLeftChar(int code);
    void SetRightChar(int code);
    void SetKeySet(int keySet);
    void SetCharColor(int index);
    // How the designer colours the cells it places beyond the picked colour: flashing,
    // and as multicolour cells in Multicolour mode.
    void SetPlaceFlashing(bool flashing);
    void SetPlaceMulticolour(bool multicolour);
    // How a pasted region is stamped.
    const screentools::BrushOptions& BrushOptions() const { return brushOptions_; }
    void SetBrushOptions(const screentools::BrushOptions& options);
    // The colour code cells are placed in: the character colour with the flash bit in
    // the modes that flash, and in Multicolour mode with bit 3 saying the cell's kind.
    std::uint8_t PlacedColor() const;
    // The palette index placed cells show their ink in, which in Multicolour mode lacks
    // bit 3 of the hue: there that bit says whether a cell is a multicolour one.
    int ShownCharColor() const;
    // The palette indexes that, as the character colour, placed cells would show as
    // another colour.
    std::bitset<palette::PaletteSize> CharColorsShownInexactly() const;

signals:
    // Anything placed changed, or another screen became current.
    void changed();

private:
    std::uint8_t PlacedColorOf(int index) const;
    int InkShown(std::uint8_t color) const;

    // What the buttons and F1..F8 place, on screens or on maps.
    struct Choice {
        int Left = 0;
        int Right = 0;
        int KeySet = 0;
    };
    const Choice& Placed() const { return PlacesTiles() ? tiles_ : characters_; }
    Choice& Placed() { return PlacesTiles() ? tiles_ : characters_; }

    const ProjectDocument& project_;
    Choice characters_{.Left = 0, .Right = 32, .KeySet = 0};
    Choice tiles_{.Left = 0, .Right = 1, .KeySet = 0};
    int charColor_ = 0;
    bool placeFlashing_ = false;
    bool placeMulticolour_ = false;
    screentools::BrushOptions brushOptions_;
};
