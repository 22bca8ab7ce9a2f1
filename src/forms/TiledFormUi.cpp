#include "forms/TiledFormUi.h"

#include "forms/FormStyle.h"

using namespace formstyle;

void TiledFormUi::SetUpUi(QDialog* dialog)
{
    SetUpWindow(dialog, "Tiled preview", 340, 169);

    // The border takes two pixels on each side, so the picture fills the panel exactly.
    Panel1 = FramePanel(dialog, Border::Sunken, 8, 8, 324, 116);
    PreviewImage = PictureIn(Panel1, 320, 112);

    DrawImage = new Picture(16, 16, dialog);
    DrawImage->move(64, 136);
    DrawImage->hide();

    Button1 = new QPushButton("OK", dialog);
    Place(Button1, 248, 136, 75, 25);
    Button1->setDefault(true);
    Button1->setFocus();
}
