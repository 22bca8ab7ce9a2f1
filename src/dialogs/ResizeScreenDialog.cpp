/*
 * Asks for a screen's or map's new size and for the anchor its old content keeps to, in a modal
 * dialog that lives for one call. The anchor is chosen from radio buttons whose group ids are the
 * values of screen::Anchor, so the checked id converts straight back to the enum.
 */
#include "dialogs/ResizeScreenDialog.h"

#include "dialogs/ScreenSideBox.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

namespace {

// In the order of screen::Anchor, row after row as the buttons stand.
constexpr std::array<const char*, screen::AnchorCount> AnchorNames = {
    "TopLeftAnchorButton",    "TopAnchorButton",    "TopRightAnchorButton",
    "LeftAnchorButton",       "CentreAnchorButton", "RightAnchorButton",
    "BottomLeftAnchorButton", "BottomAnchorButton", "BottomRightAnchorButton",
};
// In the same order as AnchorNames, since one index reads both.
constexpr std::array<const char*, screen::AnchorCount> AnchorTips = {
    "Top left", "Top", "Top right", "Left", "Centre", "Right", "Bottom left", "Bottom", "Bottom right",
};

}  // namespace

std::optional<ResizeRequest> RunResizeScreenDialog(QWidget* parent, int width, int height, bool inTiles)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(inTiles ? "Resize map" : "Resize screen");
    auto* form = new QFormLayout(&dialog);
    QSpinBox* widthBox = ScreenSideBox(&dialog, "ScreenWidthBox", width);
    QSpinBox* heightBox = ScreenSideBox(&dialog, "ScreenHeightBox", height);
    form->addRow(SideLabel("&Width", inTiles), widthBox);
    form->addRow(SideLabel("&Height", inTiles), heightBox);
    auto* anchorBox = new QGroupBox("Anchor", &dialog);
    auto* grid = new QGridLayout(anchorBox);
    // The group makes the buttons exclusive and maps ids to them; it draws nothing, which is why
    // the buttons are placed through the grid.
    auto* anchors = new QButtonGroup(&dialog);
    for (int i = 0; i < screen::AnchorCount; ++i) {
        auto* button = new QRadioButton(anchorBox);
        button->setObjectName(AnchorNames[std::size_t(i)]);
        button->setToolTip(AnchorTips[std::size_t(i)]);
        // The buttons carry no caption, so screen readers need the name given here.
        button->setAccessibleName(AnchorTips[std::size_t(i)]);
        anchors->addButton(button, i);
        // Three to a row: index 5, "Right", lands in row 1, column 2, the right end of the middle
        // row.
        grid->addWidget(button, i / 3, i % 3);
    }
    // One button is checked from the start, and an exclusive group keeps one checked, so
    // checkedId() can't be -1 when it is cast to an anchor below.
    anchors->button(int(screen::Anchor::TopLeft))->setChecked(true);
    form->addRow(anchorBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ResizeRequest{widthBox->value(), heightBox->value(), screen::Anchor(anchors->checkedId())};
}
