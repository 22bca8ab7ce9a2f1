/*
 * Creates the options dialog's controls at fixed pixel positions, without layouts. SetUpUi goes
 * group by group, using small helpers that name and place each control, then corrects for wide
 * fonts and sets the tab order and first focus. Controls are children of their group box or of the
 * dialog, which deletes them.
 */
#include "dialogs/OptionsFormUi.h"

#include "platform/FormStyle.h"

#include <algorithm>

using namespace formstyle;

namespace {

QGroupBox* GroupBox(QDialog* dialog, const char* name, const QString& title, int x, int y, int width, int height)
{
    auto* box = Named(new QGroupBox(title, dialog), name);
    Place(box, x, y, width, height);
    return box;
}

// Widened where the desktop's font needs it, so that no caption is clipped.
template <typename Button>
Button* OptionButton(QGroupBox* box, const char* name, const QString& caption, int y)
{
    auto* button = Named(new Button(caption, box), name);
    // At least 161 wide, which ends 8 pixels short of a 185 wide group box when starting at 16; a
    // caption needing 170 gets 170.
    Place(button, 16, y, std::max(161, button->sizeHint().width()), 17);
    return button;
}

// The desktop's font is wider than the layout's; a label too long for its place moves
// left rather than run past `right`.
void KeepRightEdgeWithin(QLabel* label, int right)
{
    // Only the position changes, so the text stays whole; a label that already fits isn't touched.
    if (label->x() + label->width() > right)
        label->move(right - label->width(), label->y());
}

}  // namespace

void OptionsFormUi::SetUpUi(QDialog* dialog)
{
    SetUpWindow(dialog, "Options", 345, 185);

    DrawModeGroupBox = GroupBox(dialog, "DrawModeGroupBox", "Mouse draw mode", 8, 8, 185, 81);
    DrawModeRadioButton =
        OptionButton<QRadioButton>(DrawModeGroupBox, "DrawModeRadioButton", "Left/Right mouse buttons", 24);
    InvertModeRadioButton =
        OptionButton<QRadioButton>(DrawModeGroupBox, "InvertModeRadioButton", "Left button makes inverse", 48);

    EditorGroupBox = GroupBox(dialog, "EditorGroupBox", "Editor", 8, 96, 185, 81);
    GridCheckBox = OptionButton<QCheckBox>(EditorGroupBox, "GridCheckBox", "Show grid", 24);

    AddressGroupBox = GroupBox(dialog, "AddressGroupBox", "Export save address", 200, 8, 137, 81);
    // The dollar sign stands outside the box, so the box's text is the bare digits.
    DollarLabel = Named(Label(AddressGroupBox, "$", 16, 34), "DollarLabel");
    AddressEdit = Named(new QLineEdit("2000", AddressGroupBox), "AddressEdit");
    Place(AddressEdit, 24, 32, 89, 21);
    // Four hexadecimal digits reach ffff, the top of a 16-bit address.
    AddressEdit->setMaxLength(4);

    HintTitleLabel = Named(Label(dialog, "Hint for C16/Plus users:", 200, 96), "HintTitleLabel");
    HintLabel = Named(Label(dialog, "$2000 -> POKE 65299,33", 208, 112), "HintLabel");
    // QRect::right() is one less than x plus width, hence the 1: the group box spans 200 to 337. A
    // hint 140 wide at 208 would end at 348, so it moves to 197. Both positions are in the
    // dialog's coordinates.
    KeepRightEdgeWithin(HintLabel, AddressGroupBox->geometry().right() + 1);

    OkButton = Named(new QPushButton("OK", dialog), "OkButton");
    Place(OkButton, 256, 152, 75, 25);
    OkButton->setDefault(true);

    // Each call links one pair, so together they form the chain: OK, draw, invert, grid, address.
    QWidget::setTabOrder(OkButton, DrawModeRadioButton);
    QWidget::setTabOrder(DrawModeRadioButton, InvertModeRadioButton);
    QWidget::setTabOrder(InvertModeRadioButton, GridCheckBox);
    QWidget::setTabOrder(GridCheckBox, AddressEdit);
    OkButton->setFocus();
}
