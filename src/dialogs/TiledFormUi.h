#pragma once

#include "platform/Picture.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>

// The controls of the tiled preview: the framed picture of the tiling and the OK button.
struct TiledFormUi {
    QFrame* PreviewFrame = nullptr;
    Picture* PreviewImage = nullptr;
    QPushButton* OkButton = nullptr;

    void SetUpUi(QDialog* dialog);
};
