#pragma once

#include "platform/Picture.h"

#include <QFrame>

// The character chooser's one control: the whole set as a 16 x 16 sheet in its frame.
struct ChooserFormUi {
    QFrame* SheetFrame = nullptr;
    Picture* SheetImage = nullptr;

    void SetUpUi(QWidget* window);
};
