/*
 * Builds the options dialog: three group boxes, a two-line hint and an OK button, with fixed
 * places corrected where the desktop's font is too wide. It sets neither the draw mode nor the
 * grid box; only the address gets a starting text.
 */
#include "forms/OptionsFormUi.h"

#include "forms/FormStyle.h"

#include <algorithm>

using namespace formstyle;

namespace {

QGroupBox* GroupBox(QDialog* dialog, const QString& title, int x, int y, int width, int height)
{
    auto* box = new QGroupBox(title, dialog);
    Place(box, x, y, width, height);
    return box;
}

// Widened where the desktop's font needs it, so that no caption is clipped.
template <typename Button>
Button* OptionButton(QGroupBox* box, const QString& caption, int y)
{
    auto* button = new Button(caption, box);
    Place(button, 16, y, std::max(161, button->sizeHint().width()), 17);
    return button;
}

// The desktop's font is wider than the layout's; a label too long for its place moves
// left rather than run past `right`.
void KeepRightEdgeWithin(QLabel* label, int right)
{
    // With `right` at 337, a label at 208 that is 140 wide would end at 348, so it moves to 197.
    // The label must already have its final width.
    if (label->x() + label->width() > right)
        label->move(right - label->width(), label->y());
}

}  // namespace

void OptionsFormUi::SetUpUi(QDialog* dialog)
{
    SetUpWindow(dialog, "Options", 345, 185);

    GroupBox1 = GroupBox(dialog, "Mouse draw mode", 8, 8, 185, 81);
    // Radio buttons with the same parent exclude each other, so both must stay children of this
    // box.
    DrawModeRadioButton1 = OptionButton<QRadioButton>(GroupBox1, "Left/Right mouse buttons", 24);
    DrawModeRadioButton2 = OptionButton<QRadioButton>(GroupBox1, "Left button makes inverse", 48);

    GroupBox2 = GroupBox(dialog, "Editor", 8, 96, 185, 81);
    GridCheckBox = OptionButton<QCheckBox>(GroupBox2, "Show grid", 24);

    GroupBox3 = GroupBox(dialog, "Export save address", 200, 8, 137, 81);
    Label1 = Label(GroupBox3, "$", 16, 34);
    AddressEdit = new QLineEdit("2000", GroupBox3);
    Place(AddressEdit, 24, 32, 89, 21);
    // The $ is a separate label, so the field holds only the digits; four reach up to FFFF.
    AddressEdit->setMaxLength(4);

    Label3 = Label(dialog, "Hint for C16/Plus users:", 200, 96);
    Label2 = Label(dialog, "$2000 -> POKE 65299,33", 208, 112);
    // QRect::right() is x + width - 1, here 336, so 1 is added to get the true edge 200 + 137 =
    // 337.
    KeepRightEdgeWithin(Label2, GroupBox3->geometry().right() + 1);

    Button1 = new QPushButton("OK", dialog);
    Place(Button1, 256, 152, 75, 25);
    Button1->setDefault(true);

    // Tab runs from OK through the options to the address, starting at OK, which has the focus.
    QWidget::setTabOrder(Button1, DrawModeRadioButton1);
    QWidget::setTabOrder(DrawModeRadioButton1, DrawModeRadioButton2);
    QWidget::setTabOrder(DrawModeRadioButton2, GridCheckBox);
    QWidget::setTabOrder(GridCheckBox, AddressEdit);
    Button1->setFocus();
}
