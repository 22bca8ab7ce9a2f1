#pragma once

#include "core/machine/Palette.h"
#include "platform/ColorPanel.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>

// The controls of the colour picker: one swatch per palette colour, each carrying
// its palette index in its tag, and the panel that shows the current choice.
struct ColorFormUi {
    QLabel* PaletteLabel = nullptr;
    // In creation order; only each swatch's tag says which colour it is.
    std::array<ColorPanel*, palette::PaletteSize> Swatches{};
    QFrame* Rule = nullptr;
    ColorPanel* SelectedColorPanel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void SetUpUi(QDialog* dialog);
};
