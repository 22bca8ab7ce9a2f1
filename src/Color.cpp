#include "Color.h"

#include "Main.h"
#include "core/Palette.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TColorForm* ColorForm = nullptr;

TColorForm::TColorForm(QWidget* parent) : QDialog(parent)
{
    SetUpUi(this);
    move(206, 163);
    for (ColorPanel* swatch : Swatches)
        connect(swatch, &ColorPanel::clicked, this, [this, swatch] { ColorClick(swatch); });
    connect(OkButton, &QPushButton::clicked, this, &TColorForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TColorForm::CancelButtonClick);
    focusOnShow_ = CancelButton;
    FormCreate();
}

void TColorForm::FormCreate()
{
    for (ColorPanel* panel : findChildren<ColorPanel*>(Qt::FindDirectChildrenOnly))
        panel->SetColor(palette::PaletteColor(panel->Tag()));
}

void TColorForm::FormShow()
{
    PickedColor = palette::PaletteColor(PickedColorIndex);
    SelectedColorPanel->SetColor(PickedColor);
}

void TColorForm::ColorClick(const ColorPanel* sender)
{
    PickedColor = sender->Color();
    PickedColorIndex = sender->Tag();
    SelectedColorPanel->SetColor(PickedColor);
}

void TColorForm::OkButtonClick() { close(); }

void TColorForm::CancelButtonClick()
{
    PickedColorIndex = -1;
    close();
}

void TColorForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    focusOnShow_->setFocus();
    FormShow();
}

void TColorForm::hideEvent(QHideEvent* event)
{
    if (focusWidget() == OkButton || focusWidget() == CancelButton)
        focusOnShow_ = static_cast<QPushButton*>(focusWidget());
    QDialog::hideEvent(event);
}

void TColorForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Enter presses the focused button, so its focus frame must show from the start,
    // not only after a Tab; Qt clears that mark whenever the window is activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void TColorForm::closeEvent(QCloseEvent* event)
{
    // The close box keeps the choice, as Ok does; QDialog would reject it.
    event->accept();
}

void TColorForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: CancelButton->click(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ok is the default, for when neither button has the focus.
        (focusWidget() == CancelButton ? CancelButton : OkButton)->click();
        break;
    default: QDialog::keyPressEvent(event);
    }
}
