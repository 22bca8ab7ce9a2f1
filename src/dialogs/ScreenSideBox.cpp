/*
 * Makes the number boxes and labels for entering a screen's sides.
 */
#include "dialogs/ScreenSideBox.h"

#include "core/screen/Screen.h"

#include <QSpinBox>

QSpinBox* ScreenSideBox(QWidget* parent, const char* name, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range comes first: setValue clamps to it, and a new box stops at 99.
    box->setRange(1, screen::MaxSide);
    box->setValue(value);
    return box;
}

QString SideLabel(const QString& side, bool inTiles) { return side + (inTiles ? " in tiles:" : ":"); }
