#include "dialogs/TiledFormUi.h"

#include "platform/FormStyle.h"

using namespace formstyle;

void TiledFormUi::SetUpUi(QDialog* dialog)
{
    SetUpWindow(dialog, "Tiled preview", 340, 169);
    // The border takes two pixels on each side, so the picture fills the panel exactly.
    PreviewFrame = Named(FramePanel(dialog, Border::Sunken, 8, 8, 324, 116), "PreviewFrame");
    PreviewImage = Named(PictureIn(PreviewFrame, 320, 112), "PreviewImage");
    OkButton = Named(new QPushButton("OK", dialog), "OkButton");
    Place(OkButton, 248, 136, 75, 25);
    OkButton->setDefault(true);
    OkButton->setFocus();
}
