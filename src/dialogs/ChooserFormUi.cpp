/*
 * Lays out the chooser's window, its sunken frame four pixels larger each way than the picture
 * inside.
 */
#include "dialogs/ChooserFormUi.h"

#include "platform/FormStyle.h"

using namespace formstyle;

void ChooserFormUi::SetUpUi(QWidget* window)
{
    SetUpWindow(window, "Choose characters", 276, 276);
    SheetFrame = Named(FramePanel(window, Border::Sunken, 8, 8, 260, 260), "SheetFrame");
    SheetImage = Named(PictureIn(SheetFrame, 256, 256), "SheetImage");
}
