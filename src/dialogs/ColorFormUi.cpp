#include "dialogs/ColorFormUi.h"

#include "core/machine/ColorCode.h"
#include "platform/FormStyle.h"

#include <cstdint>

using namespace formstyle;

namespace {

constexpr int SwatchSize = 20;
constexpr int SwatchPitch = 24;

// The swatches were laid out index by index except that index 15 was placed tenth,
// so the tenth swatch made holds 15 and the next six hold 9..14; the keyboard visits
// them in that order.
int IndexOfPanelNumber(int number)
{
    if (number <= 9)
        return number - 1;
    if (number == 10)
        return 15;
    if (number <= 16)
        return number - 2;
    return number - 1;
}

ColorPanel* Swatch(QDialog* dialog, int number)
{
    const int index = IndexOfPanelNumber(number);
    auto* swatch = new ColorPanel(ColorPanel::Border::Single, dialog);
    swatch->setObjectName(QString("Swatch%1").arg(index));
    swatch->SetTag(index);
    // A row for each luminance, a column for each hue.
    const auto color = std::uint8_t(index);
    Place(swatch, 8 + SwatchPitch * colorcode::Hue(color), 24 + SwatchPitch * colorcode::Luminance(color), SwatchSize,
          SwatchSize);
    return swatch;
}

QPushButton* Button(QDialog* dialog, const QString& caption, int x)
{
    auto* button = new QPushButton(caption, dialog);
    Place(button, x, 232, 75, 25);
    // Enter presses whichever button has the focus, which the dialog decides itself;
    // Qt's default-button juggling would move the focus to Ok on showing.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void ColorFormUi::SetUpUi(QDialog* dialog)
{
    SetUpWindow(dialog, "Color", 395, 265);
    PaletteLabel = Label(dialog, "C16/Plus4 palette:", 8, 8);
    for (int number = 1; number <= palette::PaletteSize; ++number)
        Swatches[std::size_t(number - 1)] = Swatch(dialog, number);

    Rule = new QFrame(dialog);
    Rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Place(Rule, 8, 224, 380, 2);

    SelectedColorPanel = Named(new ColorPanel(ColorPanel::Border::Single, dialog), "SelectedColorPanel");
    Place(SelectedColorPanel, 8, 232, 89, 25);
    SelectedColorPanel->SetTag(0);

    OkButton = Named(Button(dialog, "Ok", 232), "OkButton");
    CancelButton = Named(Button(dialog, "Cancel", 312), "CancelButton");
    QWidget::setTabOrder(CancelButton, OkButton);
}
