#pragma once

#include "core/reduction/ReductionColors.h"
#include "platform/ColorPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>

#include <array>

// The Import picture dialog's controls: the settings on the left, the picture and the
// screen made of it side by side, and the error below them with the palette the picture
// is matched in, unless that is the listed one.
struct ImportPictureFormUi {
    QComboBox* ModeBox = nullptr;
    QSpinBox* CharactersBox = nullptr;
    QComboBox* DitheringBox = nullptr;
    QCheckBox* AutomaticColoursBox = nullptr;
    // In the order of the registers: background, multicolour 1, multicolour 2, background 3.
    std::array<QLabel*, reduction::RegisterCount> RegisterLabels{};
    std::array<ColorPanel*, reduction::RegisterCount> RegisterPanels{};
    QLabel* PictureView = nullptr;
    QLabel* PreviewView = nullptr;
    QLabel* ErrorLabel = nullptr;
    QLabel* PaletteLabel = nullptr;
    QDialogButtonBox* Buttons = nullptr;

    void SetUpUi(QWidget* window);
};
