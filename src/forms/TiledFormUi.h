#pragma once

#include "platform/Picture.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>

// The controls of the tiled preview: the framed picture of the tiling, the hidden
// picture holding one tile, and the OK button.
struct TiledFormUi {
    QFrame* Panel1 = nullptr;
    Picture* PreviewImage = nullptr;
    Picture* DrawImage = nullptr;
    QPushButton* Button1 = nullptr;

    void SetUpUi(QDialog* dialog);
};
