#include "forms/ColorFormUi.h"

#include "forms/FormStyle.h"

using namespace formstyle;

namespace {

constexpr int SwatchSize = 20;
constexpr int SwatchPitch = 24;

// The swatches were laid out index by index except that index 15 was placed tenth,
// so Panel10 holds 15 and Panel11..Panel16 hold 9..14.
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
    swatch->setObjectName(QString("Panel%1").arg(number));
    swatch->SetTag(index);
    Place(swatch, 8 + SwatchPitch * (index % palette::HueCount), 24 + SwatchPitch * (index / palette::HueCount),
          SwatchSize, SwatchSize);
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
    Label1 = Label(dialog, "C16/Plus4 palette:", 8, 8);
    for (int number = 1; number <= palette::PaletteSize; ++number)
        Swatches[std::size_t(number - 1)] = Swatch(dialog, number);

    Bevel1 = new QFrame(dialog);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Place(Bevel1, 8, 224, 380, 2);

    SelectedColorPanel = new ColorPanel(ColorPanel::Border::Single, dialog);
    Place(SelectedColorPanel, 8, 232, 89, 25);
    SelectedColorPanel->SetTag(0);

    OkButton = Button(dialog, "Ok", 232);
    CancelButton = Button(dialog, "Cancel", 312);
    QWidget::setTabOrder(CancelButton, OkButton);
}
