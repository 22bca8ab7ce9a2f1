/*
 * Builds the chooser window: a 256 x 256 picture inside a sunken frame.
 */
#include "forms/ChooserFormUi.h"

#include "forms/FormStyle.h"

using namespace formstyle;

void ChooserFormUi::SetUpUi(QWidget* window)
{
    SetUpWindow(window, "Choose characters", 276, 276);
    Panel1 = FramePanel(window, Border::Sunken, 8, 8, 260, 260);
    SheetImage = PictureIn(Panel1, 256, 256);
}
